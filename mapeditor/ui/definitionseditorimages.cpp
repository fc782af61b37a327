/*
 * Provides a small tool window with + and - buttons. Each button records a step of +1 or -1, adds
 * it to a running total shown in StaticText1, and emits stepped. The definitions editor reacts to
 * stepped by reading step(). open() resets only the total, so step() keeps the last direction
 * across openings.
 */
#include "definitionseditorimages.h"

#include "common/ui/controlrows.h"
#include "common/ui/speedbutton.h"
#include "common/ui/windowparts.h"

#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace wolf::maps {

ImageNumbersWindow::ImageNumbersWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName("Form10");
    setWindowTitle("Modify image #s");
    auto* column = new QVBoxLayout(this);
    for (const char* line : {"In the entries list: Click the first item", "whose image number is to be changed,",
                             "fex. the first guard. Click the + or - button", "as many times as needed.",
                             "Then image numbers for the selected item", "onwards will be changed by this amount."}) {
        column->addWidget(new QLabel(line, this));
    }
    BitBtn1 = speedButton(this, "BitBtn1", "+");
    BitBtn3 = speedButton(this, "BitBtn3", "-");
    StaticText1 = namedLabel(this, "StaticText1", "0");
    StaticText1->setMinimumWidth(40);
    column->addLayout(controlRow({BitBtn1, BitBtn3, StaticText1}, 8));
    connect(BitBtn1, &QToolButton::clicked, this, [this] { BitBtnClick(1); });
    connect(BitBtn3, &QToolButton::clicked, this, [this] { BitBtnClick(-1); });
}

void ImageNumbersWindow::open()
{
    total_ = 0;
    StaticText1->setText("0");
    show();
    raise();
}

// "+" and "-"
void ImageNumbersWindow::BitBtnClick(int tag)
{
    // step_ is set before the signal is emitted, so a handler that reads step() sees this click's
    // direction.
    step_ = tag;
    total_ += tag;
    StaticText1->setText(QString::number(total_));
    emit stepped();
}

} // namespace wolf::maps
