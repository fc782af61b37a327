#pragma once

#include "mapeditor/marking/entrylist.h"
#include "mapeditor/marking/entrypointing.h"
#include "mapeditor/marking/marking.h"
#include "mapeditor/marking/trace.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;

namespace wolf::maps {

class MapDocument;
class MapResources;

// The means of finding things in a level: MARK with the class list `cmb2`,
// the text field `Edit3` and the found list `Memo2`; the used-entry buttons
// and Clear; TRACE; and the entry list `Image9`. The main window gives it the
// level and the pictures, draws what it asks for and blinks its overlay.
class MarkingPanel : public QWidget {
    Q_OBJECT
public:
    explicit MarkingPanel(QWidget* parent = nullptr);
    ~MarkingPanel() override;

    // What the panel reads: the main window's resources as they are at each
    // use (they are replaced when a map file is opened), and its document.
    void setSources(std::function<const MapResources*()> resources, const MapDocument* document);
    // The resources were replaced: the entry list and the class list follow.
    void resourcesChanged();

    bool marking() const { return marking_.active(); }
    bool tracing() const { return trace_.active(); }
    // The passability map the view shows instead of the level while tracing.
    const LevelBuffer* traceMap() const { return trace_.active() ? &trace_.map() : nullptr; }
    // Ends trace mode; true when it was on. The view must be redrawn.
    bool leaveTrace();

    // A level was loaded: a new passability map while tracing, the used
    // entries marked again.
    void levelLoaded();
    // The view the marks are applied to: layers 4 and 5 mark the tiles of
    // the structure chosen in the structure list.
    void setMarkView(const MarkView& view) { view_ = view; }
    // The map picture was drawn: applies the marks (marking mode) to the
    // overlay, the map picture with the markers, which the MARK caption counts.
    void applyMarks(const RgbImage& mapPicture);
    const QImage& overlay() const { return overlay_; }
    // The blinking on the main timer: whether the overlay shows from tick
    // `tick` on (nothing: leave it as it is).
    std::optional<bool> overlayShownAt(int tick) const;

    // A mouse press on map tile (x, y): a right click fills while tracing; a
    // left click (no tool active) marks the tile's entry while marking. True
    // when it was handled and the view must be redrawn.
    bool mapPressed(int x, int y, Qt::MouseButton button);

signals:
    void redrawRequested();
    // Marking and tracing switch the active tool off; TRACE hides EDIT.
    void toolOffRequested();
    void tracingChanged(bool tracing);
    // The fields for a pointed entry, with its cell of the entry list.
    void entryPointed(const TileInformation& fields, const QImage& cell);
    // A click in the entry list chose an entry (for the left and right items).
    void entryChosen(int entry, bool objectMeaning, Qt::MouseButton button);
    // A right click while tracing filled with this code (the right item).
    void traceFilled(int code);

public slots:
    void markClick();
    void cmb2Select(int index);
    void cmb2KeyDown();
    void Memo2Click();
    void clearClick();
    void SpeedButton2Click();
    void spb7Click();
    void trackMouseDown();
    void Image9MouseMove(int x, int y);
    void Image9MouseDown(int x, int y, Qt::MouseButton button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void refreshControls();
    void showEntryList();
    void showFoundList();
    void fillClassList();
    void markUsedEntries();
    void paintEntryMarkers(const std::vector<int>& entries);
    ClassTestContext classContext() const;
    const MapResources& resources() const { return *resources_(); }
    bool ready() const;

    std::function<const MapResources*()> resources_;
    const MapDocument* document_ = nullptr;
    Marking marking_;
    MarkView view_;
    Trace trace_;
    std::unique_ptr<EntryList> entryList_;
    QImage overlay_;
    int markCount_ = 0;
    bool markCountShown_ = false;
    int usedBits_ = 0;
    EntryPointing hovered_;

    QToolButton* mark = nullptr;
    QToolButton* track = nullptr;
    QToolButton* clear = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QToolButton* spb7 = nullptr;
    QComboBox* cmb2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QPlainTextEdit* Memo2 = nullptr;
    QLabel* lbl1 = nullptr;
    QLabel* lbl2 = nullptr;
    QLabel* lbl3 = nullptr;
    QLabel* Image9 = nullptr;
};

} // namespace wolf::maps
