/*
 * A list widget whose rows each show a picture at a fixed icon size beside a text.
 */
#include "imagelistbox.h"

#include <QPixmap>

namespace wolf {

ImageListBox::ImageListBox(QWidget* parent, QSize pictureSize)
    : QListWidget(parent)
{
    setIconSize(pictureSize);
    setViewMode(QListView::ListMode);
    setUniformItemSizes(true);
}

void ImageListBox::addRow(const QImage& picture, const QString& text)
{
    auto* row = new QListWidgetItem(QIcon(QPixmap::fromImage(picture)), text, this);
    // Each row is at least the icon plus 4 pixels each way (36 × 36 for 32 × 32 pictures), or
    // larger when the text needs it.
    row->setSizeHint(QSize(iconSize().width() + 4, iconSize().height() + 4).expandedTo(row->sizeHint()));
}

} // namespace wolf
