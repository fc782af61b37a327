/*
 * Lays out read-only fields for a tile's position, class name, wall and object codes and comment,
 * next to an enlarged picture of the tile. showTile fills all of them at once from one
 * TileInformation and the tile's image.
 */
#include "tileinformationpanel.h"

#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

namespace wolf::maps {

namespace {

// This is four times the 9-pixel tile, as the header describes.
constexpr int enlargedTile = 36;

QString text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

QLineEdit* field(QWidget* parent, const char* name, const QString& hint)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setToolTip(hint);
    // Each hint is used as both tooltip and placeholder, so an empty field still says what it
    // holds.
    edit->setPlaceholderText(hint);
    // The fields only display values; they are selectable but cannot be edited.
    edit->setReadOnly(true);
    return edit;
}

} // namespace

TileInformationPanel::TileInformationPanel(QWidget* parent)
    : QWidget(parent)
{
    setObjectName("TileInformation");
    Label10 = new QLabel(this);
    Label10->setObjectName("Label10");
    Edit2 = field(this, "Edit2", "X,Y");
    Image3 = new QLabel(this);
    Image3->setObjectName("Image3");
    Image3->setFixedSize(enlargedTile, enlargedTile);
    Edit4 = field(this, "Edit4", "Index+Wall/Door/Floor");
    Edit5 = field(this, "Edit5", "Index+Object");
    Edit8 = field(this, "Edit8", "Comments");

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(2);
    // The picture spans rows 0 and 1 of column 0, next to the position and class name. The two
    // code fields and the comment then span both columns below it.
    grid->addWidget(Image3, 0, 0, 2, 1);
    grid->addWidget(Edit2, 0, 1);
    grid->addWidget(Label10, 1, 1);
    grid->addWidget(Edit4, 2, 0, 1, 2);
    grid->addWidget(Edit5, 3, 0, 1, 2);
    grid->addWidget(Edit8, 4, 0, 1, 2);
}

void TileInformationPanel::showTile(const TileInformation& information, const QImage& tile)
{
    Label10->setText(text(information.className));
    Edit2->setText(text(information.position));
    Edit4->setText(text(information.wallText));
    Edit5->setText(text(information.objectText));
    Edit8->setText(text(information.comment));
    // setText leaves the cursor at the end, so without this line a long comment would show only
    // its tail.
    Edit8->setCursorPosition(0);
    // scaled ignores the aspect ratio and by default uses fast transformation, so each source
    // pixel becomes a sharp 4 x 4 block.
    Image3->setPixmap(QPixmap::fromImage(tile.scaled(enlargedTile, enlargedTile)));
}

} // namespace wolf::maps
