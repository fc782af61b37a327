/*
 * Builds a modal dialog that asks for a level width and height in two spin boxes. Its Accept and
 * Cancel buttons close it through accept and reject. ask fills in the preset, runs the dialog and
 * returns the size only when it was accepted.
 */
#include "sizeprompt.h"

#include "borderlesspanel.h"

#include "mapeditor/mapfile/maptexts.h"

#include "common/ui/speedbutton.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace wolf::maps {

namespace {

// The scan compares the width and height with single header bytes.
QSpinBox* sizeField(QWidget* parent, const char* name)
{
    auto* field = new QSpinBox(parent);
    field->setObjectName(name);
    // With the range 1 to 255, zero and values wider than one byte cannot be entered.
    field->setRange(1, 255);
    return field;
}

} // namespace

SizePrompt::SizePrompt(QWidget* parent)
    : QDialog(parent)
{
    setObjectName("SizePrompt");
    setWindowTitle(texts::sizePromptTitle);
    QFrame* panel = borderlessPanel(this);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(12, 10, 12, 10);
    column->addWidget(new QLabel(texts::sizePromptTitle, panel));
    column->addWidget(new QLabel(texts::sizePromptReason, panel));
    sex = sizeField(panel, "sex");
    sey = sizeField(panel, "sey");
    auto* fields = new QHBoxLayout;
    fields->addWidget(sex);
    fields->addWidget(new QLabel("X  x  Y", panel));
    fields->addWidget(sey);
    column->addLayout(fields);
    QToolButton* accept = speedButton(panel, "Accept", "Accept");
    QToolButton* cancel = speedButton(panel, "Cancel", "Cancel");
    // accept and reject end the exec loop that ask runs, and they set the result code it checks.
    connect(accept, &QToolButton::clicked, this, &QDialog::accept);
    connect(cancel, &QToolButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(accept);
    buttons->addWidget(cancel);
    column->addLayout(buttons);
}

std::optional<LevelSize> SizePrompt::ask(LevelSize preset)
{
    sex->setValue(preset.width);
    sey->setValue(preset.height);
    // The width field gets the focus, so typing goes there first.
    sex->setFocus();
    // Closing the window without a button also ends with a result other than Accepted, which gives
    // nullopt.
    if (exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    // The values come from the spin boxes, which clamp setValue to their range, so a preset width
    // of 300 comes back as 255 unless it is edited.
    return LevelSize{sex->value(), sey->value()};
}

} // namespace wolf::maps
