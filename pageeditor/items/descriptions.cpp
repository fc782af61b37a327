/*
 * Holds the lines of a descriptions text file and relates them to page-file pointers. read decodes
 * UTF-8 into single-byte lines and write encodes them back. markers finds the D, O and S section
 * lines, and map walks the wall and door lines in pairs and the sprite lines singly to give each
 * pointer a line. The editing calls rewrite, insert, delete or re-mark lines in place;
 * restoreUndoCopy returns whatever takeUndoCopy last saved.
 */
#include "descriptions.h"

#include "common/error.h"
#include "common/files.h"
#include "common/latin1.h"
#include "common/numbertext.h"

#include <algorithm>

namespace wolf::page {

namespace {

std::string columns(const std::string& line, std::size_t from, std::size_t count)
{
    // A line shorter than `from` yields an empty field instead of throwing, so short lines read as
    // blank fields.
    return from < line.size() ? line.substr(from, count) : std::string();
}

std::string trimRight(std::string text)
{
    // For an empty or all-space text, find_last_not_of gives npos and npos + 1 wraps to 0, so
    // everything is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

std::string padded(std::string text, std::size_t width)
{
    text.resize(width, ' ');
    return text;
}

} // namespace

std::string DescriptionLine::description(const std::string& line)
{
    return trimRight(columns(line, 0, 32));
}

std::string DescriptionLine::comment(const std::string& line)
{
    return trimRight(columns(line, 42, std::string::npos));
}

int DescriptionLine::count(const std::string& line)
{
    // Non-digit characters are skipped, so " 1x2" reads as 12, and a blank field reads 0, which is
    // returned as 1.
    const std::string field = columns(line, 31, 4);
    int value = 0;
    for (char c : field) {
        if (c >= '0' && c <= '9') {
            value = value * 10 + (c - '0');
        }
    }
    return value == 0 ? 1 : value;
}

char DescriptionLine::marker(const std::string& line)
{
    return line.size() > 35 ? line[35] : ' ';
}

int DescriptionLine::shownCount(const std::string& line, bool wallLine)
{
    const int value = count(line);
    // A wall line counts walls, and count 1 stands for one pair, so the panel shows 2.
    return wallLine && value == 1 ? 2 : value;
}

Descriptions::Descriptions(std::vector<std::string> lines)
    : lines_(std::move(lines))
{
}

Descriptions Descriptions::read(const std::filesystem::path& path)
{
    std::vector<std::string> lines = readLines(path);
    // The limit is checked on the raw line count, before any decoding.
    if (lines.size() > maxLines) {
        throw FileError(path, "the descriptions file has " + std::to_string(lines.size())
                                  + " lines; at most 8192 are "
                                    "supported");
    }
    for (std::string& line : lines) {
        line = utf8ToLatin1(line);
    }
    return Descriptions(std::move(lines));
}

void Descriptions::write(const std::filesystem::path& path) const
{
    std::vector<std::string> encoded;
    encoded.reserve(lines_.size());
    for (const std::string& line : lines_) {
        encoded.push_back(latin1ToUtf8(line));
    }
    writeLinesAtomic(path, encoded);
}

bool Descriptions::spear() const
{
    return std::any_of(lines_.begin(), lines_.end(), [](const std::string& line) { return line.starts_with("Spear"); });
}

DescriptionMarkers Descriptions::markers() const
{
    DescriptionMarkers found;
    // The searched field spans columns 32 – 36, so a letter in the count field matches too; when
    // several lines match, the last one wins.
    for (std::size_t j = 0; j < lines_.size(); ++j) {
        const std::string field = columns(lines_[j], 31, 5);
        const auto index = static_cast<int>(j);
        if (field.find('D') != std::string::npos) {
            found.doors = index;
        }
        if (field.find('O') != std::string::npos) {
            found.objects = index;
        }
        if (field.find('S') != std::string::npos) {
            found.sounds = index;
        }
    }
    return found;
}

DescriptionMap Descriptions::map(const PageFile& file) const
{
    DescriptionMap result;
    result.markers = markers();
    const DescriptionMarkers& m = result.markers;
    result.lineOfPointer.assign(static_cast<std::size_t>(file.pointerCount), 0);
    // Each door line stands for two images: a D line at 60 and an O line at 64 give 8.
    result.doorImages = 2 * (m.objects - m.doors);
    auto assign = [&](int pointer, int line, int limit) {
        if (pointer >= 0 && pointer < limit) {
            result.lineOfPointer[static_cast<std::size_t>(pointer)] = line;
        }
    };
    int pair = 0;
    for (int j = 0; j < m.objects && j < static_cast<int>(lines_.size()); ++j) {
        if (j == m.doors) {
            // At the first door line the pair numbering jumps so that the door images end at
            // firstSprite: firstSprite 106 with 8 door images restarts at pair 49, pointer 98.
            pair = (file.firstSprite - result.doorImages) / 2;
        }
        // The wall count is halved into pairs, at least one: counts 1 – 3 give 1 pair, 4 gives 2.
        const int pairs = std::max(1, DescriptionLine::count(lines_[static_cast<std::size_t>(j)]) / 2);
        for (int p = 2 * pair; p < 2 * (pair + pairs); ++p) {
            // The limit drops any pointer a wall line would assign at or beyond firstSprite, and
            // any negative one.
            assign(p, j, file.firstSprite);
        }
        pair += pairs;
        result.elements += pairs;
    }
    int pointer = file.firstSprite;
    // Sprite lines from O up to S take `count` pointers each in order from firstSprite, capped at
    // firstSound.
    for (int j = m.objects; j < m.sounds && j < static_cast<int>(lines_.size()); ++j) {
        const int sprites = std::max(1, DescriptionLine::count(lines_[static_cast<std::size_t>(j)]));
        for (int p = pointer; p < pointer + sprites; ++p) {
            assign(p, j, file.firstSound);
        }
        pointer += sprites;
        result.elements += sprites;
    }
    // Each line from the S line on counts as one sound element.
    result.elements += std::max(0, static_cast<int>(lines_.size()) - m.sounds);
    return result;
}

int Descriptions::lineOf(const ListItem& item, int listIndex, const DescriptionMap& map) const
{
    int line = 0;
    if (item.kind == ItemKind::Sound) {
        // Sound lines come from their offset to the S line, not from the pointer map.
        line = map.markers.sounds + item.number;
    } else {
        line = map.lineOfPointer[static_cast<std::size_t>(item.pointer)];
        if (line == 0 && listIndex > map.markers.objects) {
            return -1;
        }
    }
    return line < static_cast<int>(lines_.size()) ? line : -1;
}

std::string Descriptions::listLine(const ListItem& item, int listIndex, const DescriptionMap& map) const
{
    const int line = lineOf(item, listIndex, map);
    return item.text + "  " + (line < 0 ? std::string() : lines_[static_cast<std::size_t>(line)].substr(0, 32));
}

std::string Descriptions::summary(const DescriptionMap& map) const
{
    return std::to_string(lines_.size()) + " lines,  " + std::to_string(map.doorImages) + " Door lines ("
           + std::to_string(map.elements) + " elements)";
}

void Descriptions::useLine(int index, const std::string& description, int count, const std::string& comment)
{
    std::string& line = lines_[static_cast<std::size_t>(index)];
    // Wall lines count walls (2 per pair); a single pair needs no number.
    const bool wallLine = index < markers().objects;
    // The count field stays blank below 2 and, on wall lines, up to 2 (a single pair); otherwise
    // rightAlignedLast fills four columns.
    const std::string countField = count < 2 || (wallLine && count <= 2) ? "    " : rightAlignedLast(count, 4);
    // Columns 36 – 42 (marker and carried-over text) are taken from the old line; the description
    // is cut or padded to 31 columns.
    line = trimRight(padded(description, 31) + countField + padded(columns(line, 35, 7), 7) + comment);
}

void Descriptions::insertBelow(int index)
{
    // At maxLines the insertion is silently skipped.
    if (lines_.size() < maxLines) {
        lines_.insert(lines_.begin() + index + 1, newLineText);
    }
}

void Descriptions::insertAbove(int index)
{
    if (lines_.size() < maxLines) {
        lines_.insert(lines_.begin() + index, newLineText);
    }
}

bool Descriptions::deleteLine(int index, Prompts& prompts)
{
    // The question is asked once per object; a refusal leaves the flag unset, so the next delete
    // asks again.
    if (!deleteConfirmed_) {
        if (!prompts.ask(MessageKind::Confirmation, deleteLinesQuestion)) {
            return false;
        }
        deleteConfirmed_ = true;
    }
    const std::string& line = lines_[static_cast<std::size_t>(index)];
    // Any non-space in columns 36 – 42 blocks the deletion, which covers marker lines and lines
    // with carried-over text.
    if (trimRight(columns(line, 35, 7)) != "") {
        prompts.tell(MessageKind::Error, lineCannotBeDeletedMessage);
        return false;
    }
    lines_.erase(lines_.begin() + index);
    return true;
}

void Descriptions::setMarker(int index, char letter, bool selectedHadMarker)
{
    // The loop starts at 1, so the first line's column 36 is never cleared.
    for (std::size_t j = 1; j < lines_.size(); ++j) {
        if (lines_[j].size() > 35 && lines_[j][35] == letter) {
            lines_[j][35] = ' ';
        }
    }
    // When the selected line already had a marker, the call only clears the letter from the other
    // lines.
    if (!selectedHadMarker) {
        std::string& line = lines_[static_cast<std::size_t>(index)];
        if (line.size() < 36) {
            line.resize(36, ' ');
        }
        line[35] = letter;
    }
}

void Descriptions::restoreUndoCopy()
{
    lines_ = undoCopy_;
    // Trailing empty lines of the copy are dropped.
    while (!lines_.empty() && lines_.back().empty()) {
        lines_.pop_back();
    }
}

} // namespace wolf::page
