#pragma once

#include "common/bytes.h"
#include "common/image.h"
#include "common/ui/dialogs.h"

#include "mappartcontext.h"

#include <QObject>

#include <filesystem>
#include <functional>

class QAction;
class QMenu;
class QToolButton;
class QWidget;

namespace wolf::maps {

class MapDocument;
class View3DWindow;

// The main window's exchange part: "from *.lvl" `fe` and "from App" `lev`
// take a level in, "save this level as a Floedit levelfile" `save1` gives it
// out, and "save this level's picture" `savelevelimage1` and "save 3D
// picture" `save3Dpicture1` save the pictures. The document reads and writes
// the level files; the part asks for the file names.
class LevelExchange : public QObject {
    Q_OBJECT
public:
    // What the part reads besides the document: the map picture shown, the
    // 3D view, and the folder its dialogs start in.
    struct Sources {
        std::function<const RgbImage&()> mapPicture;
        const View3DWindow* view3D = nullptr;
        std::function<std::filesystem::path()> gameFolder;
    };

    // The buttons go to `buttonParent`; the menu items are `menu`'s.
    // The imports and exports go through `document`, the part's context's.
    LevelExchange(MapPartContext part, MapDocument& document, std::filesystem::path workFolder, QWidget* buttonParent,
                  QMenu* menu);

    void setSources(Sources sources) { sources_ = std::move(sources); }
    QToolButton* fileButton() const { return fe; }
    QToolButton* otherInstanceButton() const { return lev; }
    // `levelPictured`: the map picture of the level shown was drawn.
    void refreshControls(bool levelPictured, bool view3DShown);

signals:
    // An import replaced the level shown: it is to be drawn again.
    void levelReplaced();
    // A command ended: the controls follow the document.
    void commandFinished();

public slots:
    void feClick();
    void levClick();
    void save1Click();
    void savelevelimage1Click();
    void save3Dpicture1Click();

private:
    void writePicture(const std::filesystem::path& folder, const std::function<Bytes()>& bytes);

    MapPartContext part_;
    MapDocument& document_;
    std::filesystem::path workFolder_;
    Sources sources_;
    FileDialogOptions spd1;

    QToolButton* lev = nullptr;
    QToolButton* fe = nullptr;
    QAction* save1 = nullptr;
    QAction* savelevelimage1 = nullptr;
    QAction* save3Dpicture1 = nullptr;
};

} // namespace wolf::maps
