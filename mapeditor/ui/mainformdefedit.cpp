// The main window's side of the definitions editor and the classes window:
// opening them from "MISC..", and drawing with the definitions and classes
// as they change.
#include "mainform.h"

#include "classeswindow.h"
#include "definitionseditor.h"

#include "mapeditor/definitions/classes.h"
#include "mapeditor/definitions/definitionschoice.h"

#include <QAction>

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
}

void TForm1::Edit9Click()
{
    if (resources_) {
        Form5->begin(*resources_, definitionsFile_, false);
        setStatisticsDetailed(true);
    }
}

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
    guarded([&] { Form9->begin(classesFile_); });
}

void TForm1::definitionsChanged()
{
    if (!resources_) {
        return;
    }
    guarded([&] {
        resources_->setDefinitionsLines(Form5->edit().lines());
        statisticsDefinitionsChanged();
        showLevel();
    });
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
            statisticsDefinitionsChanged();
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
