#pragma once
// The office desktop's widget records: the desktop draws and drags them, the
// button store keeps them per manager.

#include <cstdint>

// `Desktop_Widget`: the desktop's 20 widget records of 20 bytes, the whole of
// a design file ".hpt" (little-endian): x, y, width, height (signed 32-bit,
// -1 = not yet known), visible, stacking level (0 bottom), two bytes carried
// unread. Records 0-13 are the widgets, 14 the ticker switch.
constexpr int DESKTOP_WIDGET_BYTES = 400;
constexpr int DESKTOP_WIDGET_SATZ = 20;
constexpr int DESKTOP_TICKER = 14;
extern uint8_t Desktop_Widget[DESKTOP_WIDGET_BYTES];
