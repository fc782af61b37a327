/*
 * A tool window kept on top that draws the level from the viewer tile in one of four directions
 * and shows the picture enlarged by a factor between 1 and largestFactor. render fetches the
 * sources, builds a request from the viewer, facing, sky toggle and the two colours, and keeps the
 * result together with the palette it was drawn with. showPicture then scales that picture into a
 * scroll area sized to fit the screen. A picked colour is not stored here: colourPicked only emits
 * coloursChosen, and floor_ and ceiling_ change only through setColours.
 */
#include "view3dwindow.h"

#include "view3dpicker.h"

#include "mapeditor/render3d/view3dpicture.h"

#include "common/ui/qimages.h"
#include "common/ui/speedbutton.h"
#include "common/ui/windowlook.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace wolf::maps {

namespace {

// Caption colours of the toggle buttons: maroon while off, red while on.
const QColor maroon(128, 0, 0);
const QColor red(255, 0, 0);
// The window's background before the first picture: red 0, green 0, blue 32.
const QColor background(0, 0, 32);

void setCaptionColour(QToolButton* button, bool on)
{
    QPalette look = button->palette();
    look.setColor(QPalette::ButtonText, on ? red : maroon);
    button->setPalette(look);
}

} // namespace

View3DWindow::View3DWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
    , picture_(screen::width, screen::height)
{
    setObjectName("Form3");
    setWindowTitle("3D View");
    bn = speedButton(this, "bn", "N");
    be = speedButton(this, "be", "E");
    bs = speedButton(this, "bs", "S");
    bw = speedButton(this, "bw", "W");
    locked = speedButton(this, "locked", "Fixed View");
    sky = speedButton(this, "sky", "#", "Parallax Sky");
    sb1 = speedButton(this, "sb1", "Floor color");
    sb2 = speedButton(this, "sb2", "Ceiling color");
    lb1 = new QLabel(this);
    lb1->setObjectName("lb1");
    lb = new QLabel(this);
    lb->setObjectName("lb");
    working = new QLabel(" Working", this);
    working->setObjectName("working");
    QPalette redText = working->palette();
    redText.setColor(QPalette::WindowText, red);
    working->setPalette(redText);
    // Light text over the dark background.
    for (QLabel* label : {lb1, lb}) {
        QPalette lightText = label->palette();
        lightText.setColor(QPalette::WindowText, Qt::white);
        label->setPalette(lightText);
    }
    // The label shows only while render works.
    working->hide();
    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setToolTip("Use left or right mousebutton to change size");
    // Tracking sends pointer moves to the filter even with no button held, so moving over the
    // picture clears the hovered index in lb.
    Image1->setMouseTracking(true);
    Image1->installEventFilter(this);
    // Enlarged beyond the screen the picture scrolls, so the window fits.
    ImageArea = new QScrollArea(this);
    ImageArea->setObjectName("ImageArea");
    ImageArea->setFrameShape(QFrame::NoFrame);
    // The label keeps its fixed enlarged size instead of being fitted to the area, so a picture
    // larger than the area scrolls.
    ImageArea->setWidgetResizable(false);
    ImageArea->setWidget(Image1);
    // The picker is a child widget, hidden until a colour button opens it over the picture.
    picker = new View3DPicker(this);
    setCaptionColour(locked, false);
    setCaptionColour(sky, false);

    auto* directions = new QHBoxLayout;
    directions->setSpacing(2);
    for (QToolButton* button : {bn, be, bs, bw, locked, sky}) {
        directions->addWidget(button);
    }
    directions->addWidget(lb1);
    directions->addWidget(working);
    directions->addStretch(1);
    auto* colours = new QHBoxLayout;
    colours->setSpacing(2);
    colours->addWidget(sb1);
    colours->addWidget(sb2);
    colours->addWidget(lb);
    colours->addStretch(1);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 2, 6, 6);
    column->setSpacing(2);
    column->addLayout(directions);
    column->addLayout(colours);
    column->addWidget(ImageArea);
    // The window takes the size of its layout, so it grows and shrinks each time showPicture
    // resizes the scroll area.
    column->setSizeConstraint(QLayout::SetFixedSize);
    // FormCreate: the picture area shows the background colour.
    fillBackground(*this, background);

    const std::pair<QToolButton*, Facing> facings[] = {
        {bn, Facing::North}, {be, Facing::East}, {bs, Facing::South}, {bw, Facing::West}};
    for (const auto& [button, facing] : facings) {
        // The lambda holds its own copy of the direction, so each button keeps its direction once
        // the loop is over.
        connect(button, &QToolButton::clicked, this, [this, facing = facing] { directionClick(facing); });
    }
    connect(locked, &QToolButton::clicked, this, &View3DWindow::lockedClick);
    connect(sky, &QToolButton::clicked, this, &View3DWindow::skyClick);
    connect(sb1, &QToolButton::clicked, this, &View3DWindow::sb1Click);
    connect(sb2, &QToolButton::clicked, this, &View3DWindow::sb2Click);
    connect(picker, &View3DPicker::colourPicked, this, &View3DWindow::colourPicked);
    // The palette index under the pointer is shown as a number beside the colour buttons.
    connect(picker, &View3DPicker::pointedAt, this, [this](int index) { lb->setText(QString::number(index)); });
    connect(picker, &View3DPicker::cancelClicked, this, &View3DWindow::cancelClick);
    connect(picker, &View3DPicker::savClicked, this, &View3DWindow::savClick);
    showPicture();
    refreshControls();
}

void View3DWindow::setViewer(MapTile viewer)
{
    viewer_ = viewer;
}

void View3DWindow::setColours(int floor, int ceiling)
{
    floor_ = floor;
    ceiling_ = ceiling;
}

void View3DWindow::setColourButtonsEnabled(bool enabled)
{
    sb1->setEnabled(enabled);
    sb2->setEnabled(enabled);
}

void View3DWindow::render()
{
    // Without a sources function, or when it returns nothing, render leaves the picture, palette
    // and position label as they were.
    const auto drawn = sources ? sources() : std::nullopt;
    if (!drawn) {
        return;
    }
    lb1->setText(QString("At (%1 , %2)").arg(viewer_.x).arg(viewer_.y));
    working->show();
    // render3D runs before control returns to the event loop, so repainting at once is the only
    // way "Working" appears while it runs.
    working->repaint();
    View3DRequest request;
    request.viewer = viewer_;
    request.facing = facing_;
    request.sky = sky_;
    request.floorColour = floor_;
    request.ceilingColour = ceiling_;
    picture_ = render3D(*drawn, request);
    // The palette is taken from the same sources as the picture, so showPicture colours it with
    // the matching palette.
    palette_ = drawn->palette;
    working->hide();
    showPicture();
}

IndexedImage View3DWindow::shownPicture() const
{
    return enlarged(picture_, factor_);
}

void View3DWindow::showPicture()
{
    const QImage shown = toQImage(picture_, palette_);
    const QSize size(screen::width * factor_, screen::height * factor_);
    Image1->setPixmap(QPixmap::fromImage(shown.scaled(size)));
    Image1->setFixedSize(size);
    // Room for the controls above and the window's frame around.
    const QSize screenRoom = screen() ? screen()->availableSize() : QSize(1366, 768);
    // Available screen size less 40 x 110 for the frame and the button rows; a 1366 x 768 screen
    // leaves 1326 x 658.
    const QSize room = screenRoom - QSize(40, 110);
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const bool wide = size.width() > room.width();
    const bool high = size.height() > room.height();
    // A picture enlarged to 1600 x 1000 is wider and higher than that room, so the area becomes
    // 1326 + bar by 658 + bar. A horizontal scroll bar takes height, which is why `wide` adds to
    // the height and `high` adds to the width.
    ImageArea->setFixedSize(std::min(size.width(), room.width()) + (high ? bar : 0),
                            std::min(size.height(), room.height()) + (wide ? bar : 0));
}

void View3DWindow::refreshControls()
{
    const std::pair<QToolButton*, Facing> facings[] = {
        {bn, Facing::North}, {be, Facing::East}, {bs, Facing::South}, {bw, Facing::West}};
    for (const auto& [button, facing] : facings) {
        // The button of the current facing is disabled and the other three are enabled.
        button->setEnabled(facing != facing_);
    }
    setCaptionColour(locked, fixed_);
    setCaptionColour(sky, sky_);
}

void View3DWindow::directionClick(Facing facing)
{
    // bnClick, beClick, bsClick, bwClick: "N", "E", "S", "W".
    facing_ = facing;
    refreshControls();
    // While the window is hidden, only the facing changes; the next render uses it.
    if (isVisible()) {
        render();
    }
}

void View3DWindow::lockedClick()
{
    // "Fixed View"
    fixed_ = !fixed_;
    refreshControls();
}

void View3DWindow::skyClick()
{
    // "#"
    sky_ = !sky_;
    refreshControls();
    // Unlike a direction change, the sky toggle renders whether or not the window shows.
    render();
}

void View3DWindow::sb1Click()
{
    // "Floor color"
    pickingFloor_ = true;
    // The picker opens at the scroll area's top-left corner, over the picture.
    picker->move(ImageArea->pos());
    // When floor_ lies outside the palette range, the picker shows no outline.
    picker->present(palette_, floor_);
}

void View3DWindow::sb2Click()
{
    // "Ceiling color"
    pickingFloor_ = false;
    picker->move(ImageArea->pos());
    picker->present(palette_, ceiling_);
}

void View3DWindow::colourPicked(int index)
{
    // Only the colour being picked changes: with the floor being picked, index 40 and ceiling_ 12
    // give (40, 12).
    emit coloursChosen(pickingFloor_ ? index : floor_, pickingFloor_ ? ceiling_ : index);
}

void View3DWindow::cancelClick()
{
    // "No bkgr colors"
    emit coloursChosen(noViewColour, noViewColour);
}

void View3DWindow::savClick()
{
    // "Save colors"
    emit saveColoursClicked();
    picker->hide();
}

void View3DWindow::Image1MouseDown(Qt::MouseButton button)
{
    if (button == Qt::LeftButton) {
        // The left button enlarges by one up to largestFactor and the right button shrinks by one
        // down to 1; at 5 a left click stays at 5. Any other button leaves the factor as it is but
        // still redraws.
        factor_ = std::min(factor_ + 1, largestFactor);
    } else if (button == Qt::RightButton) {
        factor_ = std::max(factor_ - 1, 1);
    }
    showPicture();
}

bool View3DWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Image1 && event->type() == QEvent::MouseButtonPress) {
        Image1MouseDown(static_cast<QMouseEvent*>(event)->button());
        // The press is consumed, so the label itself never receives it.
        return true;
    }
    if (watched == Image1 && event->type() == QEvent::MouseMove) {
        lb->clear();
    }
    return QWidget::eventFilter(watched, event);
}

void View3DWindow::showEvent(QShowEvent* event)
{
    // FormShow: factor 1, no colour being picked.
    factor_ = 1;
    picker->hide();
    showPicture();
    QWidget::showEvent(event);
    // Emitted after the base class has handled the show.
    emit visibilityChanged();
}

void View3DWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    emit visibilityChanged();
}

} // namespace wolf::maps
