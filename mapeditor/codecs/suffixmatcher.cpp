/*
 * Finds, for each position in rising order, the longest earlier match of up to 255 words and its
 * latest source, in O(n log n) overall. The constructor builds a suffix array, its ranks and a
 * sparse table of capped common-prefix lengths, then an empty max tree over ranks. longestAt first
 * moves every source at least 256 words back into that tree, then compares a walk over nearby
 * equal words with a neighbour search in the tree. The tree only grows and insertions follow the
 * calls, so positions must never go backwards.
 */
#include "suffixmatcher.h"

#include <algorithm>
#include <bit>
#include <numeric>

namespace wolf::maps {

SuffixMatcher::SuffixMatcher(std::span<const std::uint16_t> words, std::size_t firstSource)
    : words_(words)
    , firstSource_(firstSource)
{
    const std::size_t n = words_.size();
    // With no words nothing is built and the tree stays empty.
    if (n == 0) {
        return;
    }
    buildSuffixArray();
    buildCommonPrefixes();
    // Leaves are padded to a power of two, so node i has children 2i and 2i+1 and the root is 1;
    // -1 marks ranks that are not yet a source.
    leaves_ = std::bit_ceil(n);
    tree_.assign(2 * leaves_, -1);
}

// Prefix doubling with counting sorts: O(n log n).
void SuffixMatcher::buildSuffixArray()
{
    const std::size_t n = words_.size();
    suffixes_.resize(n);
    rank_.resize(n);
    std::iota(suffixes_.begin(), suffixes_.end(), 0u);
    std::stable_sort(suffixes_.begin(), suffixes_.end(),
                     [&](std::uint32_t a, std::uint32_t b) { return words_[a] < words_[b]; });
    // Sorted by first word and then by position: each position's latest
    // earlier equal word is the one just before it.
    previousEqual_.assign(n, -1);
    for (std::size_t i = 1; i < n; ++i) {
        if (words_[suffixes_[i]] == words_[suffixes_[i - 1]]) {
            previousEqual_[suffixes_[i]] = suffixes_[i - 1];
        }
    }
    rank_[suffixes_[0]] = 0;
    for (std::size_t i = 1; i < n; ++i) {
        rank_[suffixes_[i]] = rank_[suffixes_[i - 1]] + (words_[suffixes_[i]] != words_[suffixes_[i - 1]] ? 1 : 0);
    }
    std::vector<std::uint32_t> order(n);
    std::vector<std::uint32_t> nextRank(n);
    std::vector<std::uint32_t> counts;
    // Each pass sorts by the rank of the first k words, then of the next k, doubling the sorted
    // prefix until every rank differs. For words 5 5 5 the ranks start all 0; k = 1 gives order 2
    // 0 1 with ranks 0 1 1, and k = 2 gives order 2 1 0, all distinct.
    for (std::size_t k = 1; rank_[suffixes_[n - 1]] < n - 1; k *= 2) {
        std::size_t p = 0;
        // Order by second key: suffixes too short to have one come first (so a suffix sorts before
        // a longer one it begins), then the others in current order, shifted back by k.
        for (std::size_t i = n > k ? n - k : 0; i < n; ++i) {
            order[p++] = static_cast<std::uint32_t>(i);
        }
        for (std::uint32_t s : suffixes_) {
            if (s >= k) {
                order[p++] = static_cast<std::uint32_t>(s - k);
            }
        }
        counts.assign(rank_[suffixes_[n - 1]] + 1, 0);
        for (std::size_t i = 0; i < n; ++i) {
            ++counts[rank_[i]];
        }
        std::partial_sum(counts.begin(), counts.end(), counts.begin());
        // The counting sort by first key walks backwards, so it is stable and keeps the second-key
        // order among equal first keys.
        for (std::size_t i = n; i-- > 0;) {
            suffixes_[--counts[rank_[order[i]]]] = order[i];
        }
        const auto second = [&](std::uint32_t s) -> long long {
            return s + k < n ? static_cast<long long>(rank_[s + k]) : -1;
        };
        nextRank[suffixes_[0]] = 0;
        for (std::size_t i = 1; i < n; ++i) {
            const std::uint32_t a = suffixes_[i - 1];
            const std::uint32_t b = suffixes_[i];
            const bool same = rank_[a] == rank_[b] && second(a) == second(b);
            nextRank[b] = nextRank[a] + (same ? 0 : 1);
        }
        rank_.swap(nextRank);
    }
}

// Kasai's algorithm; values are capped, as no match is longer than 255 words.
void SuffixMatcher::buildCommonPrefixes()
{
    const std::size_t n = words_.size();
    std::vector<std::uint8_t> level(n, 0);
    std::size_t h = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (rank_[i] == 0) {
            h = 0;
            continue;
        }
        // j is the suffix ranked just before i; h carries over from the previous position less
        // one, which keeps the whole scan linear.
        const std::size_t j = suffixes_[rank_[i] - 1];
        while (i + h < n && j + h < n && words_[i + h] == words_[j + h]) {
            ++h;
        }
        // level[r] is the common prefix of the suffixes at ranks r-1 and r; level[0] stays 0.
        level[rank_[i]] = static_cast<std::uint8_t>(std::min<std::size_t>(h, cap));
        if (h > 0) {
            --h;
        }
    }
    prefixTable_.push_back(std::move(level));
    // Level k holds, for each rank i, the minimum of level over ranks i to i+2^k-1.
    for (std::size_t span = 2; span <= n; span *= 2) {
        const auto& below = prefixTable_.back();
        std::vector<std::uint8_t> above(n - span + 1);
        for (std::size_t i = 0; i + span <= n; ++i) {
            above[i] = std::min(below[i], below[i + span / 2]);
        }
        prefixTable_.push_back(std::move(above));
    }
}

std::uint8_t SuffixMatcher::minOverRanks(std::size_t lo, std::size_t hi) const
{
    // Two overlapping blocks of 2^k ranks cover lo to hi inclusive, so lo must not exceed hi. For
    // lo 3, hi 9: k = 2, blocks 3–6 and 6–9.
    const std::size_t k = static_cast<std::size_t>(std::bit_width(hi - lo + 1)) - 1;
    return std::min(prefixTable_[k][lo], prefixTable_[k][hi + 1 - (std::size_t{1} << k)]);
}

std::uint8_t SuffixMatcher::commonPrefix(std::size_t a, std::size_t b) const
{
    // The common prefix of two different suffixes is the minimum of the adjacent values after the
    // lower rank up to the higher; a and b must differ.
    const auto [lo, hi] = std::minmax(rank_[a], rank_[b]);
    return minOverRanks(lo + 1, hi);
}

SuffixMatcher::Match SuffixMatcher::nearMatch(std::size_t pos, std::size_t limit) const
{
    Match best;
    // Only sources within 255 words back are walked, newest first, so the chain has at most 255
    // steps; the length is also held to the distance pos - from. Only a strictly longer length
    // replaces, so ties keep the later source.
    const std::size_t lowest = std::max(firstSource_, pos >= nearReach ? pos - nearReach : 0);
    for (long long j = previousEqual_[pos]; j >= 0 && static_cast<std::size_t>(j) >= lowest;
         j = previousEqual_[static_cast<std::size_t>(j)]) {
        const std::size_t from = static_cast<std::size_t>(j);
        const std::size_t length = std::min({std::size_t{commonPrefix(from, pos)}, pos - from, limit});
        if (length > best.length) {
            best = {length, from};
            if (length == limit) {
                break;
            }
        }
    }
    return best;
}

SuffixMatcher::Match SuffixMatcher::farMatch(std::size_t pos, std::size_t limit) const
{
    // Among far sources, the one sharing most words with pos is the nearest inserted rank on
    // either side of r, since common prefixes only shrink further away in rank order.
    const std::size_t r = rank_[pos];
    std::size_t longest = 0;
    if (const long long before = rankBefore(r); before >= 0) {
        longest = std::max<std::size_t>(longest, minOverRanks(static_cast<std::size_t>(before) + 1, r));
    }
    if (const long long after = rankAfter(r); after >= 0) {
        longest = std::max<std::size_t>(longest, minOverRanks(r + 1, static_cast<std::size_t>(after)));
    }
    longest = std::min(longest, limit);
    if (longest == 0) {
        return {};
    }
    // Every rank that shares at least `longest` words with pos lies in one
    // interval around r; the latest source in it wins.
    std::size_t lo = 0;
    std::size_t hi = r;
    // The minimum only falls as mid moves away from r, so the test is monotone; this finds the
    // lowest rank still sharing `longest` words.
    while (lo < hi) {
        const std::size_t mid = (lo + hi) / 2;
        if (minOverRanks(mid + 1, r) >= longest) {
            hi = mid;
        } else {
            lo = mid + 1;
        }
    }
    const std::size_t first = lo;
    lo = r;
    hi = words_.size() - 1;
    // The same search for the highest such rank above r.
    while (lo < hi) {
        const std::size_t mid = (lo + hi + 1) / 2;
        if (minOverRanks(r + 1, mid) >= longest) {
            lo = mid;
        } else {
            hi = mid - 1;
        }
    }
    // Every far source lies more than 255 words back, so its distance never limits the length; the
    // tree's maximum over the interval is the latest one.
    return {longest, static_cast<std::size_t>(maxStartIn(first, lo))};
}

SuffixMatcher::Match SuffixMatcher::longestAt(std::size_t pos)
{
    // For 10 words and pos 7 the limit is 3.
    const std::size_t limit = std::min<std::size_t>(cap, words_.size() - pos);
    // Each position at least 256 words back, from firstSource on, enters the tree exactly once.
    // Near sources are all later than far ones, so on equal length the near match is returned.
    for (; farInserted_ + nearReach < pos; ++farInserted_) {
        if (farInserted_ >= firstSource_) {
            insertFar(farInserted_);
        }
    }
    const Match near = nearMatch(pos, limit);
    const Match far = farMatch(pos, limit);
    return far.length > near.length ? far : near;
}

void SuffixMatcher::insertFar(std::size_t j)
{
    std::size_t i = leaves_ + rank_[j];
    // Parents hold the larger position, so a node of 0 or more means some rank below it is a
    // source, and its value is the latest one.
    tree_[i] = static_cast<long long>(j);
    for (i /= 2; i >= 1; i /= 2) {
        tree_[i] = std::max(tree_[2 * i], tree_[2 * i + 1]);
    }
}

long long SuffixMatcher::maxStartIn(std::size_t lo, std::size_t hi) const
{
    long long best = -1;
    // Half-open walk up the tree over ranks lo to hi; -1 when none of them is a source yet.
    for (std::size_t l = lo + leaves_, h = hi + leaves_ + 1; l < h; l /= 2, h /= 2) {
        if (l & 1) {
            best = std::max(best, tree_[l++]);
        }
        if (h & 1) {
            best = std::max(best, tree_[--h]);
        }
    }
    return best;
}

long long SuffixMatcher::rankBefore(std::size_t rank) const
{
    // Climbs until the node is a right child whose left sibling holds a source, then descends
    // preferring right children, reaching the highest source rank below `rank`; -1 when none.
    for (std::size_t i = leaves_ + rank; i > 1; i /= 2) {
        if ((i & 1) != 0 && tree_[i - 1] >= 0) {
            std::size_t node = i - 1;
            while (node < leaves_) {
                node = tree_[2 * node + 1] >= 0 ? 2 * node + 1 : 2 * node;
            }
            return static_cast<long long>(node - leaves_);
        }
    }
    return -1;
}

long long SuffixMatcher::rankAfter(std::size_t rank) const
{
    // The mirror: a left child whose right sibling holds a source, descending to the left.
    for (std::size_t i = leaves_ + rank; i > 1; i /= 2) {
        if ((i & 1) == 0 && tree_[i + 1] >= 0) {
            std::size_t node = i + 1;
            while (node < leaves_) {
                node = tree_[2 * node] >= 0 ? 2 * node : 2 * node + 1;
            }
            return static_cast<long long>(node - leaves_);
        }
    }
    return -1;
}

} // namespace wolf::maps
