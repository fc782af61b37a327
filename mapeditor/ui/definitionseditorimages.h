#pragma once

#include <QWidget>

class QLabel;
class QToolButton;

namespace wolf::maps {

// TForm10 "Modify image #s": "+" and "-" shift the image numbers of the
// object lines from the first item on by one step each, and show the total.
class ImageNumbersWindow : public QWidget {
    Q_OBJECT
public:
    explicit ImageNumbersWindow(QWidget* parent = nullptr);

    // Shows the window with the total back at 0.
    void open();
    // The last step: +1, -1, or 0 before the first click.
    int step() const { return step_; }

signals:
    void stepped();

private:
    void BitBtnClick(int tag);

    QToolButton* BitBtn1 = nullptr;
    QToolButton* BitBtn3 = nullptr;
    QLabel* StaticText1 = nullptr;
    int step_ = 0;
    int total_ = 0;
};

} // namespace wolf::maps
