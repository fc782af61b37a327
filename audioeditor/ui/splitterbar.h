#pragma once

#include <QFrame>

namespace wolf::audio {

// A bar between the two lists that the user drags up and down with the left
// mouse button. Its children (the label on it) forward their drags to it.
class SplitterBar : public QFrame {
    Q_OBJECT
public:
    explicit SplitterBar(QWidget* parent = nullptr);

    // Makes `handle` drag the bar too.
    void addHandle(QWidget* handle);

signals:
    void dragged(int dy);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void press(QMouseEvent* event);
    void move(QMouseEvent* event);

    int lastY_ = 0;
};

} // namespace wolf::audio
