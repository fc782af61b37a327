/*
 * Builds a tab widget whose three pages are switched only by the program. The window calls the
 * `show…` methods, which fill a page and bring it to the front by its `Page` index. `filling_`
 * marks text put in by the program, so only user edits (and `replaceText`) raise `textEdited`.
 * `wrapped_` is toggled by "wordwrap" and applied by `showWrapping`.
 */
#include "previewpages.h"

#include "chunkpage.h"
#include "picturepreview.h"

#include "common/ui/controlrows.h"
#include "common/ui/elidinglabel.h"
#include "common/ui/speedbutton.h"
#include "common/ui/windowparts.h"

#include <QBoxLayout>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>

namespace wolf::graph {

namespace {

// Import paths can be long: they give way with "…" in the middle and show
// whole in their tooltips, so the window never outgrows the screen.
ElidingLabel* pathLabel(QWidget* parent, const char* name)
{
    auto* label = new ElidingLabel(parent);
    label->setObjectName(name);
    label->setElideMode(Qt::ElideMiddle);
    return label;
}

} // namespace

PreviewPages::PreviewPages(const QFont& listFont, QWidget* parent)
    : QWidget(parent)
{
    pc1 = new QTabWidget(this);
    pc1->setObjectName("pc1");
    // Only the program brings a page to the front.
    pc1->tabBar()->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Without focus the tab bar cannot be switched from the keyboard either.
    pc1->tabBar()->setFocusPolicy(Qt::NoFocus);
    // Tabs are added in the order of the `Page` enum (0 picture, 1 text, 2 other), which
    // `setCurrentIndex` relies on.
    pc1->addTab(createPicturePage(), "Picture");
    pc1->addTab(createTextPage(), "Endart/Text");
    page3 = new ChunkPage(pc1);
    page3->setObjectName("page3");
    pc1->addTab(page3, "Font, Endscreen, Demo");

    Label13 = namedLabel(this, "Label13");
    Label13->setFont(listFont);
    Label14 = pathLabel(this, "Label14");
    Label11 = pathLabel(this, "Label11");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Stretch 1 gives the pages all spare height, so the three labels below keep their own.
    layout->addWidget(pc1, 1);
    layout->addWidget(Label13);
    layout->addWidget(Label14);
    layout->addWidget(Label11);
}

QWidget* PreviewPages::createPicturePage()
{
    auto* page = new QWidget(pc1);
    img3 = new PicturePreview(page);
    img3->setObjectName("img3");
    Label10 = namedLabel(page, "Label10", "-");
    Img4 = new PicturePreview(page);
    Img4->setObjectName("Img4");
    Label15 = namedLabel(page, "Label15", "-");
    Label16 = namedLabel(page, "Label16");
    auto* layout = new QGridLayout(page);
    layout->setSpacing(2);
    // Both previews span the two columns. Row 4 takes the spare height so the rows above stay
    // packed at the top.
    layout->addWidget(img3, 0, 0, 1, 2);
    layout->addWidget(Label10, 1, 0);
    layout->addWidget(Img4, 2, 0, 1, 2);
    layout->addWidget(Label15, 3, 0);
    layout->addWidget(Label16, 3, 1, Qt::AlignRight);
    layout->setRowStretch(4, 1);
    return page;
}

QWidget* PreviewPages::createTextPage()
{
    auto* page = new QWidget(pc1);
    memo1 = new QPlainTextEdit(page);
    memo1->setObjectName("memo1");
    memo1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Tabs stop every 8 characters, as on the DOS text screen.
    memo1->setTabStopDistance(8 * QFontMetricsF(memo1->font()).horizontalAdvance(' '));
    memo1->setTabChangesFocus(false);
    spb2 = speedButton(page, "spb2", "wordwrap");
    // `wrapped_` starts true, so the text page opens wrapped with a red caption.
    showWrapping();
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(memo1, 1);
    layout->addLayout(controlRow({spb2}, 4));
    connect(spb2, &QToolButton::clicked, this, &PreviewPages::spb2Click);
    connect(memo1, &QPlainTextEdit::textChanged, this, [this] {
        if (!filling_) {
            emit textEdited();
        }
    });
    return page;
}

void PreviewPages::showPicture(const IndexedImage& picture, const Palette& palette)
{
    // The zoom comes from the picture's size, and its label is shown under the preview.
    const Zoom zoom = zoomFor({picture.width, picture.height});
    img3->showPicture(picture, palette, zoom);
    Label10->setText(QString::fromStdString(zoom.label()));
    pc1->setCurrentIndex(PicturePage);
}

// Only redraws: a null pointer skips that preview, and neither the labels nor the current page
// change.
void PreviewPages::redraw(const IndexedImage* picture, const PictureImport* import, const Palette& palette)
{
    if (picture != nullptr) {
        img3->showPicture(*picture, palette, zoomFor({picture->width, picture->height}));
    }
    if (import != nullptr) {
        Img4->showPicture(import->picture, palette, import->zoom);
    }
}

void PreviewPages::showImport(const PictureImport& import, const Palette& palette)
{
    Img4->showPicture(import.picture, palette, import.zoom);
    Label15->setText(QString::fromStdString(import.zoom.label()));
    Label16->setText(QString::fromStdString(import.sizeLabel));
    Label16->show();
}

// `Label14` is only updated when `taken` is true, while `Label11` always shows the name.
void PreviewPages::showImportName(const std::string& name, bool taken)
{
    if (taken) {
        Label14->setFullText(QString::fromStdString(name));
    }
    Label11->setFullText(QString::fromStdString("Import: " + name));
}

void PreviewPages::clearImport()
{
    Label14->setFullText({});
    Label11->setFullText({});
    Img4->clearPicture();
    Label15->setText("-");
    // Hidden until the next `showImport` shows it again.
    Label16->hide();
}

void PreviewPages::showText(const std::u16string& text)
{
    filling_ = true;
    memo1->setPlainText(QString::fromStdU16String(text));
    filling_ = false;
    QTextCursor start = memo1->textCursor();
    start.setPosition(0);
    // Selects the first character. `characterCount` includes the final paragraph separator, so
    // "AB" gives 3 and selects one character, while an empty text gives 1 and `min(1, 0)` selects
    // nothing.
    start.setPosition(std::min(1, memo1->document()->characterCount() - 1), QTextCursor::KeepAnchor);
    memo1->setTextCursor(start);
    pc1->setCurrentIndex(TextPage);
}

void PreviewPages::replaceText(const std::u16string& text)
{
    // `filling_` stays false here, so the text change is reported through `textEdited`.
    memo1->setPlainText(QString::fromStdU16String(text));
}

std::u16string PreviewPages::text() const
{
    return memo1->toPlainText().toStdU16String();
}

void PreviewPages::showFont(const FontSheet& font)
{
    // Each `show…` for the third page fills it first and then brings it to the front.
    page3->showFont(font);
    showOtherPage();
}

void PreviewPages::showEndScreen(const std::vector<TextCell>& cells)
{
    page3->showEndScreen(cells);
    showOtherPage();
}

void PreviewPages::showDemo(const std::string& summary)
{
    page3->showDemo(summary);
    showOtherPage();
}

void PreviewPages::showNote()
{
    page3->showNote();
    showOtherPage();
}

void PreviewPages::showOtherPage()
{
    pc1->setCurrentIndex(OtherPage);
}

void PreviewPages::showChunkLine(const std::string& line)
{
    Label13->setText(QString::fromStdString(line));
}

void PreviewPages::clear()
{
    clearImport();
    img3->clearPicture();
    Label10->setText("-");
    // Guarded so that clearing the text is not reported as an edit.
    filling_ = true;
    memo1->clear();
    filling_ = false;
    // The third page is reset to its note, but the page in front is left unchanged.
    page3->showNote();
    Label13->clear();
}

// "wordwrap"
void PreviewPages::spb2Click()
{
    wrapped_ = !wrapped_;
    showWrapping();
}

void PreviewPages::showWrapping()
{
    memo1->setLineWrapMode(wrapped_ ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    // The horizontal scroll bar is off while wrapping, since lines then never exceed the width.
    memo1->setHorizontalScrollBarPolicy(wrapped_ ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    // The caption is red while the page wraps.
    QPalette look = spb2->palette();
    look.setColor(QPalette::ButtonText, wrapped_ ? QColor(Qt::red) : QColor(Qt::black));
    spb2->setPalette(look);
}

} // namespace wolf::graph
