/*
 * Checks the layer below the object loaders: telling the binary form from the text form, the typed
 * stack that holds objects while a file is read, and the opening and closing of a data file. An
 * open file is itself an entry on that stack, which lets DfClose drop whatever was left above it.
 * Errors arrive in `meldungen` and set a failure flag, and a test clears both before it provokes
 * the next error.
 */
#include "scene3d/datenformat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scene3d/kit_umgebung.h"
#include "support/verzeichnis.h"

namespace {

using Datenformat_Test = Kit3D_Umgebung;

TEST_F(Datenformat_Test, TheFirstEightBytesTellTheForm)
{
    // The binary heads are given with their length, because a string made from the bare literal
    // would end at its first NUL and be empty.
    const struct Fall {
        std::string bytes;
        int form;
    } faelle[] = {
        {std::string("\0\0\0\x12\0\0\0\x08", 8), DF_FORM_BINARY},
        {"*FILE_IN", DF_FORM_TEXT},
        {" *FILE_I", DF_FORM_UNKNOWN},
        {"*file_in", DF_FORM_UNKNOWN},
        {std::string("\0\0\0\x12\0\0\0\x09", 8), DF_FORM_UNKNOWN},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(DfIdentify(reinterpret_cast<const uint8_t*>(f.bytes.data())), f.form) << f.bytes;
}

TEST_F(Datenformat_Test, StackChecksTypesAndBounds)
{
    EXPECT_EQ(DfTopType(), 0u);
    EXPECT_EQ(DfPop(DFST_MODEL, nullptr), nullptr);
    EXPECT_EQ(meldungen, (std::vector<std::string>{"DatafileStack Underflow"}));
    Df_Failed_Clear();
    meldungen.clear();

    // The stack takes over what is pushed, so the tests hand it fresh objects and do not delete
    // them.
    DfPush(DFST_VERTICES, new std::vector<br_vertex>(3), 3);
    DfPush(DFST_MATERIAL_LIST, new df_material_list(2), 2);
    uint32_t n = 0;
    EXPECT_EQ(DfTop(DFST_VERTICES, &n), nullptr);
    EXPECT_EQ(meldungen, (std::vector<std::string>{"DatafileStack type mismatch, wanted 6, got 5"}));
    EXPECT_EQ(DfStackDepth(), 2) << "a mismatch pops nothing";
    Df_Failed_Clear();

    auto liste = Df_Pop<df_material_list>(DFST_MATERIAL_LIST, &n);
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(n, 2u);
    EXPECT_EQ(DfTopType(), DFST_VERTICES);
    Df_Reset();
    EXPECT_EQ(DfStackDepth(), 0);
}

TEST_F(Datenformat_Test, StackHoldsExactlyItsSizeAndFreesWhatDoesNotFit)
{
    for (int i = 0; i < DF_STACK_SIZE; i++) DfPush(DFST_BOUNDS, new br_bounds3, 1);
    EXPECT_TRUE(meldungen.empty());
    DfPush(DFST_BOUNDS, new br_bounds3, 1);   // freed, not leaked
    EXPECT_EQ(meldungen, (std::vector<std::string>{"DatafileStack Overflow"}));
    EXPECT_EQ(DfStackDepth(), DF_STACK_SIZE);
}

TEST_F(Datenformat_Test, CloseDropsOnlyWhatLiesAboveItsFile)
{
    Temp_Verzeichnis dir;
    // A bare file head: chunk id 0x12, length 8 and two zero words, 16 bytes in all.
    dir.schreibe("a", std::string("\0\0\0\x12\0\0\0\x08\0\0\0\0\0\0\0\0", 16));
    DfPush(DFST_PLANE, new br_plane, 1);   // of an earlier file
    df_file* df = DfOpen(dir.datei("a").c_str(), false, DF_SCALAR_FIXED);
    ASSERT_NE(df, nullptr);
    EXPECT_EQ(DfTopType(), DFST_FILE);
    DfPush(DFST_BOUNDS, new br_bounds3, 1);
    DfPush(DFST_LIGHT, new br_light, 1);
    // At this point the stack holds plane, file, bounds and light. Closing takes off the upper
    // three and leaves the plane, so the depth falls from 4 to 1.
    EXPECT_TRUE(DfClose(df));
    EXPECT_EQ(DfStackDepth(), 1);
    EXPECT_EQ(DfTopType(), DFST_PLANE);
    EXPECT_EQ(DfOpen(dir.datei("fehlt").c_str(), false, DF_SCALAR_FIXED), nullptr);
    EXPECT_EQ(DfStackDepth(), 1);
}

TEST_F(Datenformat_Test, AReadTableRefusesToWrite)
{
    Temp_Verzeichnis dir;
    dir.schreibe("a", "*FILE_INFO 0\n");
    df_file* df = DfOpen(dir.datei("a").c_str(), false, DF_SCALAR_FIXED);
    ASSERT_NE(df, nullptr);
    EXPECT_STREQ(DfPrimitivesLabel(df), "Read Text");
    Df_Chunk_Write(df, FID_END, 0);
    EXPECT_EQ(meldungen, (std::vector<std::string>{"Invald file primitive call"}));
    EXPECT_TRUE(Df_Failed());
    DfClose(df);
}

}  // namespace
