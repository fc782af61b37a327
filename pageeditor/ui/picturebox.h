#pragma once

#include <QImage>
#include <QWidget>

#include <optional>

namespace wolf::page {

// A fixed-size picture that reports clicks and mouse moves in its own pixels,
// with an optional marker frame drawn over it (the pointer marker of the
// strip, the position marker of a playing sound).
class PictureBox : public QWidget {
    Q_OBJECT
public:
    PictureBox(QWidget* parent, const char* name, QSize size);

    void setImage(const QImage& image);
    const QImage& image() const { return image_; }
    void setBlank(const QColor& colour);
    void setMarker(std::optional<QRect> marker);
    std::optional<QRect> marker() const { return marker_; }

    QSize sizeHint() const override { return size_; }
    QSize minimumSizeHint() const override { return size_; }

signals:
    void pressed(QPoint at);
    void moved(QPoint at);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QSize size_;
    QImage image_;
    std::optional<QRect> marker_;
};

} // namespace wolf::page
