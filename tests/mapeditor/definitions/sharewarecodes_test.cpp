#include "support/gamedata.h"
#include "testmapplanes.h"

#include "mapeditor/definitions/definitionsfile.h"

#include <gtest/gtest.h>

namespace wolf::maps {

TEST(SharewareMaps, EveryUsedCodeHasADefinition)
{
    const auto head = wolf::test::realGameFile("MAPHEAD.WL1");
    const auto maps = wolf::test::realGameFile("GAMEMAPS.WL1");
    if (!head || !maps) {
        GTEST_SKIP() << "the shareware map files are not present";
    }
    const auto levels = wolf::test::readTestLevelPlanes(*head, *maps);
    ASSERT_EQ(levels.size(), 10U);
    const Definitions definitions(
        readDefinitionsFile(wolf::test::sourceDataFolder() / "BRAKMIR" / "wolfensteinSW.txt").lines);
    for (std::size_t level = 0; level < levels.size(); ++level) {
        ASSERT_EQ(levels[level].walls.size(), 64U * 64U);
        for (const std::uint16_t code : levels[level].walls) {
            EXPECT_TRUE(code == 0 || definitions.lineOf(code, LineKind::Solid) > 0)
                << "level " << level + 1 << " wall code " << code;
        }
        for (const std::uint16_t code : levels[level].objects) {
            EXPECT_TRUE(code == 0 || definitions.lineOf(code + 256, LineKind::Object) > 0)
                << "level " << level + 1 << " object code " << code;
        }
    }
}

} // namespace wolf::maps
