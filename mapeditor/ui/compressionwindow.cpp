/*
 * Offers a choice of map compression in a modal dialog. The dialog has one radio button per
 * Compression value, grouped in a QButtonGroup so only one can be checked at a time. choose()
 * enables or disables the Carmack button, checks the current value and runs the dialog. It then
 * returns the checked value, or nothing when the dialog is rejected.
 */
#include "compressionwindow.h"

#include "borderlesspanel.h"

#include "common/ui/speedbutton.h"

#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace wolf::maps {

CompressionWindow::CompressionWindow(QWidget* parent)
    : QDialog(parent)
{
    setObjectName("CompressionWindow");
    setWindowTitle("Save maps with...");
    QFrame* panel = borderlessPanel(this);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(12, 10, 12, 10);
    column->addWidget(new QLabel("Save maps with...", panel));
    auto* group = new QButtonGroup(this);
    const char* captions[] = {"No compression", "rlew compression", "rlew+Carmack compression"};
    // button() indexes buttons_ by static_cast<int>(compression), so tags 0, 1 and 2 must follow
    // the order of the Compression values, and the captions must follow that same order.
    for (int tag = 0; tag < 3; ++tag) {
        buttons_[tag] = new QRadioButton(captions[tag], panel);
        buttons_[tag]->setObjectName(QString("rb%1").arg(tag));
        group->addButton(buttons_[tag], tag);
        column->addWidget(buttons_[tag]);
    }
    QToolButton* ok = speedButton(panel, "OK", "OK");
    connect(ok, &QToolButton::clicked, this, &QDialog::accept);
    column->addWidget(ok, 0, Qt::AlignHCenter);
}

QRadioButton* CompressionWindow::button(Compression compression) const
{
    return buttons_[static_cast<int>(compression)];
}

std::optional<Compression> CompressionWindow::choose(Compression current, bool carmackReadable)
{
    button(Compression::Carmack)->setEnabled(carmackReadable);
    button(current)->setChecked(true);
    if (exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    for (const Compression compression : {Compression::None, Compression::Rlew, Compression::Carmack}) {
        if (button(compression)->isChecked()) {
            return compression;
        }
    }
    // Reached only when no button is checked after OK; the value passed in is returned unchanged.
    return current;
}

} // namespace wolf::maps
