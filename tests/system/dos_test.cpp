/*
 * Checks the break handler, the critical error handler and the two reserved memory blocks against
 * the DOS layer beneath them. These services keep state between calls, so each test resets them
 * first.
 */
#include "system/dos.h"

#include <gtest/gtest.h>

#include <csignal>

#include "platform/dos/dos.h"

TEST(Dos_Dienste, BreakHandlerInstallsOnceAndRestores)
{
    Dos_Dienste_Reset();
    struct sigaction vorher;
    sigaction(SIGINT, nullptr, &vorher);
    Install_Break_Handler();
    Install_Break_Handler();  // the second must not save the ignored state
    // With the default action this signal would end the test run, so getting past it shows that
    // the handler is in place.
    std::raise(SIGINT);
    Remove_Break_Handler();
    struct sigaction nachher;
    sigaction(SIGINT, nullptr, &nachher);
    EXPECT_EQ(nachher.sa_handler, vorher.sa_handler);
    Remove_Break_Handler();
    EXPECT_FALSE(Dos_Break_Hook_An());
}

TEST(Dos_Dienste, CriticalErrorsAreIgnored)
{
    Dos_Dienste_Reset();
    EXPECT_EQ(Install_Hard_Error(), 1);
    ASSERT_NE(Dos_Hard_Error_Hook_Get(), nullptr);
    EXPECT_EQ(Dos_Hard_Error_Hook_Get()(0x0002, 0x0C), 0);
    Dos_Dienste_Reset();
}

TEST(Dos_Dienste, ReservedBlocks)
{
    Dos_Reset();
    Dos_Dienste_Reset();
    uint32_t frei = Dos_Block_Frei();
    EXPECT_EQ(Reserve_DOS_Speicher_32K(), 1);
    EXPECT_EQ(Reserve_DOS_Speicher_16K(), 1);
    EXPECT_NE(DOS_Speicher_32K(), 0);
    EXPECT_NE(DOS_Speicher_16K(), 0);
    // Free space counts in 16-byte units: 32768 / 16 = 2048 and 16384 / 16 = 1024.
    EXPECT_EQ(Dos_Block_Frei(), frei - 2048 - 1024);
    EXPECT_EQ(Free_DOS_Speicher_32K(), 1);
    EXPECT_EQ(DOS_Speicher_32K(), 0);
    EXPECT_EQ(Free_DOS_Speicher_32K(), 1);  // selector 0: fails without effect
    EXPECT_EQ(Dos_Block_Frei(), frei - 1024);
    Dos_Dienste_Reset();
    EXPECT_EQ(Dos_Block_Frei(), frei);
}
