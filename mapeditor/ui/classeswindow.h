#pragma once

#include "common/ui/dialogs.h"

#include <QWidget>

#include <filesystem>

class QPlainTextEdit;
class QToolButton;

namespace wolf {
class ToolLog;
}

namespace wolf::maps {

// TForm9 "Classes": the lines of a classes file to edit as text, and "Save".
class ClassesWindow : public QWidget {
    Q_OBJECT
public:
    ClassesWindow(Dialogs& dialogs, ToolLog& log, QWidget* parent = nullptr);

    // Shows the window with the lines of `file`; throws FileError when it
    // cannot be read.
    void begin(const std::filesystem::path& file);

public slots:
    void saveClick(); // "Save"

signals:
    // The lines were written to `file`; the map editor reads them again.
    void classesSaved(const std::filesystem::path& file);

private:
    Dialogs& dialogs_;
    ToolLog& log_;
    std::filesystem::path file_;
    QPlainTextEdit* Memo3 = nullptr;
    QToolButton* saveButton = nullptr;
};

} // namespace wolf::maps
