#pragma once

#include <string>

namespace wolf::maps {

// The questions and messages of the map file commands. The window answers
// them with its message boxes; every text arrives exactly as it is shown.
class MapQuestions {
public:
    virtual ~MapQuestions() = default;
    // A confirmation with Yes and No; true for Yes.
    virtual bool confirm(const std::string& text) = 0;
    // An information box with Yes and No; true for Yes.
    virtual bool askInformation(const std::string& text) = 0;
    // An information box with OK.
    virtual void inform(const std::string& text) = 0;
    // An error box with OK.
    virtual void error(const std::string& text) = 0;
};

} // namespace wolf::maps
