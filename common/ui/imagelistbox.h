#pragma once

#include <QImage>
#include <QListWidget>

namespace wolf {

// Rows of a picture and a text.
class ImageListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ImageListBox(QWidget* parent = nullptr, QSize pictureSize = QSize(32, 32));

    void addRow(const QImage& picture, const QString& text);
};

} // namespace wolf
