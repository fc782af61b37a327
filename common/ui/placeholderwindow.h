#pragma once

#include <QWidget>

namespace wolf {

// The main window of an editor that is still being built.
class PlaceholderWindow : public QWidget {
    Q_OBJECT
public:
    PlaceholderWindow(const QString& title, const QString& edits, QWidget* parent = nullptr);
};

} // namespace wolf
