/*
 * Tests the little-endian ByteReader and ByteWriter, including that each out-of-range read shown
 * throws a FileError naming the file.
 */
#include "common/bytes.h"
#include "common/error.h"

#include <gtest/gtest.h>

namespace wolf {

TEST(ByteReader, ReadsLittleEndianAtPositions)
{
    const Bytes data{0x34, 0x12, 0xFF, 0xFF, 0x78, 0x56, 0x34, 0x12};
    const ByteReader reader(data, "x.bin");
    EXPECT_EQ(reader.u16(0), 0x1234);
    // 0xFFFF read as signed 16 bits is -1.
    EXPECT_EQ(reader.i16(2), -1);
    EXPECT_EQ(reader.u32(4), 0x12345678u);
    EXPECT_EQ(reader.slice(6, 2).size(), 2u);
}

TEST(ByteReader, ReadPastTheEndNamesTheFile)
{
    const Bytes data{1, 2, 3};
    const ByteReader reader(data, "GAMEMAPS.WL6");
    EXPECT_THROW((void)reader.u32(0), FileError);
    EXPECT_THROW((void)reader.u16(2), FileError);
    // A zero-length slice that starts past the end still throws, and a size of SIZE_MAX must not
    // let the end offset wrap round into range.
    EXPECT_THROW((void)reader.slice(4, 0), FileError);
    EXPECT_THROW((void)reader.slice(1, SIZE_MAX), FileError);
    try {
        (void)reader.u16(2);
    } catch (const FileError& error) {
        EXPECT_EQ(error.path(), "GAMEMAPS.WL6");
        EXPECT_NE(std::string(error.what()).find("GAMEMAPS.WL6"), std::string::npos);
    }
}

TEST(ByteWriter, AppendsAndPatchesLittleEndian)
{
    ByteWriter writer;
    writer.u16(0xABCD);
    writer.u32(0x01020304);
    writer.putU16(0, 0x1122);
    // Patching at 8 on a 6-byte buffer grows it, filling bytes 6 and 7 with zeros before the
    // value.
    writer.putU32(8, 0xAABBCCDD);
    EXPECT_EQ(writer.bytes(), (Bytes{0x22, 0x11, 0x04, 0x03, 0x02, 0x01, 0, 0, 0xDD, 0xCC, 0xBB, 0xAA}));
}

} // namespace wolf
