/* How closely the game's drawn pointer follows the hand in its window, for
   trying by hand (X11 with XTest; not built or run by the test suite). The
   hand sweeps along a row of the game's 640 x 480, one pixel a millisecond
   (1,000 pixels a second), from X0 to X1 and jumps back, for the seconds
   given; between moves a strip of the screen under the row is read, and the
   drawn pointer's left edge (the first column that differs from the strip
   with the hand away) is compared with where the hand was.

     cc -O2 -o zeiger_spur scripts/zeiger_spur.c -lX11 -lXtst
     DISPLAY=:74 ./zeiger_spur OX OY Y X0 X1 SECONDS [gedrueckt]

   OX OY: the window's own corner on the screen (xwininfo -id: its
   absolute upper-left; xdotool's geometry counts a window manager's frame); the
   row Y and the columns X0..X1 should cross nothing that changes by itself
   (and, with "gedrueckt", nothing a held left button changes: the button is
   held through each sweep). Printed: the drawn pointer's steps a second, how
   many pixels a step, and how far (ms) it trailed the hand, on average and
   at most. */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

enum { STREIFEN_HOEHE = 12, RAND = 24 };

static Display* anzeige;
static Window wurzel;

static double Jetzt_Ms(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static void Hin(int x, int y)
{
    XTestFakeMotionEvent(anzeige, -1, x, y, 0);
    XFlush(anzeige);
}

static void Knopf(int unten)
{
    XTestFakeButtonEvent(anzeige, 1, unten, 0);
    XFlush(anzeige);
}

static void Warten_Ms(double ms)
{
    const double bis = Jetzt_Ms() + ms;
    while (Jetzt_Ms() < bis) {
        struct timespec k = {0, 200000};
        nanosleep(&k, NULL);
    }
}

/* The strip's pixels as 32-bit values (column-major would be no quicker). */
static int Streifen(int x, int y, int w, unsigned* ziel)
{
    XImage* b = XGetImage(anzeige, wurzel, x, y, w, STREIFEN_HOEHE, AllPlanes, ZPixmap);
    if (!b) return 0;
    for (int r = 0; r < STREIFEN_HOEHE; r++)
        for (int c = 0; c < w; c++) ziel[r * w + c] = (unsigned)XGetPixel(b, c, r);
    XDestroyImage(b);
    return 1;
}

/* The first column (from the strip's left) where the strip differs from the
   reference, -1 where it does not. */
static int Linker_Rand(const unsigned* a, const unsigned* ref, int w)
{
    for (int c = 0; c < w; c++)
        for (int r = 0; r < STREIFEN_HOEHE; r++)
            if (a[r * w + c] != ref[r * w + c]) return c;
    return -1;
}

int main(int argc, char** argv)
{
    if (argc < 7) {
        fprintf(stderr, "usage: %s OX OY Y X0 X1 SECONDS [gedrueckt]\n", argv[0]);
        return 2;
    }
    const int ox = atoi(argv[1]), oy = atoi(argv[2]), y = atoi(argv[3]), x0 = atoi(argv[4]), x1 = atoi(argv[5]);
    const double sekunden = atof(argv[6]);
    const int gedrueckt = argc > 7 && strcmp(argv[7], "gedrueckt") == 0;
    anzeige = XOpenDisplay(NULL);
    if (!anzeige || x1 <= x0) return 2;
    wurzel = DefaultRootWindow(anzeige);
    const int sx = ox + x0 - RAND, sy = oy + y, sw = x1 - x0 + 2 * RAND;
    unsigned* ref = malloc(sizeof(unsigned) * sw * STREIFEN_HOEHE);
    unsigned* jetzt = malloc(sizeof(unsigned) * sw * STREIFEN_HOEHE);
    /* the strip with the hand away */
    Hin(ox + x0, oy + y + 60);
    Warten_Ms(500);
    if (!Streifen(sx, sy, sw, ref)) return 2;
    double lag_summe = 0, lag_max = 0, schritt_summe = 0, dauer = 0;
    long proben = 0, schritte = 0;
    const double ende = Jetzt_Ms() + sekunden * 1000;
    while (Jetzt_Ms() < ende) {
        Hin(ox + x0, oy + y);
        Warten_Ms(150);
        if (gedrueckt) {
            Knopf(1);
            Warten_Ms(100);
        }
        const double start = Jetzt_Ms();
        int hand = x0, zuletzt = -1;
        /* the hand moves on the millisecond; the strip is read in between */
        while (hand < x1) {
            const double t = Jetzt_Ms();
            const int soll = x0 + (int)(t - start);
            if (soll > hand) {
                hand = soll < x1 ? soll : x1;
                Hin(ox + hand, oy + y);
            }
            if (!Streifen(sx, sy, sw, jetzt)) return 2;
            const double gelesen = Jetzt_Ms();
            const int rand = Linker_Rand(jetzt, ref, sw);
            if (rand < 0) continue;
            const int p = sx + rand - ox; /* the drawn pointer in the game's columns */
            if (p < x0 || p > x1) continue;
            /* the hand was at p at start + (p - x0) ms */
            const double lag = gelesen - (start + (p - x0));
            if (lag < 0) continue;
            lag_summe += lag;
            if (lag > lag_max) lag_max = lag;
            proben++;
            if (zuletzt >= 0 && p != zuletzt) {
                schritte++;
                schritt_summe += p - zuletzt;
            }
            zuletzt = p;
        }
        dauer += Jetzt_Ms() - start;
        if (gedrueckt) Knopf(0);
        Warten_Ms(100);
    }
    if (!proben) {
        printf("the drawn pointer was not seen in the strip\n");
        return 1;
    }
    printf("%.1f steps/s (%.1f px a step), trailing the hand by %.1f ms on average, %.1f at most (%ld reads)\n",
           schritte / (dauer / 1000), schritte ? schritt_summe / schritte : 0.0, lag_summe / proben, lag_max, proben);
    return 0;
}
