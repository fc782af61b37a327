#include "common/ui/qtdialogs.h"

#include <gtest/gtest.h>

namespace wolf {

TEST(QtDialogs, FiltersBecomeQtNameFilters)
{
    EXPECT_EQ(toQtFilter("Music file (audiot.*)|audiot.*").toStdString(), "Music file (audiot.*) (audiot.* AUDIOT.*)");
    EXPECT_EQ(toQtFilter("Palette file (*.pal;*.act)|*.pal;*.act|All files (*.*)|*.*").toStdString(),
              "Palette file (*.pal;*.act) (*.pal *.PAL *.act *.ACT);;All files (*.*) (*.*)");
    EXPECT_EQ(toQtFilter("").toStdString(), "");
}

} // namespace wolf
