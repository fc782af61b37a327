#pragma once

#include "palette.h"

#include <unordered_map>

namespace wolf {

// The nearest entries of one palette for the colours of a picture: pictures
// repeat few colours, so each is matched once, and most pixels repeat the
// colour before them, which is answered without a lookup.
class NearestColours {
public:
    explicit NearestColours(const Palette& palette)
        : palette_(palette)
    {
    }

    NearestColour operator()(Rgb colour)
    {
        if (!matched_.empty() && colour == lastColour_) {
            return lastMatch_;
        }
        auto found = matched_.find(toColorValue(colour));
        if (found == matched_.end()) {
            found = matched_.emplace(toColorValue(colour), palette_.nearest(colour)).first;
        }
        lastColour_ = colour;
        lastMatch_ = found->second;
        return lastMatch_;
    }

private:
    const Palette& palette_;
    std::unordered_map<ColorValue, NearestColour> matched_;
    Rgb lastColour_;
    NearestColour lastMatch_;
};

} // namespace wolf
