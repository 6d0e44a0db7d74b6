/* Presses timed from a page's first picture in the game's window, for trying
   by hand (X11 with XTest; not built or run by the test suite). It polls a
   few pixels of the window until they all show the page, then presses and
   lets go at (x, y) each given number of milliseconds after that picture,
   and says when the pixels went (the page closed or changed).

     cc -O2 -o bild_klick scripts/bild_klick.c -lX11 -lXtst
     DISPLAY=:74 ./bild_klick OX OY X Y PIXELFILE TIMEOUT_S MS [MS...]

   OX OY: the window's own corner on the screen (xwininfo -id: its
   absolute upper-left; xdotool's geometry counts a window manager's frame);
   X Y: the press in the game's 640 x 480; PIXELFILE: lines "x y r g b" that
   the page shows; each press is held 40 ms. With BILD_GESEHEN=<file> set,
   that file is made once the page is seen (a script that plays the game up
   to the page stops clicking then). Printed, for example:
     press at 100.0 ms; press at 300.1 ms; gone at 378 ms
   (the page stood after the first press and went after the second). */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

enum { PUNKTE_MAX = 32, HALTEN_MS = 40, NACHSEHEN_MS = 1500 };

static Display* anzeige;
static Window wurzel;
static int ecke_x, ecke_y, anzahl;
static int px[PUNKTE_MAX], py[PUNKTE_MAX], farbe[PUNKTE_MAX][3];

static double Jetzt_Ms(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static void Warten_Bis(double ms)
{
    while (Jetzt_Ms() < ms) {
    }
}

/* 1 when every pixel of the file shows (a few steps of colour either way). */
static int Seite_Steht(void)
{
    for (int i = 0; i < anzahl; i++) {
        XImage* bild = XGetImage(anzeige, wurzel, ecke_x + px[i], ecke_y + py[i], 1, 1, AllPlanes, ZPixmap);
        if (!bild) return 0;
        const unsigned long p = XGetPixel(bild, 0, 0);
        XDestroyImage(bild);
        const int rgb[3] = {(int)(p >> 16 & 255), (int)(p >> 8 & 255), (int)(p & 255)};
        for (int k = 0; k < 3; k++)
            if (abs(rgb[k] - farbe[i][k]) > 6) return 0;
    }
    return 1;
}

int main(int argc, char** argv)
{
    if (argc < 8) {
        fprintf(stderr, "usage: %s OX OY X Y PIXELFILE TIMEOUT_S MS [MS...]\n", argv[0]);
        return 2;
    }
    ecke_x = atoi(argv[1]);
    ecke_y = atoi(argv[2]);
    const int x = atoi(argv[3]), y = atoi(argv[4]);
    FILE* f = fopen(argv[5], "r");
    if (!f) {
        perror(argv[5]);
        return 2;
    }
    while (anzahl < PUNKTE_MAX && fscanf(f, "%d %d %d %d %d", &px[anzahl], &py[anzahl], &farbe[anzahl][0],
                                         &farbe[anzahl][1], &farbe[anzahl][2]) == 5)
        anzahl++;
    fclose(f);
    anzeige = XOpenDisplay(NULL);
    if (!anzeige || anzahl == 0) return 2;
    wurzel = DefaultRootWindow(anzeige);

    const double frist = Jetzt_Ms() + atof(argv[6]) * 1e3;
    while (!Seite_Steht())
        if (Jetzt_Ms() > frist) {
            printf("no page\n");
            return 1;
        }
    const double bild = Jetzt_Ms();
    const char* gesehen = getenv("BILD_GESEHEN");
    if (gesehen && (f = fopen(gesehen, "w"))) fclose(f);
    XTestFakeMotionEvent(anzeige, -1, ecke_x + x, ecke_y + y, 0);
    XFlush(anzeige);

    double weg = -1;
    for (int k = 7; k < argc; k++) {
        const double um = bild + atof(argv[k]);
        while (Jetzt_Ms() < um)
            if (weg < 0 && !Seite_Steht()) weg = Jetzt_Ms() - bild;
        if (weg >= 0) {
            printf("gone at %.0f ms, before the press at %s ms\n", weg, argv[k]);
            return 0;
        }
        printf("press at %.1f ms; ", Jetzt_Ms() - bild);
        XTestFakeButtonEvent(anzeige, 1, True, 0);
        XFlush(anzeige);
        Warten_Bis(Jetzt_Ms() + HALTEN_MS);
        XTestFakeButtonEvent(anzeige, 1, False, 0);
        XFlush(anzeige);
    }
    const double ende = Jetzt_Ms() + NACHSEHEN_MS;
    while (Jetzt_Ms() < ende)
        if (!Seite_Steht()) {
            weg = Jetzt_Ms() - bild;
            break;
        }
    if (weg >= 0)
        printf("gone at %.0f ms\n", weg);
    else
        printf("stands at %.0f ms\n", Jetzt_Ms() - bild);
    XCloseDisplay(anzeige);
    return 0;
}
