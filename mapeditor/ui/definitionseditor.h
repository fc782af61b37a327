#pragma once

#include "mapeditor/definitions/definitionsedit.h"

#include "common/image.h"
#include "common/ui/dialogs.h"

#include <QWidget>

#include <filesystem>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QMenu;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class QTimer;
class QToolButton;

namespace wolf {
class ImageListBox;
class ToolLog;
} // namespace wolf

namespace wolf::maps {

class ImageNumbersWindow;
class MapResources;

// The plane-0 and object codes (plane values) that the levels use.
struct UsedCodes {
    std::vector<int> solid;
    std::vector<int> objects;
};

// The dialog "Save Descriptions file", proposing `file`: SAVE FILE and the 3D
// view's "Save colors" both save the definitions through it.
FileDialogOptions saveDescriptionsDialog(const std::filesystem::path& file);

// TForm5, the definitions editor "Title": one entry of the definitions at a
// time (name, picture, symbol, comment), the header numbers of entry 0, the
// page list and the symbol sheet to pick from, USE, DELETE, UNDO, SAVE FILE
// and the bulk edits of its MISC menu. It edits a copy of the definitions
// lines and says when they changed; the main window then redraws with them.
class DefinitionsEditor : public QWidget {
    Q_OBJECT
public:
    DefinitionsEditor(Dialogs& dialogs, ToolLog& log, QWidget* parent = nullptr);
    ~DefinitionsEditor() override;

    // Starts editing the definitions of `resources`, read from `file`, and
    // shows entry 0 ("Edit Definition file").
    void begin(const MapResources& resources, const std::filesystem::path& file, bool savedGame);

    const DefinitionsEdit& edit() const { return *edit_; }
    const std::filesystem::path& file() const { return file_; }

    // Shows entry `entry` (objects + 256) with kind mark `kind`; the map
    // editor calls it when the user points at or picks an entry.
    void showEntry(int entry, char kind);
    // The entry last clicked in the entry list: where "Modify image #s" starts.
    void setFirstItem(int entry) { firstItem_ = entry; }
    // Makes the window "Modify image #s", a window of `owner`'s.
    void createImageNumbersWindow(QWidget* owner);
    // The levels' codes for "Add unlisted items".
    std::function<UsedCodes()> usedCodes;

public slots:
    void addClick();
    void deleteClick();
    void undoClick();
    void saveClick();
    void rb1Click();
    void rb2Click();
    void rb3Click();
    void headerNumberChange();
    void alleClick();
    void shiftImageNumbers();
    void MISCClick();
    void Addunlisteditems1Click();
    void Unnamewalls1Click();
    void Adjustobjectindices1Click();
    void Timer1Timer();

signals:
    // The lines changed (USE, DELETE, UNDO and the bulk edits).
    void definitionsChanged();
    // SAVE FILE wrote the definitions to this file.
    void definitionsSaved(const std::filesystem::path& file);
    // The window was closed.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The symbol sheet is shown twice its size.
    static constexpr int sheetZoom = 2;

    void createControls();
    QWidget* createHeaderPanel();
    QWidget* createStructurePanel();
    void refreshControls();
    void changed();
    void fillPageList(const MapResources& resources);
    void imagesClick(int item);
    void imagesHovered(int item);
    void chooseSlot(int slot);
    void symbolPointed(QPoint at, bool clicked);
    void showChosenSymbol();
    void ed8Entered();
    EntryFields editedFields() const;
    EntryContext context() const;

    Dialogs& dialogs_;
    ToolLog& log_;
    std::unique_ptr<DefinitionsEdit> edit_;
    EntryView view_;
    Classes classes_;
    RgbImage symbols_;
    std::filesystem::path file_;
    bool savedGame_ = false;
    int firstSprite_ = 0;
    int firstItem_ = 0;
    int slot_ = 0; // the red caption of the floor/door panel: 0 flo, 1 cei, 2 donw
    bool blinking_ = false;

    QLineEdit* ed8 = nullptr;
    QRadioButton* rb1 = nullptr;
    QRadioButton* rb2 = nullptr;
    QRadioButton* rb3 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Edit7 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLineEdit* ed9 = nullptr;
    QLabel* Image14 = nullptr;
    QLineEdit* Edit8 = nullptr;
    QToolButton* add = nullptr;
    QToolButton* deleteButton = nullptr;
    QToolButton* undo = nullptr;
    QToolButton* save = nullptr;
    QToolButton* MISC = nullptr;
    QWidget* Panel5 = nullptr;
    QSpinBox* walst = nullptr;
    QSpinBox* flcst = nullptr;
    QSpinBox* flcto = nullptr;
    QWidget* horz = nullptr;
    QToolButton* flo = nullptr;
    QToolButton* cei = nullptr;
    QToolButton* donw = nullptr;
    QToolButton* alle = nullptr;
    ImageListBox* images = nullptr;
    QScrollArea* ScrollBox1 = nullptr;
    QLabel* Image15 = nullptr;
    QLabel* Image1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QTimer* Timer1 = nullptr;
    ImageNumbersWindow* Form10 = nullptr;
};

} // namespace wolf::maps
