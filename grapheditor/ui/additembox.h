#pragma once

#include "grapheditor/chunks/chunktype.h"

#include <QWidget>

class QComboBox;
class QToolButton;

namespace wolf {
class Dialogs;
}

namespace wolf::graph {

class GraphicsDocument;

// "Add new item" `cb1`, shown by the experts button `SpeedButton3` ("..."):
// a choice asks whether the item is to be added as the last of its category
// and, the first time, warns that adding is for experts. An agreed choice is
// reported by `chosen`, a declined one by `declined`.
class AddItemBox : public QWidget {
    Q_OBJECT
public:
    AddItemBox(const GraphicsDocument& document, Dialogs& dialogs, QWidget* parent = nullptr);

    // Back to the experts button alone, as at start and after opening a file.
    void hideBox();
    void showButton();
    void setChoosable(bool choosable);

signals:
    void chosen(ChunkType category);
    void declined();

public slots:
    void SpeedButton3Click();
    void cb1Change(int index);

private:
    const GraphicsDocument& document_;
    Dialogs& dialogs_;
    QToolButton* SpeedButton3 = nullptr;
    QComboBox* cb1 = nullptr;
    bool experts_ = false;
};

} // namespace wolf::graph
