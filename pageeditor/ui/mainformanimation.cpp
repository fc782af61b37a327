// The animation of walls and sprites in the preview.
#include "mainform.h"

#include "picturebox.h"

#include "pageeditor/media/preview.h"

#include "common/ui/imagelistbox.h"
#include "common/ui/qimages.h"
#include "common/ui/speedbutton.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

namespace wolf::page {

// Builds the row that refreshControls shows in mediaRow for walls and sprites, and fills the
// Panel2, Label1, Animate, back, forward, pattern and se1 fields that later handlers use.
QWidget* TForm1::createAnimationPanel()
{
    Panel2 = new QWidget(this);
    Panel2->setObjectName("Panel2");
    Label1 = new QLabel(Panel2);
    Label1->setObjectName("Label1");
    Label1->setMinimumWidth(32);
    Animate = speedButton(Panel2, "Animate", "Animate");
    back = speedButton(Panel2, "back", "<", "Backward");
    forward = speedButton(Panel2, "forward", ">", "Forward");
    pacmen = speedButton(Panel2, "pacmen", "II", "Pacmen");
    superguards = speedButton(Panel2, "superguards", "IIII", "Superguards");
    guards = speedButton(Panel2, "guards", "I I I I", "Guards");
    // The button group makes the three pattern buttons exclusive, so one is always checked; "I I I
    // I" starts checked, and opnClick checks it again after resetting animation_.
    auto* patterns = new QButtonGroup(Panel2);
    for (QToolButton* button : {pacmen, superguards, guards}) {
        button->setCheckable(true);
        patterns->addButton(button);
    }
    guards->setChecked(true);
    se1 = new QSpinBox(Panel2);
    se1->setObjectName("se1");
    se1->setToolTip("Animation frame rate");
    // The lower bound 1 keeps se1Change's 1000 / rate from dividing by zero. This value is set
    // before the connect below, so it does not pass through se1Change.
    se1->setRange(1, 10);
    se1->setValue(4);
    auto* layout = new QHBoxLayout(Panel2);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    for (QWidget* widget :
         std::initializer_list<QWidget*>{Label1, Animate, back, forward, pacmen, superguards, guards, se1}) {
        layout->addWidget(widget);
    }
    layout->addStretch();

    connect(Animate, &QToolButton::clicked, this, &TForm1::AnimateClick);
    connect(back, &QToolButton::clicked, this, &TForm1::backClick);
    connect(forward, &QToolButton::clicked, this, &TForm1::forwardClick);
    // Each pattern button hands Animation::setPattern a fixed pair: 2 and 1, 4 and 1, or 4 and 8.
    connect(pacmen, &QToolButton::clicked, this, [this] { patternClick(2, 1); });
    connect(superguards, &QToolButton::clicked, this, [this] { patternClick(4, 1); });
    connect(guards, &QToolButton::clicked, this, [this] { patternClick(4, 8); });
    connect(se1, &QSpinBox::valueChanged, this, &TForm1::se1Change);
    return Panel2;
}

// "II", "IIII", "I I I I"
void TForm1::patternClick(int frames, int step)
{
    animation_.setPattern(frames, step);
}

// "Animation frame rate"
void TForm1::se1Change(int rate)
{
    // Integer milliseconds: rate 4 gives 250 and rate 3 gives 333. Timer1 also drives the saveGame
    // refresh in Timer1Timer, so that check runs at this rate too.
    Timer1->setInterval(1000 / rate);
}

// "Animate"
void TForm1::AnimateClick()
{
    const ListItem* item = model_.current();
    // Toggles the animation. A start takes the current item's pointer plus the pointer of every
    // selected row, and does nothing for a sound. Row index equals item index because fillList
    // adds one row per item, in order.
    if (animation_.running()) {
        animation_.stop();
    } else if (item && item->kind != ItemKind::Sound) {
        std::vector<int> selected;
        for (int row = 0; row < imglbx->count(); ++row) {
            if (imglbx->item(row)->isSelected()) {
                selected.push_back(model_.items().items[static_cast<std::size_t>(row)].pointer);
            }
        }
        animation_.start(item->pointer, std::move(selected));
    }
    // Recolours "Animate" and enables or disables "<" and ">" to match the new running state.
    refreshControls();
}

// "<"
void TForm1::backClick()
{
    if (const ListItem* item = model_.current()) {
        // Steps from the current item's pointer. showPointer redraws only the preview and Label1,
        // so the list selection and model_.current() stay unchanged.
        showPointer(animation_.step(item->pointer, -1));
    }
}

// ">"
void TForm1::forwardClick()
{
    if (const ListItem* item = model_.current()) {
        showPointer(animation_.step(item->pointer, 1));
    }
}

void TForm1::showPointer(int pointer)
{
    // Only pointers of walls and sprites that are in use are shown. That means 0 up to firstSound,
    // excluding unused pointers. Any other result, including a negative one, leaves the preview as
    // it was.
    if (!model_.file() || pointer < 0 || pointer >= model_.file()->firstSound || !model_.file()->isUsed(pointer)) {
        return;
    }
    ListItem frame;
    frame.pointer = pointer;
    // With firstSprite 106, pointer 40 is wall 40 and pointer 110 is sprite 4.
    frame.kind = pointer < model_.file()->firstSprite ? ItemKind::Wall : ItemKind::Sprite;
    frame.number = frame.kind == ItemKind::Wall ? pointer : pointer - model_.file()->firstSprite;
    guarded([&] {
        // Uses the same background and level ceiling as showItem, so frames match the selected
        // item. view_ is not touched, so the details and mouse readouts keep describing the
        // selected item.
        const ItemView view = viewItem(*model_.file(), frame, "", ViewOptions{background_, levelCeiling(spe1->value())},
                                       services_.random);
        // A frame without a preview keeps the previous image.
        if (view.preview.width > 0) {
            Image2->setImage(toQImage(view.preview, model_.palette()));
        }
        Label1->setText(QString::number(frame.number));
    });
}

} // namespace wolf::page
