#pragma once

#include "common/ui/handlerguard.h"

#include <functional>

class QWidget;

namespace wolf::maps {

class MapDocument;
class MapResources;

// What the map window gives each of its parts: the document to read, the
// window's resources as they are at each use (opening a map file replaces
// them), the dialogs and the log a handler reports its errors to, and the
// window the part's tool windows belong to.
struct MapPartContext {
    const MapDocument& document;
    std::function<const MapResources*()> resources;
    Dialogs& dialogs;
    ToolLog& log;
    QWidget* owner;

    // Runs a handler's body: a failure ends the command with a message.
    void guarded(const std::function<void()>& body) const { runHandler(dialogs, log, body); }
};

} // namespace wolf::maps
