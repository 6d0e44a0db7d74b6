/*
 * Converts code page 437 text to UTF-8 for standard output or, while capture is on, appends it
 * unconverted to a buffer. Both printf forms end in Text_Ausgabe, so one switch governs them; it
 * also skips the key wait.
 */
#include "platform/dos/textscreen.h"

#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

#include "platform/host/cp437.h"
#include "platform/host/host.h"

namespace {
bool mitschnitt = false;
std::string mitschnitt_text;
}  // namespace

void Text_Ausgabe(const char* text)
{
    if (!text) return;
    if (mitschnitt) {
        mitschnitt_text += text;
        return;
    }
    std::string utf8 = Cp437_To_Utf8(text);
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
    // A prompt without a newline must show before the key wait, whose raw read flushes no stdio
    // buffer.
    std::fflush(stdout);
}

int Text_VPrintf(const char* format, va_list args)
{
    va_list kopie;
    // The measuring pass uses up its list, so the second pass needs its own.
    va_copy(kopie, args);
    int n = std::vsnprintf(nullptr, 0, format, kopie);
    va_end(kopie);
    if (n < 0) return n;
    // One more for the terminator: "Tag 7" gives n = 5 and 6 bytes.
    std::vector<char> buf(size_t(n) + 1);
    std::vsnprintf(buf.data(), buf.size(), format, args);
    Text_Ausgabe(buf.data());
    return n;
}

int Text_Printf(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    int n = Text_VPrintf(format, args);
    va_end(args);
    return n;
}

void Text_Taste_Warten()
{
    if (mitschnitt || !::isatty(STDIN_FILENO)) return;
    termios alt;
    if (::tcgetattr(STDIN_FILENO, &alt) != 0) return;
    termios roh = alt;
    roh.c_lflag &= ~tcflag_t(ICANON | ECHO);
    roh.c_cc[VMIN] = 1;
    roh.c_cc[VTIME] = 0;
    ::tcsetattr(STDIN_FILENO, TCSANOW, &roh);
    char c;
    // an end signal breaks the wait: no one is left to press the key
    while (::read(STDIN_FILENO, &c, 1) < 0 && errno == EINTR && !Host_Quit_Requested()) {
    }
    ::tcsetattr(STDIN_FILENO, TCSANOW, &alt);
}

void Text_Mitschnitt(bool an)
{
    // Switching off clears too, so fetch the text first.
    mitschnitt = an;
    mitschnitt_text.clear();
}

const std::string& Text_Mitschnitt_Inhalt() { return mitschnitt_text; }
