// The pictures of the tactics board and the pools coupon: the sprite sheet
// "taktik1.all" (arrows, pictures, dots, cards, pins, scribbles, laid out by
// the board's own rectangle table), the board "taktik2.all", the digit sheet
// "tatifont.all" of the win bonus, and "toto.all" with the coupon's column,
// its row highlight, six hand-drawn tip marks and three result markers.
// Key colour magenta everywhere.

#include <cmath>
#include <string>
#include <vector>

#include "screens/squad/taktik_bilder.h"
#include "screens/squad/toto_seite.h"
#include "tools/generator.h"
#include "tools/leinwand.h"

namespace {

// Draws four sprite sheets in memory and hands each to Gen_Schreibe as an .all file. Each sheet
// starts filled with the key colour, is painted back to front so that later shapes cover earlier
// ones, is packed by Leinwand_All and is written only if packing gave bytes. Positions come from
// rectangle tables and constants in the two screen headers, so the drawings move with those
// tables. The small helpers paint one sprite into a given rectangle, and the Gen_ functions pick
// the slots, words and colours. Gen_Taktik runs the four sheets in order.
constexpr uint16_t SCHLUESSEL = Rgb(255, 0, 255);
constexpr uint16_t TINTE = Rgb(16, 16, 24);  // the board's dark lines: at most 8419, the hover turns them red
constexpr uint16_t KREIDE = Rgb(246, 246, 236);
constexpr uint16_t KORK = Rgb(176, 128, 78), KORK_DUNKEL = Rgb(150, 104, 60);
constexpr uint16_t RAHMEN_HOLZ = Rgb(112, 72, 40);
constexpr uint16_t RASEN = Rgb(64, 150, 70), RASEN_HELL = Rgb(76, 166, 82);
constexpr uint16_t PAPIER = Rgb(250, 246, 226), PAPIER_HELL = Rgb(255, 244, 150);
constexpr uint16_t ROT = Rgb(220, 44, 36), BLAU = Rgb(40, 90, 210), GELB = Rgb(250, 204, 40);
constexpr uint16_t ORANGE = Rgb(244, 140, 30);

// Fills the rectangle right to its edge. Karte and Einstellung call it with ink and then paint
// paper one pixel further in, so the ink left uncovered is the outline.
void In(Leinwand& l, const Taktik_Rechteck& r, uint16_t c) { l.rechteck_hart(r.x, r.y, r.w, r.h, c); }

// An arrow from (x0, y0) to (x1, y1) with a head.
void Pfeil(Leinwand& l, double x0, double y0, double x1, double y1, double dicke, uint16_t c)
{
    const double dx = x1 - x0, dy = y1 - y0, n = std::sqrt(dx * dx + dy * dy);
    // A zero-length arrow has no direction, and the division by n below needs n above zero.
    if (n <= 0) return;
    // (ux, uy) is the unit direction, and the head grows with the stroke: thickness 2 gives a head
    // 7 long, thickness 10 one of 27.
    const double ux = dx / n, uy = dy / n, kopf = 2.5 * dicke + 2;
    // The shaft stops at the base of the head, so its blunt end does not show beside the point.
    l.linie_hart(x0, y0, x1 - ux * kopf, y1 - uy * kopf, dicke, c);
    // The base corners lie 0.7 head lengths to either side along the normal (-uy, ux), so a head 7
    // long is 9.8 wide.
    l.polygon({{x1, y1}, {x1 - ux * kopf - uy * kopf * 0.7, y1 - uy * kopf + ux * kopf * 0.7},
               {x1 - ux * kopf + uy * kopf * 0.7, y1 - uy * kopf - ux * kopf * 0.7}},
              c);
}

// A line of handwriting: a squiggle seeded by its number.
void Kritzel(Leinwand& l, int x, int y, int w, int h, uint32_t saat, uint16_t c)
{
    Kunst_Zufall z(saat);
    double px = x + 2, py = y + h / 2.0;
    while (px < x + w - 4) {
        // The cap at x + w - 3 ends the loop: once a step is cut there, px is past the limit x + w
        // - 4. The cast is needed because std::min takes two values of one type.
        const double nx = std::min(px + z.Bereich(3, 7), double(x + w - 3));
        // The pen height stays between y + 2 and y + h - 3, which needs a rectangle at least 5
        // high.
        const double ny = y + 2 + z.Bereich(0, h - 5);
        l.linie_hart(px, py, nx, ny, 1.2, c);
        px = nx;
        py = ny;
    }
}

// Builds an index card from back to front: ink outline, paper, blue rules, red margin, then the
// word over them. hell changes only the paper colour, so a lit card covers its plain twin exactly.
void Karte(Leinwand& l, const Taktik_Rechteck& r, const char* text, bool hell)
{
    In(l, r, TINTE);
    l.rechteck_hart(r.x + 1, r.y + 1, r.w - 2, r.h - 2, hell ? PAPIER_HELL : PAPIER);
    // Rules come every 8 rows and stop short of the bottom outline. They begin 3 pixels in at
    // either side, clear of the ink.
    for (int j = r.y + 8; j < r.y + r.h - 2; j += 8) l.rechteck_hart(r.x + 3, j, r.w - 6, 1, Rgb(170, 200, 230));
    l.rechteck_hart(r.x + 10, r.y + 1, 1, r.h - 2, Rgb(230, 140, 140));
    l.text(r.x + r.w / 2, r.y + 14, text, 10, TINTE, Schrift::FETT, Ausrichtung::MITTE);
}

// A picture of a multi-step setting: a small pitch with its drawing and the
// word below it.
void Einstellung(Leinwand& l, const Taktik_Rechteck& r, int art, int stufe, const char* wort)
{
    In(l, r, TINTE);
    l.rechteck_hart(r.x + 1, r.y + 1, r.w - 2, r.h - 2, PAPIER);
    const int fx = r.x + 4, fy = r.y + 3, fw = 44, fh = 34;
    l.rechteck_hart(fx, fy, fw, fh, RASEN);
    l.rechteck_hart(fx + fw / 2, fy, 1, fh, KREIDE);
    // The goal covers rows 11 to 22 of the 34, so it sits in the middle of the right edge.
    l.rechteck_hart(fx + fw - 5, fy + 11, 5, 12, KREIDE);
    if (art == 0) {  // passes: the steeper the further toward goal
        // The tips land 14, 21, 28 and 35 pixels into the pitch for steps 0 to 3. The middle arrow
        // also tilts, from 4.5 pixels down at step 0 to 4.5 up at step 3.
        const double ziel = fx + 14 + 7 * stufe;
        Pfeil(l, fx + 8, fy + fh / 2.0, ziel, fy + fh / 2.0 - (stufe - 1.5) * 3, 2, GELB);
        Pfeil(l, fx + 8, fy + 8, ziel, fy + 6, 2, GELB);
    } else if (art == 1) {  // width: the players spread toward the touch lines
        // The outer two players stand 3, 7, 11 or 15 pixels from the middle row. At step 0 their
        // discs of radius 3 just touch.
        const double d = 3 + 4 * stufe;
        for (int s : {-1, 1}) l.scheibe(fx + fw / 2.0, fy + fh / 2.0 + s * d, 3, BLAU);
        l.scheibe(fx + fw / 2.0 - 8, fy + fh / 2.0, 3, BLAU);
    } else {  // shooting range: the distance of the shot to the goal
        // The ball starts 36, 28, 20 or 12 pixels into the pitch, while the arrow always ends at
        // 42, inside the goal. A higher step therefore means a longer shot.
        const double von = fx + fw - 8 - 8 * stufe;
        Pfeil(l, von, fy + fh / 2.0 + 6, fx + fw - 2, fy + fh / 2.0, 2, ROT);
        l.scheibe(von, fy + fh / 2.0 + 6, 2.5, Rgb(250, 250, 250));
    }
    l.text(r.x + 74, r.y + 25, wort, 10, TINTE, Schrift::FETT, Ausrichtung::MITTE);
}

bool Gen_Taktik1(const Gen_Kontext& k)
{
    Leinwand l(TAKTIK1_BR, TAKTIK1_HO, SCHLUESSEL);
    l.hart = true;
    const auto& t = TAKTIK_SPRITE;
    // the arrows of the basic tactics: back, short, forward, long forward
    for (int i = 0; i < 4; i++) {
        // The table must keep the four arrow slots next to each other in this order, as the slot
        // is found by adding i.
        const Taktik_Rechteck r = t[TS_PFEIL + i];
        const double m = r.y + r.h / 2.0;
        // Only the first arrow points left. The others are 8, 12 and 16 long; with a head of 7
        // that leaves shafts of 1, 5 and 9.
        if (i == 0) Pfeil(l, r.x + r.w - 2, m, r.x + 3, m, 2, ROT);
        else Pfeil(l, r.x + 2, m, r.x + 6 + 4 * i, m, 2, i == 3 ? GELB : KREIDE);
    }
    {
        const Taktik_Rechteck r = t[TS_EXTRA_0];
        // Bricks of 20 x 8 on a 22 x 10 grid leave joints of 2 pixels. The middle row is shifted
        // by 11, half a brick step, to give the wall its bond.
        for (int j = 0; j < 3; j++)
            for (int i = 0; i < 6; i++)
                l.rechteck_hart(r.x + 4 + 22 * i + (j % 2) * 11, r.y + 4 + 10 * j, 20, 8, Rgb(170, 70, 50));
        l.text_schatten(r.x + r.w / 2, r.y + 28, "MAUERN!", 14, KREIDE, TINTE, 1, 1, Schrift::FETT, Ausrichtung::MITTE);
    }
    {
        const Taktik_Rechteck r = t[TS_EXTRA_3];
        Pfeil(l, r.x + 4, r.y + 20, r.x + r.w - 4, r.y + 20, 10, ROT);
        // The word is moved 8 pixels left of the centre, since the arrow's head takes up the right
        // end.
        l.text_schatten(r.x + r.w / 2 - 8, r.y + 25, "ANGRIFF!", 14, KREIDE, TINTE, 1, 1, Schrift::FETT,
                        Ausrichtung::MITTE);
    }
    {
        const Taktik_Rechteck r = t[TS_SPIELER];
        l.ellipse_hart(r.x + 4, r.y + 4, 3.6, 3.6, TINTE);
        l.ellipse_hart(r.x + 4, r.y + 4, 2.6, 2.6, BLAU);
    }
    // hell is both the slot offset and the colour choice: red in the first slot, yellow in the
    // second.
    for (int hell = 0; hell < 2; hell++) {
        const Taktik_Rechteck r = t[TS_PUNKT + hell];
        l.ellipse_hart(r.x + 7, r.y + 7, 6.8, 6.8, TINTE);
        l.ellipse_hart(r.x + 7, r.y + 7, 5.5, 5.5, hell ? GELB : ROT);
        l.ellipse_hart(r.x + 5, r.y + 5, 1.6, 1.6, KREIDE);
    }
    for (int i = 0; i < 2; i++) {
        const Taktik_Rechteck r = t[TS_NADEL + i];
        l.ellipse_hart(r.x + 5, r.y + 5, 4.8, 4.8, TINTE);
        l.ellipse_hart(r.x + 5, r.y + 5, 3.8, 3.8, i ? BLAU : ROT);
        l.ellipse_hart(r.x + 4, r.y + 4, 1.2, 1.2, KREIDE);
    }
    {
        const Taktik_Rechteck r = t[TS_ANZEIGE];
        l.verlauf(r.x, r.y, r.w, r.h, GELB, ORANGE, false);
    }
    const char* woerter[3][4] = {{"sicher", "normal", "steil", "riskant"},
                                 {"eng", "normal", "breit", "sehr breit"},
                                 {"nah", "mittel", "weit", "sehr weit"}};
    // Slots run through all four steps of one setting before the next: art 1, step 2 is
    // TS_BILD_PASS + 6 with the word "breit". The word table has to keep the same order.
    for (int art = 0; art < 3; art++)
        for (int s = 0; s < 4; s++) Einstellung(l, t[TS_BILD_PASS + 4 * art + s], art, s, woerter[art][s]);
    // the cards: hot-spots 4-9, then the "off" pictures of 8 and 9
    const char* karten[6] = {"Pressing", "Abseitsfalle", "Manndeckung", "Zeitspiel", "Fl\u00fcgelspiel", "Kurzp\u00e4sse"};
    const char* aus[2] = {"Spiel zentral", "Lange B\u00e4lle"};
    for (int hell = 0; hell < 2; hell++) {
        // The brackets around the choice matter: + binds tighter than ?:, so without them i would
        // be added to the plain slot only and every lit card would land in one place.
        for (int i = 0; i < 6; i++) Karte(l, t[(hell ? TS_KARTE_HELL : TS_KARTE) + i], karten[i], hell);
        for (int i = 0; i < 2; i++) Karte(l, t[(hell ? TS_KARTE_AUS_HELL : TS_KARTE_AUS) + i], aus[i], hell);
    }
    In(l, t[TS_SCHATTEN], Rgb(96, 64, 36));
    // Each scribble gets its own seed, so no two start from the same one. Numbers 0, 3, 6 and so
    // on are in ink, the rest in blue.
    for (int i = 0; i < TAKTIK_KRITZEL; i++) {
        const Taktik_Rechteck r = t[TS_KRITZEL + i];
        Kritzel(l, r.x, r.y, r.w, r.h, uint32_t(100 + i), i % 3 ? BLAU : TINTE);
    }
    // An empty result counts as failure, and && then skips the write, so no empty file is
    // produced.
    std::vector<uint8_t> bytes = Leinwand_All(l);
    return !bytes.empty() && Gen_Schreibe(k, "grafik/taktik1.all", bytes);
}

bool Gen_Taktik2(const Gen_Kontext& k)
{
    Leinwand l(TAKTIK2_BR, TAKTIK2_HO, SCHLUESSEL);
    // screen (x, y) on the board
    const int ox = TAKTIK_BRETT.x - TAKTIK_BRETT_SCHIRM_X, oy = TAKTIK_BRETT.y - TAKTIK_BRETT_SCHIRM_Y;
    // X and Y turn screen positions into sheet positions: TAKTIK_BRETT_SCHIRM_X becomes
    // TAKTIK_BRETT.x. The hot-spot table is in screen positions and must pass through them, while
    // TAKTIK_BRETT itself must not.
    auto X = [&](int x) { return x + ox; };
    auto Y = [&](int y) { return y + oy; };
    // the board leaves the panel's title bar free
    const int oben = TAKTIK_BRETT.y + 20;
    l.rechteck_hart(TAKTIK_BRETT.x, oben, TAKTIK_BRETT.w, TAKTIK_BRETT.y + TAKTIK_BRETT.h - oben, RAHMEN_HOLZ);
    l.kante(TAKTIK_BRETT.x, oben, TAKTIK_BRETT.w, TAKTIK_BRETT.y + TAKTIK_BRETT.h - oben, 3, true);
    // The cork is inset by 8 on each side. Its height is the board's less 36: 20 for the title bar
    // and 16 for the wood.
    const int ix = TAKTIK_BRETT.x + 8, iy = oben + 8, iw = TAKTIK_BRETT.w - 16, ih = TAKTIK_BRETT.y + TAKTIK_BRETT.h - oben - 16;
    l.rechteck_hart(ix, iy, iw, ih, KORK);
    Kunst_Zufall z(7);
    // The specks stay inside the cork and come before its edge, which is drawn over them. Specks
    // may fall on the same pixel, so 1400 is an upper limit.
    for (int n = 0; n < 1400; n++) l.set(ix + z.Bereich(0, iw - 1), iy + z.Bereich(0, ih - 1), KORK_DUNKEL);
    l.kante(ix, iy, iw, ih, 2, false);
    // the small pitch with its chalk lines in ink
    const Taktik_Rechteck feld = TAKTIK_HOTSPOT_START[3];
    l.rechteck_hart(X(feld.x), Y(feld.y), feld.w, feld.h, RASEN);
    // Multiplying before dividing keeps the rounding from adding up: with a width of 100, stripe 2
    // starts at 25, not at 24.
    for (int s = 0; s < 8; s += 2) l.rechteck_hart(X(feld.x) + s * feld.w / 8, Y(feld.y), feld.w / 8, feld.h, RASEN_HELL);
    const int fx = X(feld.x) + 4, fy = Y(feld.y) + 4, fw = feld.w - 8, fh = feld.h - 8;
    l.rechteck_hart(fx, fy, fw, 1, TINTE);
    l.rechteck_hart(fx, fy + fh - 1, fw, 1, TINTE);
    l.rechteck_hart(fx, fy, 1, fh, TINTE);
    l.rechteck_hart(fx + fw - 1, fy, 1, fh, TINTE);
    l.rechteck_hart(fx + fw / 2, fy, 1, fh, TINTE);
    l.ring(fx + fw / 2.0 + 0.5, fy + fh / 2.0, 9, 10, TINTE);
    // The goal line already closes each box on one side, so three strokes are enough. With fh =
    // 100 the long strokes lie on rows 22 and 77, and the front stroke is 56 high to join them.
    for (int s : {0, 1}) {
        const int bx = s ? fx + fw - 22 : fx;
        l.rechteck_hart(bx, fy + 22, 22, 1, TINTE);
        l.rechteck_hart(bx, fy + fh - 23, 22, 1, TINTE);
        // The front faces the middle of the pitch: the last column of the left box, the first of
        // the right one.
        l.rechteck_hart(s ? bx : bx + 21, fy + 22, 1, fh - 44, TINTE);
    }
    // the headings of the left column
    l.text(X(140), Y(258), "Spielweise", 11, KREIDE, Schrift::FETT);
    // the gauge: a paper scale with ten steps
    const Taktik_Rechteck anz = TAKTIK_HOTSPOT_START[10];
    l.rechteck_hart(X(anz.x), Y(anz.y) + 4, anz.w, anz.h - 4, TINTE);
    l.rechteck_hart(X(anz.x) + 1, Y(anz.y) + 5, anz.w - 2, anz.h - 6, PAPIER);
    l.text(X(anz.x) + anz.w / 2, Y(anz.y) + 20, "Einsatz", 12, TINTE, Schrift::FETT, Ausrichtung::MITTE);
    // The frame starts 2 pixels outside the gauge, one of ink and one pale. The pale field ends on
    // gauge row 10 * TAKTIK_ANZEIGE_SCHRITT - 1, exactly where the tenth step ends.
    const int sx = X(TAKTIK_ANZEIGE_X) - 2, sy = Y(TAKTIK_ANZEIGE_Y) - 2;
    l.rechteck_hart(sx, sy, TAKTIK_ANZEIGE_BR + 4, 10 * TAKTIK_ANZEIGE_SCHRITT + 3, TINTE);
    l.rechteck_hart(sx + 1, sy + 1, TAKTIK_ANZEIGE_BR + 2, 10 * TAKTIK_ANZEIGE_SCHRITT + 1, Rgb(220, 220, 210));
    l.text(sx - 6, sy + 10, "wenig", 9, TINTE, Schrift::NORMAL, Ausrichtung::RECHTS);
    l.text(sx + TAKTIK_ANZEIGE_BR + 10, sy + 58, "viel", 9, TINTE);
    // the bonus slip
    const Taktik_Rechteck pr = TAKTIK_HOTSPOT_START[11];
    l.rechteck_hart(X(pr.x), Y(pr.y), pr.w, pr.h - 4, TINTE);
    l.rechteck_hart(X(pr.x) + 1, Y(pr.y) + 1, pr.w - 2, pr.h - 6, PAPIER);
    l.rechteck_hart(X(pr.x) + 8, Y(TAKTIK_BETRAG_Y) + TATI_HO + 1, pr.w - 16, 1, TINTE);
    std::vector<uint8_t> bytes = Leinwand_All(l);
    return !bytes.empty() && Gen_Schreibe(k, "grafik/taktik2.all", bytes);
}

bool Gen_Tatifont(const Gen_Kontext& k)
{
    Leinwand l(TATIFONT_BR, TATIFONT_HO, SCHLUESSEL);
    l.hart = true;
    // Digit d is centred in the cell that starts at TATI_ZIFFER_BR * d, so a digit's place follows
    // from its value alone.
    for (int d = 0; d < 10; d++)
        l.text(TATI_ZIFFER_BR * d + TATI_ZIFFER_BR / 2, 16, std::string(1, char('0' + d)), 17, TINTE,
               Schrift::FETT, Ausrichtung::MITTE);
    l.rechteck_hart(TATI_TRENNER.x + 2, 14, 2, 2, TINTE);
    l.text(TATI_EINHEIT.x + 2, 16, "DM", 15, TINTE, Schrift::FETT);
    l.text(TATI_LABEL.x + 2, TATI_LABEL.y + 13, "Siegpr\u00e4mie pro Spieler", 12, TINTE, Schrift::FETT);
    std::vector<uint8_t> bytes = Leinwand_All(l);
    return !bytes.empty() && Gen_Schreibe(k, "grafik/tatifont.all", bytes);
}

// A hand-drawn cross, variant v.
void Kreuz(Leinwand& l, int x, int y, int v)
{
    Kunst_Zufall z(uint32_t(31 + v));
    // a is drawn before b from the same sequence, and swapping them would change every cross. With
    // a = 1 and b = 2 the first stroke runs from (3, 4) to (13, 14), the second from (14, 2.5) to
    // (4, 13).
    const double a = z.Bereich(0, 3), b = z.Bereich(0, 3);
    l.linie_hart(x + 2 + a, y + 2 + b, x + 15 - b, y + 15 - a, 2.2, BLAU);
    l.linie_hart(x + 15 - a, y + 2 + a / 2, x + 3 + b / 2, y + 15 - b, 2.2, BLAU);
}

bool Gen_Toto(const Gen_Kontext& k)
{
    Leinwand l(TOTO_BILD_BR, TOTO_BILD_HO, SCHLUESSEL);
    l.hart = true;
    // the coupon's column: a slip with eleven rows of three boxes
    const Taktik_Rechteck s = {TOTO_SPALTE.x, TOTO_SPALTE.y, TOTO_SPALTE.w, TOTO_SPALTE.h};
    l.rechteck_hart(s.x, s.y, s.w, s.h, Rgb(200, 60, 50));
    l.rechteck_hart(s.x + 2, s.y + 2, s.w - 4, s.h - 4, Rgb(252, 236, 220));
    const char* ziffer[3] = {"1", "0", "2"};
    for (int i = 0; i < 11; i++) {
        const int y = s.y + TOTO_ZEILE_Y + TOTO_ZEILE_ABSTAND * i;
        l.text(s.x + 22, y + 13, std::to_string(i + 1), 10, Rgb(160, 50, 40), Schrift::FETT, Ausrichtung::RECHTS);
        for (int j = 0; j < 3; j++) {
            // The columns use the row spacing too, so the grid is square and changing that
            // constant moves the boxes both ways. The crosses and result rings are spaced by it as
            // well.
            const int x = s.x + TOTO_FELD_X + TOTO_ZEILE_ABSTAND * j;
            l.rechteck_hart(x, y, 18, 18, Rgb(200, 60, 50));
            l.rechteck_hart(x + 1, y + 1, 16, 16, Rgb(255, 250, 244));
            l.text(x + 9, y + 13, ziffer[j], 10, Rgb(230, 170, 160), Schrift::NORMAL, Ausrichtung::MITTE);
        }
    }
    // the row highlight: a yellow band around the three boxes, which show through
    l.rechteck_hart(TOTO_ZEILE_HELL.x, TOTO_ZEILE_HELL.y, TOTO_ZEILE_HELL.w, TOTO_ZEILE_HELL.h, Rgb(255, 220, 60));
    // Painting the key colour over the band cuts the holes, so this must follow the fill. They
    // start at 1, 21 and 41 and are 16 x 16, the size of a box without its border.
    for (int j = 0; j < 3; j++)
        l.rechteck_hart(TOTO_ZEILE_HELL.x + 20 * j + 1, TOTO_ZEILE_HELL.y + 1, 16, 16, SCHLUESSEL);
    for (int v = 0; v < TOTO_MARKEN; v++) Kreuz(l, TOTO_MARKE.x + TOTO_ZEILE_ABSTAND * v, TOTO_MARKE.y, v);
    // the result markers: a green ring around the box of the outcome
    for (int e = 0; e < 3; e++) {
        // Adding 9 gives the centre of an 18 pixel box. The ring's outer radius is also 9, so it
        // reaches the box's edge and leaves the digit inside free.
        const double cx = TOTO_ERGEBNIS.x + TOTO_ZEILE_ABSTAND * e + 9, cy = TOTO_ERGEBNIS.y + 9;
        l.ring(cx, cy, 7.2, 9, Rgb(30, 170, 60));
    }
    std::vector<uint8_t> bytes = Leinwand_All(l);
    return !bytes.empty() && Gen_Schreibe(k, "grafik/toto.all", bytes);
}

// The first sheet that fails stops the chain: later ones are not drawn, but files already written
// stay.
bool Gen_Taktik(const Gen_Kontext& k) { return Gen_Taktik1(k) && Gen_Taktik2(k) && Gen_Tatifont(k) && Gen_Toto(k); }

}  // namespace

ELF_GENERATOR("taktik and toto", 34, Gen_Taktik);
