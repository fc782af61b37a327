#pragma once

#include "pageeditor/items/descriptions.h"

#include "common/ui/dialogs.h"

#include <QFrame>

#include <filesystem>

class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QSpinBox;
class QToolButton;

namespace wolf::page {

// The descriptions panel: the lines of the descriptions file with their
// editing. It floats over the main window and is dragged by its background.
// It edits the window's descriptions in place and says when they changed, so
// the window maps them again and refreshes its list.
class DescriptionsPanel : public QFrame {
    Q_OBJECT
public:
    DescriptionsPanel(Descriptions& descriptions, Dialogs& dialogs, QWidget* parent);

    // Opens the panel: the undo point is taken now.
    void open(const std::filesystem::path& file, const std::string& summary);
    // Shows the summary and the lines again after the window mapped them.
    void refresh(const std::filesystem::path& file, const std::string& summary);
    // Selects and shows a line (the line of the item selected in the list).
    void showLine(int index);
    // Lines were edited and not saved.
    bool modified() const { return modified_; }
    void setModified(bool modified) { modified_ = modified; }

signals:
    void edited();
    void fileChosen(const std::filesystem::path& file);
    void saved(const std::filesystem::path& file);
    void closed();

public slots:
    void LBox3Click();
    void spb1Click();
    void saveClick();
    void SpeedButton6Click();
    void use1Click();
    void newClick();
    void newlClick();
    void deleteClick();
    void undoClick();
    void markerPressed(char letter);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void fillLines();
    void changed(int select);
    int selectedLine() const;

    Descriptions& descriptions_;
    Dialogs& dialogs_;
    std::filesystem::path file_;
    bool modified_ = false;
    QPoint dragStart_;
    FileDialogOptions openDialog;
    FileDialogOptions saveDialog;

    QLabel* Label9 = nullptr;
    QToolButton* spb1 = nullptr;
    QToolButton* save = nullptr;
    QToolButton* SpeedButton6 = nullptr;
    QListWidget* LBox3 = nullptr;
    QLabel* Label14 = nullptr;
    QWidget* Panel9 = nullptr;
    QLineEdit* e1 = nullptr;
    QLineEdit* e2 = nullptr;
    QSpinBox* spe2 = nullptr;
    QLabel* Label11 = nullptr;
    QToolButton* use1 = nullptr;
    QToolButton* newBelow = nullptr;
    QToolButton* newl = nullptr;
    QToolButton* deleteLine = nullptr;
    QToolButton* undo = nullptr;
    QRadioButton* ra1 = nullptr;
    QRadioButton* ra2 = nullptr;
    QRadioButton* ra3 = nullptr;
};

} // namespace wolf::page
