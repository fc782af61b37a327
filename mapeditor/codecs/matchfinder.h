#pragma once

#include "suffixmatcher.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace wolf::maps {

// Finds the Carmack compressor's matches: for a position, the longest earlier
// match (capped at 255 words, the distance and the words left; the latest
// source among equally long ones), without a quadratic search.
//
// Every source of a match of 4 or more words starts with the same 4 words, so
// a chain of earlier positions with equal 4-word prefixes holds them all;
// walking it from the latest finds the longest. Matches of exactly 3 or 2
// words need only the latest source far enough back, which the 3- and 2-word
// chains give directly. When the 4-word chain of a position is long, the
// suffix-array search answers instead, so no data makes the search quadratic.
class MatchFinder {
public:
    MatchFinder(std::span<const std::uint16_t> words, std::size_t firstSource);
    ~MatchFinder();

    // The best match for `pos`; calls must come with rising positions.
    CarmackMatch longestAt(std::size_t pos);

private:
    static constexpr std::size_t maxLength = 255;
    static constexpr std::size_t walkBudget = 512;

    std::vector<std::int32_t> chainOf(std::size_t gram) const;
    CarmackMatch longestFromChain(std::size_t pos, std::size_t limit, bool& exhausted) const;
    CarmackMatch latestInChain(const std::vector<std::int32_t>& chain, std::size_t pos, std::size_t length) const;

    std::span<const std::uint16_t> words_;
    std::size_t firstSource_;
    // For each position, the latest earlier position with the same 2, 3 or 4 words (−1: none).
    std::vector<std::int32_t> previous2_;
    std::vector<std::int32_t> previous3_;
    std::vector<std::int32_t> previous4_;
    std::unique_ptr<SuffixMatcher> fallback_;
};

} // namespace wolf::maps
