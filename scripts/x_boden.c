/* What the least a window's hand-over costs on this machine, without the
   game: a small X client that only wakes at a given pace (a timed wait on
   its connection, as the game's wait for the next hand-over), and at each
   wake-up, by the step asked for, puts two small squares into its window
   from shared memory and syncs (the pointer's two rectangles presented, as
   the game presents them), and asks the server where the pointer is first
   (as a followed hand is asked for). For trying by hand (X11 with MIT-SHM;
   not built or run by the test suite).

     cc -O2 -o x_boden scripts/x_boden.c -lX11 -lXext
     DISPLAY=:74 ./x_boden [HZ [SECONDS [ROUNDS]]]

   HZ: the pace (60, the game's hand-over); each step runs SECONDS (10) in
   each of ROUNDS (3) rounds, the steps taking turns. Printed: each step's
   share of a core (its own CPU time, user and system), the median of the
   rounds. The game's moving hand costs at least the last line's figure
   beside what the office costs at rest. */
#define _GNU_SOURCE  /* ppoll */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ipc.h>
#include <sys/resource.h>
#include <sys/shm.h>
#include <time.h>

enum { WACHEN = 0, ZEIGEN = 1, FRAGEN = 2, RUNDEN_MAX = 15 };

static Display* anzeige;
static Window fenster;
static GC gc;
static XImage* bild;

static double Jetzt(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}

static double Cpu(void)
{
    struct rusage r;
    getrusage(RUSAGE_SELF, &r);
    return r.ru_utime.tv_sec + r.ru_utime.tv_usec * 1e-6 + r.ru_stime.tv_sec + r.ru_stime.tv_usec * 1e-6;
}

/* The share of a core (percent) of `sekunden` at `hz` wake-ups a second,
   each doing the steps in `was`. */
static double Lauf(int was, double hz, double sekunden)
{
    const double t0 = Jetzt(), c0 = Cpu();
    double naechste = t0;
    for (int n = 0; Jetzt() - t0 < sekunden; n++) {
        naechste += 1.0 / hz;
        const double rest = naechste - Jetzt();
        if (rest > 0) {
            struct pollfd p = {ConnectionNumber(anzeige), POLLIN, 0};
            const struct timespec frist = {0, (long)(rest * 1e9)};
            ppoll(&p, 1, &frist, NULL);
            while (XPending(anzeige)) {
                XEvent e;
                XNextEvent(anzeige, &e);
            }
        }
        if (was & FRAGEN) {
            Window w, k;
            int wx, wy, x, y;
            unsigned int m;
            XQueryPointer(anzeige, fenster, &w, &k, &wx, &wy, &x, &y, &m);
        }
        if (was & ZEIGEN) {
            /* a few changed pixels, where the pointer left and where it went */
            memset(bild->data + (n % 400) * bild->bytes_per_line, n, 128);
            XShmPutImage(anzeige, fenster, gc, bild, 100, 100, 100, 100, 32, 32, False);
            XShmPutImage(anzeige, fenster, gc, bild, 200, 100, 200, 100, 32, 32, False);
            XSync(anzeige, False);
        }
    }
    return 100 * (Cpu() - c0) / (Jetzt() - t0);
}

static int Vergleich(const void* a, const void* b)
{
    const double x = *(const double*)a, y = *(const double*)b;
    return x < y ? -1 : x > y;
}

int main(int argc, char** argv)
{
    const double hz = argc > 1 ? atof(argv[1]) : 60, sekunden = argc > 2 ? atof(argv[2]) : 10;
    int runden = argc > 3 ? atoi(argv[3]) : 3;
    if (hz <= 0 || sekunden <= 0 || runden < 1 || runden > RUNDEN_MAX) {
        fprintf(stderr, "x_boden [HZ [SECONDS [ROUNDS (1-%d)]]]\n", RUNDEN_MAX);
        return 2;
    }
    anzeige = XOpenDisplay(NULL);
    if (!anzeige || !XShmQueryExtension(anzeige)) {
        fprintf(stderr, "no display with MIT-SHM\n");
        return 1;
    }
    const int schirm = DefaultScreen(anzeige);
    fenster = XCreateSimpleWindow(anzeige, RootWindow(anzeige, schirm), 0, 0, 640, 480, 0, 0, 0);
    XSelectInput(anzeige, fenster, ExposureMask | ButtonPressMask | KeyPressMask);
    XMapWindow(anzeige, fenster);
    XShmSegmentInfo teil;
    bild = XShmCreateImage(anzeige, DefaultVisual(anzeige, schirm), DefaultDepth(anzeige, schirm), ZPixmap, NULL,
                           &teil, 640, 480);
    if (!bild) return 1;
    teil.shmid = shmget(IPC_PRIVATE, bild->bytes_per_line * bild->height, IPC_CREAT | 0600);
    if (teil.shmid < 0) return 1;
    teil.shmaddr = bild->data = shmat(teil.shmid, NULL, 0);
    teil.readOnly = False;
    XShmAttach(anzeige, &teil);
    XSync(anzeige, False);
    shmctl(teil.shmid, IPC_RMID, NULL);
    gc = XCreateGC(anzeige, fenster, 0, NULL);

    static const struct {
        int was;
        const char* name;
    } schritte[] = {
        {WACHEN, "wake-ups alone"},
        {ZEIGEN, "wake-ups, two squares put and synced"},
        {ZEIGEN | FRAGEN, "wake-ups, pointer asked, two squares put and synced"},
    };
    enum { SCHRITTE = sizeof schritte / sizeof schritte[0] };
    double anteil[SCHRITTE][RUNDEN_MAX];
    for (int r = 0; r < runden; r++)
        for (int s = 0; s < SCHRITTE; s++) anteil[s][r] = Lauf(schritte[s].was, hz, sekunden);
    for (int s = 0; s < SCHRITTE; s++) {
        qsort(anteil[s], runden, sizeof(double), Vergleich);
        printf("%.0f a second, %s: %.2f %% of a core (rounds %.2f-%.2f)\n", hz, schritte[s].name,
               anteil[s][runden / 2], anteil[s][0], anteil[s][runden - 1]);
    }
    XShmDetach(anzeige, &teil);
    shmdt(teil.shmaddr);
    XCloseDisplay(anzeige);
    return 0;
}
