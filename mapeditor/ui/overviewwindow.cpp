/*
 * Shows the whole level's overview picture in a tool window kept above its parent and sized
 * exactly to the picture, and turns mouse moves over that picture into map pixel coordinates,
 * which it emits as mapPixelHovered.
 */
#include "overviewwindow.h"

#include "common/ui/qimages.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QVBoxLayout>

namespace wolf::maps {

OverviewWindow::OverviewWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName("Form7");
    setWindowTitle("Overview");
    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setMouseTracking(true);
    // The window filters the label's events to catch its mouse moves, and mouse tracking makes
    // moves arrive even with no button held.
    Image1->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Image1);
}

void OverviewWindow::showPicture(const RgbImage& overview)
{
    Image1->setPixmap(QPixmap::fromImage(toQImage(overview)));
    // The label and the window are both fixed to the picture's size, so each new picture resizes
    // the window and the user cannot resize it.
    Image1->setFixedSize(overview.width, overview.height);
    setFixedSize(overview.width, overview.height);
    show();
}

bool OverviewWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Image1 && event->type() == QEvent::MouseMove) {
        // Three overview pixels a tile, nine map pixels.
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        // For example, overview pixel (10, 4) is reported as map pixel (30, 12).
        emit mapPixelHovered(at.x() * 3, at.y() * 3);
    }
    // The event is passed on rather than consumed, so the label still gets it.
    return QWidget::eventFilter(watched, event);
}

} // namespace wolf::maps
