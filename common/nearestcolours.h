#pragma once

#include "palette.h"

#include <unordered_map>

namespace wolf {

// The nearest entries of one palette for the colours of a picture: pictures
// repeat few colours, so each is matched once.
class NearestColours {
public:
    explicit NearestColours(const Palette& palette)
        : palette_(palette)
    {
    }

    NearestColour operator()(Rgb colour)
    {
        auto found = matched_.find(toColorValue(colour));
        if (found == matched_.end()) {
            found = matched_.emplace(toColorValue(colour), palette_.nearest(colour)).first;
        }
        return found->second;
    }

private:
    const Palette& palette_;
    std::unordered_map<ColorValue, NearestColour> matched_;
};

} // namespace wolf
