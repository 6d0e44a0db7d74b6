#pragma once
// The stock-exchange ticker of the office: a strip of the share prices that
// the timer scrolls along the bottom of the desktop (animation slot 1).

struct Bild;

// The strip (12 pixels high, made by Make_Boersen_Laufschrift), null while
// none was made.
extern Bild* Ticker_Streifen;

// The top line of the ticker's window: the timer draws the strip over the
// desk from here down to the screen's foot.
constexpr int TICKER_OBEN = 468;

// While the ticker is not running and the desktop's ticker switch is on: plays
// the strip (when there is one) in a 424 x 12 window at (128, 468), two pixels
// a tick, and marks the ticker running (also without a strip).
void Start_Ticker();
// Stops the animation when it runs.
void Stop_Ticker();
// Stops it and frees the strip; the desktop makes a new one when drawn next.
void Free_Ticker();
