#pragma once

#include "grapheditor/chunks/chunkviews.h"
#include "grapheditor/chunks/pictureimport.h"

#include "common/image.h"
#include "common/palette.h"

#include <QWidget>

#include <string>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QTabWidget;
class QToolButton;

namespace wolf {
class ElidingLabel;
}

namespace wolf::graph {

class ChunkPage;
class PicturePreview;

// The pages `pc1` that show the selected chunk (the picture with the
// picture waiting for USE, the text page `memo1` with "wordwrap", and the
// page of fonts, end screens and demos) and below them the chunk's line
// `Label13` and the import's name `Label14` and `Label11`. The window hands
// it what to show; an edit of the text page is reported by `textEdited`.
class PreviewPages : public QWidget {
    Q_OBJECT
public:
    PreviewPages(const QFont& listFont, QWidget* parent = nullptr);

    // Brings the picture page to the front with the picture, or redraws the
    // pictures in another palette where the page stays as it is.
    void showPicture(const IndexedImage& picture, const Palette& palette);
    void redraw(const IndexedImage* picture, const PictureImport* import, const Palette& palette);
    void showImport(const PictureImport& import, const Palette& palette);
    void showImportName(const std::string& name, bool taken);
    void clearImport();

    // The text page: `showText` shows a chunk's text, `replaceText` puts an
    // imported text in its place, which counts as an edit.
    void showText(const std::u16string& text);
    void replaceText(const std::u16string& text);
    std::u16string text() const;

    void showFont(const FontSheet& font);
    void showEndScreen(const std::vector<TextCell>& cells);
    void showDemo(const std::string& summary);
    void showNote();

    void showChunkLine(const std::string& line);
    // Opening another file: nothing of the previous file's chunks stays.
    void clear();

signals:
    void textEdited();

public slots:
    void spb2Click();

private:
    enum Page { PicturePage, TextPage, OtherPage };

    QWidget* createPicturePage();
    QWidget* createTextPage();
    void showWrapping();
    void showOtherPage();

    QTabWidget* pc1 = nullptr;
    PicturePreview* img3 = nullptr;
    QLabel* Label10 = nullptr;
    PicturePreview* Img4 = nullptr;
    QLabel* Label15 = nullptr;
    QLabel* Label16 = nullptr;
    QPlainTextEdit* memo1 = nullptr;
    QToolButton* spb2 = nullptr;
    ChunkPage* page3 = nullptr;
    QLabel* Label13 = nullptr;
    ElidingLabel* Label14 = nullptr;
    ElidingLabel* Label11 = nullptr;
    bool wrapped_ = true;
    bool filling_ = false;
};

} // namespace wolf::graph
