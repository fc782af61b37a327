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
    // Where the "…" goes: at the end (the default) or, for a path, in the
    // middle, so its file name stays readable.
    void setElideMode(Qt::TextElideMode mode) { mode_ = mode; }

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Qt::TextElideMode mode_ = Qt::ElideRight;
};

} // namespace wolf
