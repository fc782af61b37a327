/*
 * A list widget of text lines in the system's fixed-pitch font. It is refilled whole, keeping the
 * selected row and scroll position where it can.
 */
#include "fixedpitchlist.h"

#include <QFontDatabase>
#include <QScrollBar>

namespace wolf {

FixedPitchList::FixedPitchList(QWidget* parent)
    : QListWidget(parent)
{
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setUniformItemSizes(true);
}

void FixedPitchList::setLines(const std::vector<std::string>& lines)
{
    const int selected = currentRow();
    const int top = verticalScrollBar()->value();
    clear();
    for (const std::string& line : lines) {
        addItem(QString::fromStdString(line));
    }
    // A row past the new end leaves nothing selected; for example, row 7 was selected and only
    // five lines come in.
    if (selected >= 0 && selected < count()) {
        setCurrentRow(selected);
    }
    verticalScrollBar()->setValue(top);
}

int FixedPitchList::selectedRow() const
{
    const QListWidgetItem* current = currentItem();
    // currentRow stays set after a Ctrl+click deselects the line, so the item's selected state
    // decides the result.
    return current != nullptr && current->isSelected() ? currentRow() : -1;
}

std::vector<std::string> FixedPitchList::lines() const
{
    std::vector<std::string> out;
    for (int i = 0; i < count(); ++i) {
        out.push_back(item(i)->text().toStdString());
    }
    return out;
}

} // namespace wolf
