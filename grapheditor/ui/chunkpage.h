#pragma once

#include "grapheditor/chunks/chunkviews.h"

#include <QWidget>

#include <string>
#include <vector>

class QLabel;
class QScrollArea;

namespace wolf::graph {

// The page "Font, Endscreen, Demo": a font as a sheet of its glyphs, an end
// screen as the text screen it is, a demo as a summary; for the chunks that
// still cannot be shown, the note.
class ChunkPage : public QWidget {
    Q_OBJECT
public:
    explicit ChunkPage(QWidget* parent = nullptr);

    void showNote();
    void showFont(const FontSheet& font);
    void showEndScreen(const std::vector<TextCell>& cells);
    void showDemo(const std::string& summary);

    QString summaryText() const;
    bool showsPicture() const;

private:
    void showView(const QImage& picture, const QString& summary);

    QLabel* Label4;
    QScrollArea* scroller_;
    QLabel* view_;
    QLabel* summary_;
};

} // namespace wolf::graph
