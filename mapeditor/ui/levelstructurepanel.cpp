/*
 * A raised frame, hidden until `present` is called, for changing the map file's level count and
 * its level size in tiles. It holds spin boxes for the levels and the two sizes, a hidden planes
 * field, Execute, a warning button and an X that hides the frame. `present` fills the fields,
 * locks them and shows the frame on top. Clicking the warning only emits `unlockClicked`; the
 * owner calls `unlock` to enable the fields. Execute only emits `executeClicked`, and the owner
 * then reads the values through the getters.
 */
#include "levelstructurepanel.h"

#include "common/ui/speedbutton.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace wolf::maps {

namespace {

// The object name lets the field be found by name. `QSpinBox` clamps any later `setValue` to the
// range set here.
QSpinBox* numberField(QWidget* parent, const char* name, int low, int high)
{
    auto* field = new QSpinBox(parent);
    field->setObjectName(name);
    field->setRange(low, high);
    return field;
}

} // namespace

LevelStructurePanel::LevelStructurePanel(QWidget* parent)
    : QFrame(parent)
{
    setObjectName("Panel7");
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    setAutoFillBackground(true);

    // `setLocked` never disables this button or the X, so the panel can always be unlocked or
    // closed.
    Image17 = speedButton(this, "Image17", {}, "For experts only");
    Image17->setIcon(style()->standardIcon(QStyle::SP_MessageBoxWarning));
    Image17->setIconSize(QSize(32, 32));
    SpeedButton1 = speedButton(this, "SpeedButton1", "X");
    // Levels go from 1 to 200 and each side from 1 to 286 tiles. For example, `present` with a
    // width of 300 shows 286, and `levelWidth` then returns 286.
    levelsField = numberField(this, "levels", 1, 200);
    spx = numberField(this, "spx", 1, 286);
    spy = numberField(this, "spy", 1, 286);
    planesField = numberField(this, "planes", 2, 3);
    // Kept hidden, but it still holds the value given to `present`, and `planes()` returns it.
    planesField->hide();
    exec = speedButton(this, "exec", "Execute");

    auto* top = new QHBoxLayout;
    top->addWidget(Image17);
    top->addStretch(1);
    top->addWidget(SpeedButton1, 0, Qt::AlignTop);
    auto* levelsRow = new QHBoxLayout;
    levelsRow->addWidget(levelsField);
    levelsRow->addWidget(new QLabel(".WL", this));
    auto* fields = new QFormLayout;
    fields->addRow("Levels", levelsRow);
    fields->addRow("Horizontal tiles", spx);
    fields->addRow("Vertical tiles", spy);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 6, 8, 8);
    column->addLayout(top);
    column->addLayout(fields);
    column->addWidget(planesField);
    column->addWidget(exec);

    connect(Image17, &QToolButton::clicked, this, &LevelStructurePanel::unlockClicked);
    connect(exec, &QToolButton::clicked, this, &LevelStructurePanel::executeClicked);
    // Closing emits no signal; the values stay in the fields.
    connect(SpeedButton1, &QToolButton::clicked, this, &QWidget::hide);
    hide();
}

void LevelStructurePanel::present(int levelCount, int width, int height, int planes)
{
    // The values are set before locking. A value outside a field's range is clamped to its nearest
    // end.
    planesField->setValue(planes);
    levelsField->setValue(levelCount);
    setLevelSize(width, height);
    // Each showing starts locked, so an earlier `unlock` does not carry over.
    setLocked(true);
    // The size is fitted to the contents, then the frame is raised above its sibling widgets.
    adjustSize();
    show();
    raise();
}

void LevelStructurePanel::unlock()
{
    setLocked(false);
}

void LevelStructurePanel::setLocked(bool locked)
{
    // The casts give the initializer list a single element type.
    for (QWidget* control : {static_cast<QWidget*>(levelsField), static_cast<QWidget*>(spx), static_cast<QWidget*>(spy),
                             static_cast<QWidget*>(planesField), static_cast<QWidget*>(exec)}) {
        control->setEnabled(!locked);
    }
}

int LevelStructurePanel::levels() const
{
    return levelsField->value();
}

int LevelStructurePanel::levelWidth() const
{
    return spx->value();
}

int LevelStructurePanel::levelHeight() const
{
    return spy->value();
}

int LevelStructurePanel::planes() const
{
    return planesField->value();
}

void LevelStructurePanel::setLevels(int levels)
{
    levelsField->setValue(levels);
}

void LevelStructurePanel::setLevelSize(int width, int height)
{
    spx->setValue(width);
    spy->setValue(height);
}

} // namespace wolf::maps
