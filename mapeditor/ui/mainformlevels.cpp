// The main window's commands that change how the maps are stored: the save
// compression and the number and size of the levels.
#include "mainform.h"

#include "compressionwindow.h"
#include "levelstructurepanel.h"

#include "mapeditor/mapfile/maptexts.h"

#include "common/files.h"
#include "common/ui/qimages.h"

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QScrollArea>

namespace wolf::maps {

// "Change map compression"
void TForm1::Ch1Click()
{
    leaveTraceMode();
    if (!document_->isOpen()) {
        return;
    }
    const auto chosen =
        compressionWindow->choose(document_->map().saveCompression(), document_->map().gameReads(Compression::Carmack));
    if (chosen) {
        guarded([&] { (void)document_->changeCompression(*chosen); });
    }
    refreshControls();
}

// "Change number of levels or their sizes"
void TForm1::cnlClick()
{
    if (!document_->isOpen()) {
        return;
    }
    // The panel may re-open the map file: the editor closes first.
    closeEditor();
    const LevelBuffer& level = document_->level();
    Panel7->move(ScrollBox1->x() + 12, ScrollBox1->y() + 12);
    Panel7->present(document_->map().levelCount(), level.width(), level.height(), level.planes());
    document_->countStoreChange();
    Panel1->hide();
    refreshControls();
}

// the warning sign of the level structure panel ("For experts only")
void TForm1::Image17Click()
{
    if (!services_.dialogs.confirm(texts::forExperts)) {
        Panel7->hide();
        return;
    }
    Panel7->unlock();
    services_.dialogs.inform(texts::maxLevelSize);
}

// "Execute" of the level structure panel
void TForm1::execClick()
{
    leaveTraceMode();
    // Large levels take a moment to convert and store.
    ProgressBar1->setRange(0, 0);
    ProgressBar1->show();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    guarded([&] {
        const LevelBuffer& level = document_->level();
        const bool sizeChanged = Panel7->levelWidth() != level.width() || Panel7->levelHeight() != level.height();
        if (sizeChanged && Panel7->levels() == document_->map().levelCount()) {
            resizeLevel(Panel7->levelWidth(), Panel7->levelHeight());
        }
        changeLevelCount();
    });
    ProgressBar1->hide();
    ProgressBar1->setRange(0, 100);
    refreshControls();
}

void TForm1::resizeLevel(int width, int height)
{
    // The level as it would look at the new size, before the question.
    const QPixmap shown = QPixmap::fromImage(toQImage(mapPicture_).copy(0, 0, width * tilePitch, height * tilePitch));
    Image1->setPixmap(shown);
    Image1->resize(shown.size());
    if (!document_->resizeLevel(width, height)) {
        Panel7->setLevelSize(document_->level().width(), document_->level().height());
    }
    showLevel();
}

void TForm1::changeLevelCount()
{
    const int before = document_->map().levelCount();
    const std::filesystem::path oldPath = document_->map().path();
    const LevelCountChange change{Panel7->levels(), Panel7->levelWidth(), Panel7->levelHeight(), Panel7->planes()};
    if (!document_->changeLevelCount(change)) {
        Panel7->setLevels(before);
        return;
    }
    const std::filesystem::path newPath = document_->map().path();
    setRememberedFile(newPath);
    askAgain_ = true;
    if (newPath != oldPath && resources_) {
        // Renamed with the map file: the page file keeps its pictures in memory.
        const std::filesystem::path renamedVswap =
            resolveCaseInsensitive(newPath.parent_path(), "VSWAP" + document_->map().extension());
        if (fileExists(renamedVswap)) {
            vswapFile_ = renamedVswap;
        }
    }
    showLevelList();
    showLevel();
}

} // namespace wolf::maps
