#pragma once

#include "grapheditor/codec/huffmandecoder.h"
#include "grapheditor/codec/huffmantree.h"

#include "common/bytes.h"

#include <memory>

namespace wolf::fuzz {

// The decoder of the last dictionary seen. Building a decoder's tables costs
// far more than decoding a chunk, and most inputs keep the dictionary of the
// input before them, so a target keeps one of these across its inputs.
class DecoderCache {
public:
    const graph::HuffmanDecoder& decoderFor(const Bytes& dictionary, const graph::HuffmanTree& tree)
    {
        if (!decoder_ || dictionary != dictionary_) {
            decoder_ = std::make_unique<graph::HuffmanDecoder>(tree);
            dictionary_ = dictionary;
        }
        return *decoder_;
    }

private:
    Bytes dictionary_;
    std::unique_ptr<graph::HuffmanDecoder> decoder_;
};

} // namespace wolf::fuzz
