#pragma once

#include <QLabel>

namespace wolf {

// A one-line label that gives way to its neighbours: when the window is too
// narrow for its text, it ends the text with "…" and its tooltip shows it
// whole.
class ElidingLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidingLabel(QWidget* parent = nullptr);

    void setFullText(const QString& text);

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace wolf
