#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wolf::maps {

// Which line of a code a lookup wants. `Any` prefers a saved-object line over
// an object line over a solid line.
enum class LineKind { Any, Solid, Object, Saved };

// The lines of a definitions file as the editor holds them (line 0 is the
// header; object codes + 256) and the tables derived from them. Every change
// of the lines rebuilds the tables.
class Definitions {
public:
    static constexpr int codeCount = 65536;
    static constexpr int firstFloorSymbol = 106;
    static constexpr int lastFloorSymbol = 143;
    static constexpr int specialObjectSymbol = 256;

    Definitions();
    explicit Definitions(std::vector<std::string> lines);

    const std::vector<std::string>& lines() const { return lines_; }
    int lineCount() const { return static_cast<int>(lines_.size()); }
    const std::string& line(int index) const { return lines_.at(static_cast<std::size_t>(index)); }
    const std::string& header() const { return lines_.front(); }

    void setLines(std::vector<std::string> lines);
    void setLine(int index, std::string text);

    // The line number of a code, 0 when there is none (and for code 0), -1
    // when the table points past the last line. While a saved game is shown
    // an object lookup is a saved-object lookup.
    int lineOf(int code, LineKind kind, bool savedGame = false) const;

    // Columns 8 to 48 of the code's line; empty when there is none.
    std::string description(int code, LineKind kind, bool savedGame = false) const
    {
        return std::string(descriptionView(code, kind, savedGame));
    }
    // The same, as it stands in the line: valid while the lines are unchanged.
    std::string_view descriptionView(int code, LineKind kind, bool savedGame = false) const;

    bool isFloorCode(int code) const;
    int firstFloorCode() const { return firstFloorCode_; }
    // The plane value of the object with symbol 256 (the "null" object).
    int specialObject() const { return specialObject_; }

    // Header numbers.
    int wallImagesStart() const { return wallImagesStart_; }
    int structuresStart() const { return structuresStart_; }
    int structuresEnd() const { return structuresEnd_; } // one past the last
    bool structuresDefined() const { return structuresStart_ < structuresEnd_; }
    // The 3D view colours `flr` (header columns 36-39) and `cei` (40-43);
    // 256 means no colour of its own. The header stores 0 and 256 swapped,
    // so a header without colours reads as no colours.
    int floorColour() const { return floorColour_; }
    int ceilingColour() const { return ceilingColour_; }

    // Writes the 3D view colours into header columns 36-43 as
    // cei' + flr' x 10000, where 0 is stored as 256 and 256 as 0.
    void setViewColours(int floor, int ceiling);

    bool spear() const { return spear_; }
    bool singleWallImages() const { return singleWallImages_; }
    bool newSymbols() const { return newSymbols_; }

private:
    void rebuild();
    int& slot(int code, char kind);

    std::vector<std::string> lines_;
    // Line numbers per code for the kinds blank, "_" and "*".
    std::vector<int> solidLines_, objectLines_, savedLines_;
    std::vector<bool> floorCodes_;
    int firstFloorCode_ = firstFloorSymbol;
    int specialObject_ = 0;
    int wallImagesStart_ = 0;
    int structuresStart_ = 0;
    int structuresEnd_ = 0;
    int floorColour_ = 256;
    int ceilingColour_ = 256;
    bool spear_ = false;
    bool singleWallImages_ = false;
    bool newSymbols_ = false;
};

} // namespace wolf::maps
