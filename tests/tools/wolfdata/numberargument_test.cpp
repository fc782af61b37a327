/*
 * Checks that numberArgument accepts plain unsigned decimal text and throws ArgumentError for
 * anything else, with a message built from the description passed in.
 */
#include "tools/wolfdata/numberargument.h"

#include <gtest/gtest.h>

namespace wolf::cli {

TEST(NumberArgument, ReadsWholeDecimalNumbersOnly)
{
    EXPECT_EQ(numberArgument("0", "a chunk number"), 0);
    EXPECT_EQ(numberArgument("147", "a chunk number"), 147);
    // An empty string, letters, trailing junk, a leading space, either sign, a fraction and an
    // eleven-digit value are all refused.
    for (const char* bad : {"", "x", "12x", " 3", "-1", "+4", "1.5", "99999999999"}) {
        try {
            numberArgument(bad, "a chunk number");
            ADD_FAILURE() << "accepted '" << bad << "'";
        } catch (const ArgumentError& error) {
            EXPECT_EQ(error.what(), "N must be a chunk number, got '" + std::string(bad) + "'");
        }
    }
    EXPECT_THROW(numberArgument("two", "a level number"), ArgumentError);
}

} // namespace wolf::cli
