#pragma once

#include <QListWidget>

#include <string>
#include <vector>

namespace wolf {

// A list of fixed-width text lines in the system's fixed-pitch font, so that
// right-aligned numbers line up.
class FixedPitchList : public QListWidget {
    Q_OBJECT
public:
    explicit FixedPitchList(QWidget* parent = nullptr);

    // Replaces the lines, keeping the top line and the selection where they
    // still exist.
    void setLines(const std::vector<std::string>& lines);
    std::vector<std::string> lines() const;
    // The selected line, −1 when none is (a Ctrl+click deselects the
    // current line without moving it).
    int selectedRow() const;
};

} // namespace wolf
