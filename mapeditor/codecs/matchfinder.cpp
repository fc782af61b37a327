#include "matchfinder.h"

#include <algorithm>
#include <bit>

namespace wolf::maps {

MatchFinder::MatchFinder(std::span<const std::uint16_t> words, std::size_t firstSource)
    : words_(words)
    , firstSource_(firstSource)
    , previous2_(chainOf(2))
    , previous3_(chainOf(3))
    , previous4_(chainOf(4))
{
}

MatchFinder::~MatchFinder() = default;

// Links each position to the latest earlier one that starts with the same
// `gram` words, through an open-addressing table of positions.
std::vector<std::int32_t> MatchFinder::chainOf(std::size_t gram) const
{
    const std::size_t n = words_.size();
    std::vector<std::int32_t> previous(n, -1);
    if (n < gram) {
        return previous;
    }
    const std::size_t size = std::bit_ceil(2 * n);
    const int shift = 64 - std::countr_zero(size);
    std::vector<std::int32_t> table(size, -1);
    const std::uint16_t* w = words_.data();
    for (std::size_t i = 0; i + gram <= n; ++i) {
        std::uint64_t key = 0;
        for (std::size_t k = 0; k < gram; ++k) {
            key = key << 16 | w[i + k];
        }
        std::size_t slot = static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> shift);
        while (table[slot] >= 0 && !std::equal(w + i, w + i + gram, w + table[slot])) {
            slot = (slot + 1) & (size - 1);
        }
        previous[i] = table[slot];
        table[slot] = static_cast<std::int32_t>(i);
    }
    return previous;
}

// The longest match among sources that share at least 4 words with pos;
// `exhausted` tells whether the whole chain was walked within the budget.
CarmackMatch MatchFinder::longestFromChain(std::size_t pos, std::size_t limit, bool& exhausted) const
{
    CarmackMatch best;
    std::size_t walked = 0;
    exhausted = true;
    for (std::int32_t j = previous4_[pos]; j >= 0 && static_cast<std::size_t>(j) >= firstSource_;
         j = previous4_[static_cast<std::size_t>(j)]) {
        if (++walked > walkBudget) {
            exhausted = false;
            return best;
        }
        const auto from = static_cast<std::size_t>(j);
        const std::size_t cap = std::min(pos - from, limit);
        // Equal lengths keep the later source, so only a longer match counts.
        if (cap <= best.length || words_[from + best.length] != words_[pos + best.length]) {
            continue;
        }
        std::size_t length = 0;
        while (length < cap && words_[from + length] == words_[pos + length]) {
            ++length;
        }
        if (length > best.length) {
            best = {length, from};
            if (length == limit) {
                break;
            }
        }
    }
    return best;
}

// The latest source at least `length` words back that starts with the same
// `length` words: a match of exactly that length.
CarmackMatch MatchFinder::latestInChain(const std::vector<std::int32_t>& chain, std::size_t pos,
                                        std::size_t length) const
{
    for (std::int32_t j = chain[pos]; j >= 0 && static_cast<std::size_t>(j) >= firstSource_;
         j = chain[static_cast<std::size_t>(j)]) {
        if (pos - static_cast<std::size_t>(j) >= length) {
            return {length, static_cast<std::size_t>(j)};
        }
    }
    return {};
}

CarmackMatch MatchFinder::longestAt(std::size_t pos)
{
    const std::size_t limit = std::min(maxLength, words_.size() - pos);
    if (limit >= 4) {
        bool exhausted = true;
        const CarmackMatch best = longestFromChain(pos, limit, exhausted);
        if (!exhausted) {
            if (!fallback_) {
                fallback_ = std::make_unique<SuffixMatcher>(words_, firstSource_);
            }
            return fallback_->longestAt(pos);
        }
        if (best.length >= 4) {
            return best;
        }
    }
    // No source reaches 4 words: the latest one of 3 words, else of 2, wins.
    if (limit >= 3) {
        if (const CarmackMatch three = latestInChain(previous3_, pos, 3); three.length > 0) {
            return three;
        }
    }
    if (limit >= 2) {
        return latestInChain(previous2_, pos, 2);
    }
    return {};
}

} // namespace wolf::maps
