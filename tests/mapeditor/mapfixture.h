#pragma once

#include "mapeditor/mapfile/mapkinds.h"
#include "mapeditor/mapfile/mapquestions.h"

#include "common/bytes.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace wolf::test {

using maps::Layout;
using maps::MapQuestions;

// One level of a hand-built map file.
struct FixtureLevel {
    int width = 64;
    int height = 64;
    int planes = 3;
    std::string name;
    std::function<std::uint16_t(int plane, int x, int y)> code;
};

// Rooms of walls around floor codes, a few objects, and (plane 2) floor codes,
// varying with `seed`; codes stay below 0xA7 so nothing looks compressed.
FixtureLevel roomsLevel(const std::string& name, int seed, int width = 64, int height = 64, int planes = 3);

// An uncompressed map file of the layout (signature "TESTMAPS") and the
// header offsets of its levels.
struct FixtureMap {
    Bytes map;
    std::vector<std::int32_t> headerOffsets;
    Bytes maphead() const;
};
FixtureMap uncompressedMap(Layout layout, const std::vector<FixtureLevel>& levels);

// Answers the map file questions from a script; every text must match the
// next step exactly, and every step must be used.
class ScriptedQuestions final : public MapQuestions {
public:
    enum class Kind { Confirm, AskInformation, Inform, Error };
    ~ScriptedQuestions() override;
    ScriptedQuestions& expect(Kind kind, const std::string& text, bool yes = true);

    bool confirm(const std::string& text) override { return next(Kind::Confirm, text); }
    bool askInformation(const std::string& text) override { return next(Kind::AskInformation, text); }
    void inform(const std::string& text) override { next(Kind::Inform, text); }
    void error(const std::string& text) override { next(Kind::Error, text); }

private:
    struct Step {
        Kind kind;
        std::string text;
        bool yes;
    };
    bool next(Kind kind, const std::string& text);
    std::deque<Step> steps_;
};

} // namespace wolf::test
