/*
 * Expands stored map planes step by step as the game does, turning each way the game would misread
 * them into a fault sentence. Input walks the stored bytes and reports running out as an empty
 * optional. carmackExpand builds words from literals and near or far back-references, and
 * rlewExpand turns tag, count and value triples into runs until the plane is full.
 * expandGamemapsPlane chains both passes, while expandMaptempPlane runs only the RLEW pass. A
 * fault stops expansion at once: a Carmack fault returns no words, an RLEW fault the words made so
 * far.
 */
#include "planeexpansion.h"

#include <optional>

namespace wolf::check {

namespace {

// High bytes that mark a Carmack near or far pointer; the low byte of the same word is the copy
// count.
constexpr std::uint8_t nearTag = 0xA7;
constexpr std::uint8_t farTag = 0xA8;

// Reads the stored bytes in order, as the game's input pointer walks them.
class Input {
public:
    explicit Input(std::span<const std::uint8_t> bytes, std::size_t start = 0)
        : bytes_(bytes)
        , pos_(start)
    {
    }

    std::optional<std::uint8_t> byte()
    {
        if (pos_ >= bytes_.size()) {
            return std::nullopt;
        }
        return bytes_[pos_++];
    }
    // A read with fewer than two bytes left moves to the end, so every later byte or word read
    // fails too.
    std::optional<std::uint16_t> word()
    {
        if (pos_ + 2 > bytes_.size()) {
            pos_ = bytes_.size();
            return std::nullopt;
        }
        const auto value = static_cast<std::uint16_t>(bytes_[pos_] | bytes_[pos_ + 1] << 8);
        pos_ += 2;
        return value;
    }
    std::size_t position() const { return pos_; }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t pos_;
};

std::string text(std::size_t value)
{
    return std::to_string(value);
}

// The game's Carmack expander: `byteCount / 2` words from the input. Near
// pointers copy from `distance` words back, far pointers from a word offset
// into the output; copies run word by word, so they may repeat their own
// output. Returns the fault, or nothing.
std::optional<std::string> carmackExpand(Input& input, std::size_t byteCount, std::vector<std::uint16_t>& out)
{
    // An odd byte count loses its last byte: 7 gives 3 words.
    std::size_t left = byteCount / 2;
    out.reserve(left);
    const std::string runsOut = "the Carmack pass runs past the end of the stored plane";
    while (left > 0) {
        const std::size_t at = input.position();
        const auto word = input.word();
        if (!word) {
            return runsOut;
        }
        const auto high = static_cast<std::uint8_t>(*word >> 8);
        const std::size_t count = *word & 0xFF;
        // A tag with count 0 escapes a literal word whose high byte is a tag, and the next byte
        // supplies its low byte. So the stored bytes 00 A7 12 give the word 0xA712.
        if ((high == nearTag || high == farTag) && count == 0) {
            const auto low = input.byte();
            if (!low) {
                return runsOut;
            }
            out.push_back(static_cast<std::uint16_t>(*word | *low));
            --left;
            continue;
        }
        if (high != nearTag && high != farTag) {
            out.push_back(*word);
            --left;
            continue;
        }
        // `from` is a word index into `out`, and both pointer kinds require it to lie inside the
        // output made so far.
        std::size_t from = 0;
        if (high == nearTag) {
            const auto distance = input.byte();
            if (!distance) {
                return runsOut;
            }
            if (*distance == 0 || *distance > out.size()) {
                return "a near pointer at byte " + text(at) + " reaches " + text(*distance)
                       + " words back, outside the " + text(out.size()) + " words expanded so far";
            }
            // Example: with 10 words out and distance 3, from is 7.
            from = out.size() - *distance;
        } else {
            const auto offset = input.word();
            if (!offset) {
                return runsOut;
            }
            from = *offset;
            if (from >= out.size()) {
                return "a far pointer at byte " + text(at) + " copies from word " + text(from) + ", outside the "
                       + text(out.size()) + " words expanded so far";
            }
        }
        // A copy may not outrun the words still owed, which keeps the output at exactly byteCount
        // / 2 words.
        if (count > left) {
            return "the Carmack pass copies past the " + text(byteCount) + " bytes its length word gives";
        }
        // Each word is indexed anew, so a copy reaching its own end repeats fresh output. From 7
        // with count 5 at size 10 copies words 7, 8 and 9, then the just-written 10 and 11.
        for (std::size_t i = 0; i < count; ++i) {
            out.push_back(out[from + i]);
        }
        left -= count;
    }
    return std::nullopt;
}

// The game's RLEW expander: fills exactly `planeWords` words; a run that
// crosses the end writes past the plane.
PlaneExpansion rlewExpand(std::span<const std::uint16_t> source, std::uint16_t tag, std::size_t planeWords)
{
    PlaneExpansion result;
    result.words.reserve(planeWords);
    std::size_t pos = 0;
    const auto runsOut = [&] {
        result.fault = "the RLEW pass runs out of data after " + text(result.words.size()) + " of the "
                       + text(planeWords) + " words the level needs";
    };
    while (result.words.size() < planeWords) {
        if (pos >= source.size()) {
            runsOut();
            return result;
        }
        // Words other than the tag are copied as they are; a tag is followed by a count and the
        // word to repeat.
        const std::uint16_t value = source[pos++];
        if (value != tag) {
            result.words.push_back(value);
            continue;
        }
        if (pos + 2 > source.size()) {
            runsOut();
            return result;
        }
        const std::size_t count = source[pos];
        const std::uint16_t repeated = source[pos + 1];
        pos += 2;
        // Example: 4090 words made and a run of 10 into a 4096-word plane gives a fault of 6 words
        // past the end, and the run is not written.
        if (result.words.size() + count > planeWords) {
            result.fault = "the RLEW pass writes " + text(result.words.size() + count - planeWords) + " words past the "
                           + text(planeWords) + " words the level holds";
            return result;
        }
        result.words.insert(result.words.end(), count, repeated);
    }
    return result;
}

// Reads whole words until the input ends; a trailing odd byte is dropped.
std::vector<std::uint16_t> wordsOf(Input& input)
{
    std::vector<std::uint16_t> words;
    while (const auto word = input.word()) {
        words.push_back(*word);
    }
    return words;
}

} // namespace

PlaneExpansion expandGamemapsPlane(std::span<const std::uint8_t> stored, std::uint16_t rlewTag, std::size_t planeWords)
{
    Input input(stored);
    const auto byteCount = input.word();
    if (!byteCount) {
        return {{}, "the stored plane has no length word"};
    }
    std::vector<std::uint16_t> carmack;
    if (const auto fault = carmackExpand(input, *byteCount, carmack)) {
        return {{}, *fault};
    }
    if (carmack.empty()) {
        return {{}, "the Carmack pass gives no RLEW length word"};
    }
    // The RLEW pass stops on planeWords, not on the skipped length word.
    return rlewExpand(std::span(carmack).subspan(1), rlewTag, planeWords);
}

PlaneExpansion expandMaptempPlane(std::span<const std::uint8_t> stored, std::uint16_t rlewTag, std::size_t planeWords)
{
    // Starts after the 2-byte stored length, which the RLEW pass does not use.
    Input input(stored, 2);
    const std::vector<std::uint16_t> words = wordsOf(input);
    if (stored.size() < 2) {
        return {{}, "the stored plane has no length word"};
    }
    return rlewExpand(words, rlewTag, planeWords);
}

} // namespace wolf::check
