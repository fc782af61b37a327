#pragma once

#include <QString>

class QToolButton;
class QWidget;

namespace wolf {

// A command button of the editors' windows, named as the window's part is:
// framed, with hover and pressed looks and keyboard focus, so a row of
// buttons and labels never reads as one sentence.
QToolButton* speedButton(QWidget* parent, const char* name, const QString& caption, const QString& hint = {});

} // namespace wolf
