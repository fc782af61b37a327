/*
 * A small widget that starts as a "..." button. Clicking it reveals a combo box of item
 * categories. A choice asks for confirmation, and on the first agreed choice also shows the
 * experts warning, before emitting `chosen` with the ChunkType at that index of `addChoices`.
 * Declining hides the box, clears it and brings the button back.
 */
#include "additembox.h"

#include "grapheditor/chunks/graphicsdocument.h"

#include "common/ui/controlrows.h"
#include "common/ui/dialogs.h"
#include "common/ui/speedbutton.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QToolButton>

#include <iterator>

namespace wolf::graph {

namespace {

// The categories of Add new item, in the order of its choices.
constexpr ChunkType addChoices[] = {ChunkType::Picture, ChunkType::Endscreen, ChunkType::Text,
                                    ChunkType::Palette, ChunkType::Font,      ChunkType::Demo};

} // namespace

AddItemBox::AddItemBox(const GraphicsDocument& document, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent)
    , document_(document)
    , dialogs_(dialogs)
{
    SpeedButton3 = speedButton(this, "SpeedButton3", "...", "For experts only");
    cb1 = new QComboBox(this);
    cb1->setObjectName("cb1");
    cb1->setPlaceholderText("Add new item");
    cb1->addItems({"Add Picture", "Add Endscreen", "Add Endart/Text", "Add Palette", "Add Font", "Add Demo"});
    // Index -1 shows the placeholder text until a choice is made.
    cb1->setCurrentIndex(-1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    layout->addLayout(controlRow({SpeedButton3}, 4));
    layout->addWidget(cb1);
    connect(SpeedButton3, &QToolButton::clicked, this, &AddItemBox::SpeedButton3Click);
    connect(cb1, &QComboBox::activated, this, &AddItemBox::cb1Change);
}

void AddItemBox::hideBox()
{
    cb1->hide();
}

void AddItemBox::showButton()
{
    SpeedButton3->show();
}

void AddItemBox::setChoosable(bool choosable)
{
    cb1->setEnabled(choosable);
}

// "..."
void AddItemBox::SpeedButton3Click()
{
    // Clearing first means the box opens on its placeholder, not on the previous choice.
    cb1->setCurrentIndex(-1);
    cb1->show();
    SpeedButton3->hide();
}

// "Add new item"
void AddItemBox::cb1Change(int index)
{
    // Ignores the -1 of a cleared box and any choice made while no document is open.
    if (index < 0 || index >= static_cast<int>(std::size(addChoices)) || !document_.isOpen()) {
        return;
    }
    const ChunkType category = addChoices[index];
    auto decline = [this] {
        cb1->hide();
        cb1->setCurrentIndex(-1);
        SpeedButton3->show();
        emit declined();
    };
    // Only informs: adding the palette still goes on to the confirmation below.
    if (category == ChunkType::Palette && !document_.catalog().spear()) {
        dialogs_.inform("Palettes belong to in Spear of Destiny.");
    }
    if (dialogs_.message(MessageKind::Information, "The new item will be added as the last in its category, OK?",
                         Buttons::YesNo)
        != Answer::Yes) {
        decline();
        return;
    }
    if (!experts_
        && !dialogs_.warnYesNo("Adding an item may RUIN your mod and is STRICTLY for experts. Continue anyway?")) {
        decline();
        return;
    }
    // Once set, later choices skip the experts warning for the life of this box.
    experts_ = true;
    emit chosen(category);
}

} // namespace wolf::graph
