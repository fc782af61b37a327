#pragma once

#include "grapheditor/codec/huffmandecoder.h"
#include "grapheditor/codec/huffmantree.h"

#include "common/bytes.h"

#include <algorithm>
#include <iterator>
#include <list>
#include <memory>
#include <utility>

namespace wolf::fuzz {

// The decoders of the dictionaries seen last. Building a decoder's tables
// costs far more than decoding a chunk, and most inputs keep the dictionary
// of an input shortly before them (libFuzzer mutates corpus entries in
// turn), so a target keeps a few of these across its inputs.
class DecoderCache {
public:
    const graph::HuffmanDecoder& decoderFor(const Bytes& dictionary, const graph::HuffmanTree& tree)
    {
        const auto found = std::find_if(decoders_.begin(), decoders_.end(),
                                        [&](const Entry& entry) { return entry.first == dictionary; });
        if (found != decoders_.end()) {
            decoders_.splice(decoders_.begin(), decoders_, found);
        } else if (decoders_.size() < capacity) {
            decoders_.emplace_front(dictionary, std::make_unique<graph::HuffmanDecoder>(tree));
        } else {
            // The oldest decoder's tables take the new dictionary: allocating
            // fresh ones costs the sanitizer's allocator more than filling them.
            decoders_.splice(decoders_.begin(), decoders_, std::prev(decoders_.end()));
            decoders_.front().first = dictionary;
            decoders_.front().second->rebuild(tree);
        }
        return *decoders_.front().second;
    }

private:
    using Entry = std::pair<Bytes, std::unique_ptr<graph::HuffmanDecoder>>;
    static constexpr std::size_t capacity = 16;
    std::list<Entry> decoders_; // the latest used first
};

} // namespace wolf::fuzz
