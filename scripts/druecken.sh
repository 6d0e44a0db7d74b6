# Presses as a player makes them, for trying the game in its window by hand
# (X11 with xdotool and ImageMagick; not run by the test suite). Source it with
# the game running, then call the functions with the game's own coordinates
# (640 x 480; ELFMARK_SCALE is taken into account):
#
#   export DISPLAY=:28; . scripts/druecken.sh
#   frage nein           # a question box stands: slid off "Nein", slid off "Ja", then "Nein"
#   nichts 257 417 257 462 einzahlen 100 60 440 340
#   rechner_paare        # the calculator stands: 20 pairs of quick presses on its presets
#
# Each line of what was seen goes to stdout and to $LOG (default druecken.log).

W=$(xdotool search --name Elfmark | head -1)
# the window's own corner: xdotool's geometry counts a window manager's frame twice
read -r OX OY < <(xwininfo -id "$W" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{print x, $NF}')
S=${ELFMARK_SCALE:-1}
LOG=${LOG:-druecken.log}
gx() { echo $((OX + $1 * S)); }
gy() { echo $((OY + $1 * S)); }
notiz() { echo "$(date +%T) $*" | tee -a "$LOG"; }

# A press resting on (x, y); the same with the right button.
klick() { xdotool mousemove "$(gx "$1")" "$(gy "$2")" sleep 0.15 mousedown 1 sleep 0.1 mouseup 1; }
rklick() { xdotool mousemove "$(gx "$1")" "$(gy "$2")" sleep 0.15 mousedown 3 sleep 0.1 mouseup 3; }
# A press on (x1, y1) held $5 seconds (default 0.2), slid to (x2, y2) with the
# button down and let go there.
rutsch() {
    xdotool mousemove "$(gx "$1")" "$(gy "$2")" sleep 0.15 mousedown 1 sleep "${5:-0.2}" \
        mousemove "$(gx "$3")" "$(gy "$4")" sleep 0.1 mouseup 1
}
# The game's picture, and a sum of the rectangle x y w h of it.
bild() { import -window root -crop $((640 * S))x$((480 * S))+"$OX"+"$OY" +repage "$1"; }
summe() { import -window root -crop $(($3 * S))x$(($4 * S))+$((OX + $1 * S))+$((OY + $2 * S)) +repage rgb:- | md5sum | cut -c1-12; }

# The box of a question: its title and text (no button, no hand over them),
# and where the hand rests on its buttons.
JA_X=212 NEIN_X=412 KNOPF_Y=228
boxsum() { summe 136 120 368 84; }

# A question box stands: a press on "Nein" slid off onto "Ja", one on "Ja"
# slid off onto "Nein" (or, with $2 = aus, each slid off below the box), then
# a press resting on $1 (ja or nein). After each slide the box must stand as
# it stood; after the answer it must be gone.
frage() {
    local wie=${2:-knopf} ref s1 s2 s3 zn=$JA_X zj=$NEIN_X zy=$KNOPF_Y
    [ "$wie" = aus ] && { zn=$NEIN_X; zj=$JA_X; zy=300; }
    xdotool mousemove "$(gx $NEIN_X)" "$(gy $KNOPF_Y)"; sleep 0.5; ref=$(boxsum)
    rutsch $NEIN_X $KNOPF_Y $zn $zy; sleep 1.2; s1=$(boxsum)
    rutsch $JA_X $KNOPF_Y $zj $zy; sleep 1.2; s2=$(boxsum)
    if [ "$1" = ja ]; then klick $JA_X $KNOPF_Y; else klick $NEIN_X $KNOPF_Y; fi
    sleep 2; s3=$(boxsum)
    notiz "${FRAGE:-question} ($wie): slid off Nein: box $([ "$s1" = "$ref" ] && echo stands || echo GONE);" \
        "slid off Ja: box $([ "$s2" = "$ref" ] && echo stands || echo GONE);" \
        "resting $1: box $([ "$s3" = "$ref" ] && echo STANDS || echo gone)"
}

# A press on (x1, y1) slid off to (x2, y2) before the release, after a hold of
# ${10} seconds (default 0.2): the rectangle x y w h ($6..$9) must not change.
# Try a resting press on the same button once with the same rectangle, to see
# that it would show the change.
nichts() {
    local ref s
    xdotool mousemove "$(gx "$3")" "$(gy "$4")"; sleep 0.6; ref=$(summe "$6" "$7" "$8" "$9")
    rutsch "$1" "$2" "$3" "$4" "${10:-0.2}"; sleep 1.5; s=$(summe "$6" "$7" "$8" "$9")
    notiz "slid off $5 after ${10:-0.2} s: $([ "$s" = "$ref" ] && echo nothing || echo ACTED)"
}

# The calculator stands (as over the savings book): 20 pairs of presses on
# its presets 150 ms apart, the hand moving on at once, after the first to
# its "X" and on to the second preset, after the second to a digit key. Each
# pair must leave the calculator standing with the second preset as its
# amount; the pictures go to rechner_NN.png and into rechner_alle.png.
rechner_paare() {
    local p=("272 190 10" "272 210 100" "272 230 1.000" "368 190 10.000" "368 210 100.000" "368 230 1.000.000")
    local d=("238 255 1" "270 275 5" "302 295 9") i a b z
    for i in $(seq 0 19); do
        a=(${p[$((i % 6))]}); b=(${p[$(((i + 1 + i / 6) % 6))]}); z=(${d[$((i % 3))]})
        klick 338 315; sleep 0.6  # "C"
        xdotool mousemove "$(gx "${a[0]}")" "$(gy "${a[1]}")" sleep 0.3 mousedown 1 sleep 0.03 mouseup 1 \
            mousemove "$(gx 401)" "$(gy 315)" sleep 0.09 mousemove "$(gx "${b[0]}")" "$(gy "${b[1]}")" \
            mousedown 1 sleep 0.03 mouseup 1 mousemove "$(gx "${z[0]}")" "$(gy "${z[1]}")"
        sleep 1.2
        bild "rechner_$(printf %02d "$i").png"
        notiz "pair $i: ${a[2]}, then ${b[2]}, the hand on to ${z[2]}: expect the amount ${b[2]}"
    done
    for i in $(seq -w 0 19); do convert "rechner_$i.png" -crop 200x170+220+150 +repage "rechner_teil_$i.png"; done
    montage rechner_teil_??.png -tile 5x4 -geometry +2+2 rechner_alle.png
}
