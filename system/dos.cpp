/*
 * Forwards hook and memory requests to the platform's DOS layer, remembering whether the break
 * hook is set and which two selectors are held.
 */
#include "system/dos.h"

#include "platform/dos/dos.h"

namespace {
bool break_installiert = false;
uint16_t block_32k = 0;
uint16_t block_16k = 0;
}  // namespace

int Hard_Error_Handler(unsigned, unsigned) { return 0; }

int Install_Hard_Error()
{
    Dos_Hard_Error_Hook(Hard_Error_Handler);
    return 1;
}

void Install_Break_Handler()
{
    // The flag lets repeated calls pass without setting the hook again.
    if (break_installiert) return;
    Dos_Break_Hook(true);
    break_installiert = true;
}

void Remove_Break_Handler()
{
    if (!break_installiert) return;
    Dos_Break_Hook(false);
    break_installiert = false;
}

int Reserve_DOS_Speicher_32K()
{
    // A paragraph is 16 bytes: 2048 * 16 = 32768.
    block_32k = Dos_Block_Alloc(2048);
    return 1;
}

int Reserve_DOS_Speicher_16K()
{
    block_16k = Dos_Block_Alloc(1024);
    return 1;
}

int Free_DOS_Speicher_32K()
{
    Dos_Block_Free(block_32k);
    // Zero makes DOS_Speicher_32K report that no block is held.
    block_32k = 0;
    return 1;
}

int Free_DOS_Speicher_16K()
{
    Dos_Block_Free(block_16k);
    block_16k = 0;
    return 1;
}

uint16_t DOS_Speicher_32K() { return block_32k; }
uint16_t DOS_Speicher_16K() { return block_16k; }

void Dos_Dienste_Reset()
{
    Remove_Break_Handler();
    Free_DOS_Speicher_32K();
    Free_DOS_Speicher_16K();
    Dos_Hard_Error_Hook(nullptr);
}
