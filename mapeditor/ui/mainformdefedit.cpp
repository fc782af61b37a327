// The main window's side of the definitions editor and the classes window:
// opening them from "MISC..", and drawing with the definitions and classes
// as they change.
#include "mainform.h"

#include "classeswindow.h"
#include "definitionseditor.h"
#include "editingpart.h"
#include "statisticspanel.h"
#include "toolplacement.h"
#include "view3dpart.h"

#include "mapeditor/definitions/classes.h"
#include "mapeditor/definitions/columns.h"
#include "mapeditor/definitions/definitionschoice.h"

#include <QAction>
#include <QToolButton>

#include <set>

namespace wolf::maps {

void TForm1::connectDefinitionsWindows()
{
    connect(Form5, &DefinitionsEditor::definitionsChanged, this, &TForm1::definitionsChanged);
    connect(Form5, &DefinitionsEditor::definitionsSaved, this,
            [this](const std::filesystem::path& file) { definitionsFile_ = file; });
    // While the editor is open the statistics list every value on a line.
    connect(Form5, &DefinitionsEditor::closed, this, [this] {
        Form5->hide();
        setStatisticsDetailed(false);
    });
    connect(Form9, &ClassesWindow::classesSaved, this, &TForm1::classesSaved);
    Form5->usedCodes = [this] { return usedCodes(); };
}

void TForm1::refreshDefinitionsControls()
{
    const bool open = document_->isOpen() && resources_ != nullptr;
    Edit9->setEnabled(open);
    EditClassestxt1->setEnabled(open);
    const bool mapShown = open && document_->savedGame() == nullptr;
    Defins->setEnabled(mapShown);
    Classes->setEnabled(mapShown);
    Defins->setToolTip(definitionsFile_.empty() ? QString("Open a definition file")
                                                : QString::fromStdString(definitionsFile_.filename().string()));
    Classes->setToolTip(classesFile_.empty() ? QString("Open a classes file")
                                             : QString::fromStdString(classesFile_.filename().string()));
}

// "Defins": another definitions file, asked for; the palette stays.
void TForm1::DefinsClick()
{
    if (!document_->isOpen()) {
        return;
    }
    guarded([&] {
        const MapFile& map = document_->map();
        definitionsFile_ = chooseDefinitionsFile(
            {workFolder_, dataFolder_, map.levelCount(), map.isMaptemp(), definitionsFile_, true}, openFileDialog());
        readResources();
        markingResourcesLoaded();
        editing->resourcesChanged();
        showLevel();
    });
    refreshControls();
}

// "Classes": another classes file, asked for.
void TForm1::ClassesClick()
{
    if (!document_->isOpen() || !resources_) {
        return;
    }
    guarded([&] {
        classesSaved(chooseClassesFile(dataFolder_, classesFile_, true, openFileDialog()));
        markingResourcesLoaded();
    });
    refreshControls();
}

// "Edit Definition file"
void TForm1::Edit9Click()
{
    if (resources_) {
        placeBeside(Form5, this);
        Form5->begin(*resources_, definitionsFile_, false);
        setStatisticsDetailed(true);
    }
}

// "Edit Classes file"
void TForm1::EditClassestxt1Click()
{
    FileDialogOptions options;
    options.title = "Open classes file";
    options.filter = std::string(classesFilter) + "|All files(*.*)|*.*";
    options.propose(classesFile_);
    const auto chosen = askOpen(options);
    if (!chosen) {
        return;
    }
    classesFile_ = *chosen;
    placeBeside(Form9, this);
    guarded([&] { Form9->begin(classesFile_); });
}

void TForm1::definitionsChanged()
{
    if (!resources_) {
        return;
    }
    guarded([&] {
        resources_->setDefinitionsLines(Form5->edit().lines());
        document_->setSpear(resources_->definitions().spear());
        statisticsPanel->definitionsChanged();
        showLevel();
    });
    refreshControls();
}

void TForm1::setViewColours(int floor, int ceiling)
{
    if (resources_) {
        resources_->setViewColours(floor, ceiling);
    }
    view3D->refresh();
}

// "Save colors" of the 3D view: the definitions with the colours are saved as
// SAVE FILE saves them, to the file the user chooses.
void TForm1::saveViewColours()
{
    if (!resources_) {
        return;
    }
    const auto path = services_.dialogs.saveFile(saveDescriptionsDialog(definitionsFile_));
    if (!path) {
        return;
    }
    guarded([&] {
        saveDefinitionsFile(*path, resources_->definitions());
        definitionsFile_ = *path;
    });
}

void TForm1::showInDefinitions(int entry, char kind)
{
    if (Form5->isVisible()) {
        Form5->showEntry(entry, kind);
    }
}

void TForm1::showClickedEntry(TilePos tile)
{
    // A click without a tool: the object of the tile in layer 3 (or with the
    // editor closed), else its plane-0 code in layers 1 and 2.
    const LevelBuffer& level = document_->level();
    if (!resources_ || !Form5->isVisible() || tile.x < 0 || tile.y < 0 || tile.x >= level.width()
        || tile.y >= level.height()) {
        return;
    }
    const EditLayer layer = editing->isOpen() ? editing->shownLayer() : EditLayer::Objects;
    const int object = level.planes() > 1 ? level.cell(1, tile.x, tile.y) : 0;
    if (layer == EditLayer::Objects && object != 0 && object != resources_->definitions().specialObject()) {
        showInDefinitions(object + objectOffset, objectKind);
    } else if (layer != EditLayer::Floors && layer != EditLayer::Ceilings) {
        showInDefinitions(level.cell(0, tile.x, tile.y), solidKind);
    }
}

void TForm1::definitionsResourcesReplaced()
{
    // Another opening read the definitions again: the editor starts over on them.
    if (Form5->isVisible()) {
        Form5->begin(*resources_, definitionsFile_, false);
    }
}

void TForm1::classesSaved(const std::filesystem::path& file)
{
    classesFile_ = file;
    if (resources_) {
        guarded([&] {
            resources_->setClasses(readClassesFile(file));
            statisticsPanel->definitionsChanged();
            showLevel();
        });
        // The editor tells doors by the new door text from now on.
        definitionsResourcesReplaced();
    }
}

UsedCodes TForm1::usedCodes() const
{
    std::set<int> solid, objects;
    const auto collect = [&](const LevelBuffer& level) {
        for (int y = 0; y < level.height(); ++y) {
            for (int x = 0; x < level.width(); ++x) {
                solid.insert(level.cell(0, x, y));
                if (level.planes() > 1) {
                    objects.insert(level.cell(1, x, y));
                }
            }
        }
    };
    const LevelStore& store = document_->map().store();
    const int current = store.filePositionOf(document_->currentListPosition());
    for (int position = 0; position < store.levelCount(); ++position) {
        if (position == current) {
            collect(document_->level()); // with its changes not yet stored
            continue;
        }
        LevelBuffer level;
        (void)store.load(position, level, LoadOptions{});
        collect(level);
    }
    return {{solid.begin(), solid.end()}, {objects.begin(), objects.end()}};
}

} // namespace wolf::maps
