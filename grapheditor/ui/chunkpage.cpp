/*
 * A preview page that switches between a note and a scrollable picture with a summary line.
 * `showFont`, `showEndScreen` and `showDemo` each build what they show and hand it to `showView`,
 * which hides the note. `showNote` returns the page to its empty state. `summaryText` and
 * `showsPicture` report what is currently shown.
 */
#include "chunkpage.h"

#include "common/cp437.h"
#include "common/ui/qimages.h"

#include <QFontDatabase>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace wolf::graph {

namespace {

constexpr int viewWidth = 320;
// A text screen cell as the VGA text mode draws it.
constexpr int cellWidth = 8;
constexpr int cellHeight = 16;
// Room for the character codes around a font sheet.
constexpr int codeMargin = 24;

// Converts an Rgb to a QColor for painting.
QColor qColour(Rgb colour)
{
    return {colour.r, colour.g, colour.b};
}

} // namespace

ChunkPage::ChunkPage(QWidget* parent)
    : QWidget(parent)
    , Label4(new QLabel("Chunks marked with an asterix (*) can't be shown (yet)", this))
    , scroller_(new QScrollArea(this))
    , view_(new QLabel)
    , summary_(new QLabel(this))
{
    Label4->setObjectName("Label4");
    view_->setObjectName("chunkView");
    summary_->setObjectName("chunkSummary");
    summary_->setWordWrap(true);
    scroller_->setWidget(view_);
    scroller_->setFrameShape(QFrame::NoFrame);
    // A wide end screen scrolls; it never widens the window.
    scroller_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    // The scroll area is never narrower than the 320 pixels the font sheet zoom is sized for.
    scroller_->setMinimumWidth(viewWidth);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scroller_, 1);
    layout->addWidget(summary_);
    layout->addWidget(Label4);
    layout->addStretch();
    // The page starts with the note shown and nothing else.
    showNote();
}

void ChunkPage::showNote()
{
    view_->clear();
    scroller_->hide();
    summary_->clear();
    summary_->hide();
    Label4->show();
}

void ChunkPage::showView(const QImage& picture, const QString& summary)
{
    Label4->hide();
    // A null image, as `showDemo` passes, hides the scroll area and leaves only the summary.
    scroller_->setVisible(!picture.isNull());
    if (!picture.isNull()) {
        view_->setPixmap(QPixmap::fromImage(picture));
        // Resizing the label to its pixmap lets the scroll area scroll over the whole picture.
        view_->adjustSize();
    }
    summary_->setText(summary);
    summary_->show();
}

void ChunkPage::showFont(const FontSheet& font)
{
    // A palette with only index 0 (dark paper) and index 15 (white ink) set, for drawing the glyph
    // sheet.
    Palette inkOnPaper;
    inkOnPaper.set(0, {24, 24, 32});
    inkOnPaper.set(15, {255, 255, 255});
    const QImage glyphs = toQImage(font.sheet, inkOnPaper);
    // The largest whole zoom that fits within 320 pixels minus the margin. For example, a
    // 128-pixel sheet gives 296 / 128 = 2. Sheets wider than 296 pixels stay at 1, and a zero
    // width cannot divide by zero.
    const int zoom = std::max(1, (viewWidth - codeMargin) / std::max(1, glyphs.width()));
    QImage sheet(codeMargin + glyphs.width() * zoom, codeMargin + glyphs.height() * zoom, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    painter.drawImage(QRect(codeMargin, codeMargin, glyphs.width() * zoom, glyphs.height() * zoom), glyphs);
    QFont small = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    small.setPixelSize(9);
    painter.setFont(small);
    painter.setPen(Qt::black);
    // Column codes above, row codes (the code of the row's first character) to the left.
    for (int i = 0; i < 16; ++i) {
        painter.drawText(QRect(codeMargin + i * font.cellWidth * zoom, 0, font.cellWidth * zoom, codeMargin),
                         Qt::AlignCenter, QString::number(i, 16).toUpper());
        painter.drawText(QRect(0, codeMargin + i * font.cellHeight * zoom, codeMargin - 2, font.cellHeight * zoom),
                         Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(i * 16, 16).toUpper().rightJustified(2, '0'));
    }
    painter.end();
    showView(sheet, QString("Font, %1 pixels high: character code (hexadecimal) = row + column").arg(font.glyphHeight));
}

void ChunkPage::showEndScreen(const std::vector<TextCell>& cells)
{
    // One 8 by 16 pixel cell per character, so an 80 by 25 screen gives 640 by 400 pixels.
    QImage screen(textScreenColumns * cellWidth, textScreenRows * cellHeight, QImage::Format_RGB32);
    QPainter painter(&screen);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // A 14-pixel font leaves a little room inside the 16-pixel cell.
    font.setPixelSize(cellHeight - 2);
    font.setStretch(QFont::Condensed);
    painter.setFont(font);
    for (int row = 0; row < textScreenRows; ++row) {
        for (int column = 0; column < textScreenColumns; ++column) {
            // Cells are read row by row; `cells` must hold at least columns times rows entries.
            const TextCell& cell = cells[static_cast<std::size_t>(row * textScreenColumns + column)];
            const QRect box(column * cellWidth, row * cellHeight, cellWidth, cellHeight);
            painter.fillRect(box, qColour(textColour(cell.paper)));
            painter.setPen(qColour(textColour(cell.ink)));
            painter.drawText(box, Qt::AlignCenter, QString(QChar(cp437Glyph(cell.character))));
        }
    }
    painter.end();
    showView(screen, "End screen, 80 x 25 characters");
}

void ChunkPage::showDemo(const std::string& summary)
{
    showView({}, QString::fromStdString(summary));
}

QString ChunkPage::summaryText() const
{
    // `isVisibleTo(this)` reports what the page shows even while the page itself is hidden.
    return summary_->isVisibleTo(this) ? summary_->text() : QString();
}

bool ChunkPage::showsPicture() const
{
    return scroller_->isVisibleTo(this);
}

} // namespace wolf::graph
