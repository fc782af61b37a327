#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace wolf::maps {

struct CarmackMatch {
    std::size_t length = 0;
    std::size_t from = 0;
};

// The exact Carmack match search in O(n log n) for any data. A suffix
// array with capped longest-common-prefix values answers "how long do the
// words at j and at pos agree" in constant time. Sources less than 256 words
// back (where the distance limits the length) are walked through a chain of
// earlier equal words; farther sources are kept in a tree over suffix-array
// ranks, whose nearest neighbours of pos's rank give the longest match and
// whose range maximum gives the latest start of that length.
class SuffixMatcher {
public:
    using Match = CarmackMatch;

    // Sources start at `firstSource` or later.
    SuffixMatcher(std::span<const std::uint16_t> words, std::size_t firstSource);

    // The best match for `pos`; calls must come with rising positions.
    Match longestAt(std::size_t pos);

private:
    static constexpr std::size_t nearReach = 255;
    static constexpr std::uint8_t cap = 255;

    void buildSuffixArray(); // and previousEqual_, from its first sort
    void buildCommonPrefixes();
    std::uint8_t commonPrefix(std::size_t a, std::size_t b) const;
    std::uint8_t minOverRanks(std::size_t lo, std::size_t hi) const;
    Match nearMatch(std::size_t pos, std::size_t limit) const;
    Match farMatch(std::size_t pos, std::size_t limit) const;

    // Far sources, in a max tree over ranks (−1 = not yet a source).
    void insertFar(std::size_t j);
    long long maxStartIn(std::size_t lo, std::size_t hi) const;
    long long rankBefore(std::size_t rank) const;
    long long rankAfter(std::size_t rank) const;

    std::span<const std::uint16_t> words_;
    std::size_t firstSource_;
    std::vector<std::uint32_t> suffixes_;
    std::vector<std::uint32_t> rank_;
    std::vector<std::vector<std::uint8_t>> prefixTable_; // sparse table, level k spans 2^k
    std::vector<long long> previousEqual_;
    std::vector<long long> tree_;
    std::size_t leaves_ = 1;
    std::size_t farInserted_ = 0;
};

} // namespace wolf::maps
