/*
 * Connects the main window's level import and export commands to the map document. Two buttons
 * made here import a level, either from a level file or from another application's exported files,
 * and three menu items found by object name save the level file, the map picture or the 3D
 * picture. Each command asks for a file name through the part's dialogs and runs the document call
 * inside the context's `guarded`. Imports emit `levelReplaced` from the document's callback, and
 * each import emits `commandFinished` afterwards. The two picture saves share the dialog setup in
 * `spd1` and go through `writePicture`.
 */
#include "levelexchange.h"

#include "view3dwindow.h"

#include "mapeditor/document/mapdocument.h"
#include "mapeditor/render3d/view3dpicture.h"

#include "common/bmpfile.h"
#include "common/files.h"
#include "common/ui/speedbutton.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

namespace wolf::maps {

// `part.owner` is read for the `QObject` base before `part` is moved into `part_`; this works
// because the base is built before the members. The owner becomes the Qt parent.
LevelExchange::LevelExchange(MapPartContext part, MapDocument& document, std::filesystem::path workFolder,
                             QWidget* buttonParent, QMenu* menu)
    : QObject(part.owner)
    , part_(std::move(part))
    , document_(document)
    , workFolder_(std::move(workFolder))
{
    lev = speedButton(buttonParent, "lev", "from App", "Import this level from another BRAKMIR application");
    fe = speedButton(buttonParent, "fe", "from *.lvl", "Import this level from a Floedit level file");
    // Both buttons widen to fill their row; the main window puts them side by side in one row.
    for (QToolButton* button : {lev, fe}) {
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    connect(fe, &QToolButton::clicked, this, &LevelExchange::feClick);
    connect(lev, &QToolButton::clicked, this, &LevelExchange::levClick);

    // The menu holds the items in their places; they get their commands here.
    save1 = menu->findChild<QAction*>("save1");
    // These names must match the object names `TForm1::createMenu` gives the items. There they are
    // added disabled and with no handler, so these connections are their only commands.
    savelevelimage1 = menu->findChild<QAction*>("savelevelimage1");
    save3Dpicture1 = menu->findChild<QAction*>("save3Dpicture1");
    connect(save1, &QAction::triggered, this, &LevelExchange::save1Click);
    connect(savelevelimage1, &QAction::triggered, this, &LevelExchange::savelevelimage1Click);
    connect(save3Dpicture1, &QAction::triggered, this, &LevelExchange::save3Dpicture1Click);

    // The dialog setup shared by both picture saves; `writePicture` copies it and sets only the
    // start folder.
    spd1.title = "Save level map as picture";
    spd1.filter = "Bitmap [*.bmp)|*.bmp";
    spd1.defaultExtension = "bmp";
    spd1.confirmOverwrite = true;
}

void LevelExchange::refreshControls(bool levelPictured, bool view3DShown)
{
    // A level file is open and no saved game is shown in its place; the imports and the level
    // export need this.
    const bool mapShown = document_.isOpen() && document_.savedGame() == nullptr;
    fe->setEnabled(mapShown);
    // Any export, this editor's own included, can be taken back in.
    lev->setEnabled(mapShown && fileExists(workFolder_ / "map.lvl") && fileExists(workFolder_ / "mes"));
    save1->setEnabled(mapShown);
    // The 3D picture depends only on the shown view, not on the document.
    save3Dpicture1->setEnabled(view3DShown);
    // The map picture can be saved while a saved game is shown, as long as a picture was drawn and
    // the document is open.
    savelevelimage1->setEnabled(levelPictured && document_.isOpen());
}

// "from *.lvl" ("Import this level from a Floedit level file")
void LevelExchange::feClick()
{
    FileDialogOptions options;
    options.title = "Open Floedit level file";
    options.filter = "Floedit Levelfile (*.lvl)|*.lvl|All files(*.*)|*.*";
    // Reads `sources_`, so `setSources` must have been called before the first command.
    options.initialFolder = sources_.gameFolder();
    const auto path = part_.dialogs.openFile(options);
    // A cancelled dialog gives no path: nothing is imported, but `commandFinished` is still
    // emitted so the controls refresh.
    if (path) {
        // `levelReplaced` is emitted only if the document calls back.
        part_.guarded([&] { document_.importFromFile(*path, [this] { emit levelReplaced(); }); });
    }
    emit commandFinished();
}

// "from App" ("Import this level from another BRAKMIR application")
void LevelExchange::levClick()
{
    // No dialog here; `refreshControls` enables this button only when the work folder holds both
    // `map.lvl` and `mes`.
    part_.guarded([&] { document_.importFromOtherInstance([this] { emit levelReplaced(); }); });
    emit commandFinished();
}

// "save this level as a Floedit levelfile"
void LevelExchange::save1Click()
{
    FileDialogOptions options;
    options.title = "Save Floedit levelfile";
    options.filter = "Enhanced Floedit levelfile (*.lvl)|*.lvl|All files(*.*)|*.*";
    options.defaultExtension = "lvl";
    options.confirmOverwrite = true;
    options.initialFolder = sources_.gameFolder();
    const auto path = part_.dialogs.saveFile(options);
    if (path) {
        // Unlike the imports, the export emits neither signal.
        part_.guarded([&] { document_.exportLevel(*path); });
    }
}

// "save this level's picture": the map picture, nine pixels a tile.
void LevelExchange::savelevelimage1Click()
{
    // `document_.map()` is needed for the start folder, so without an open level nothing happens.
    if (!document_.isOpen()) {
        return;
    }
    // The BMP bytes are built inside a lambda, so the picture is only encoded after a file name is
    // chosen. A cancelled dialog costs nothing.
    writePicture(document_.map().gameFolder(), [this] { return bmpFile(sources_.mapPicture()); });
}

// "save 3D picture": the picture as the window shows it, enlarged.
void LevelExchange::save3Dpicture1Click()
{
    const View3DWindow& view = *sources_.view3D;
    // With no level open, the dialog gets an empty start folder.
    writePicture(document_.isOpen() ? document_.map().gameFolder() : std::filesystem::path(),
                 [&view] { return view3DBmp(view.shownPicture(), view.shownPalette()); });
}

void LevelExchange::writePicture(const std::filesystem::path& folder, const std::function<Bytes()>& bytes)
{
    // The copy keeps the per-call folder out of the shared `spd1`.
    FileDialogOptions options = spd1;
    options.initialFolder = folder;
    const auto path = part_.dialogs.saveFile(options);
    if (path) {
        // `bytes()` runs inside the guard too, so a failure while building the picture is handled
        // the same way as a failed write.
        part_.guarded([&] { writeFileAtomic(*path, bytes()); });
    }
}

} // namespace wolf::maps
