/*
 * Gives each compression kind two spellings: the save question's word and the lower-case key of
 * the tool and parser.
 */
#include "mapkinds.h"

namespace wolf::maps {

std::string compressionName(Compression compression)
{
    switch (compression) {
    case Compression::None:
        return "no";
    case Compression::Rlew:
        return "rlew";
    case Compression::Carmack:
        return "Carmack";
    }
    // Reached only for a value outside the three kinds.
    return "no";
}

std::string compressionKey(Compression compression)
{
    switch (compression) {
    case Compression::None:
        return "none";
    case Compression::Rlew:
        return "rlew";
    case Compression::Carmack:
        return "carmack";
    }
    return "none";
}

} // namespace wolf::maps
