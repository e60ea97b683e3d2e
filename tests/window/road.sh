#!/bin/bash
# The road a child takes, in a real window with real clicks: the intro, the start screen, the island and a game, as
# far as the app has them. Every stop is photographed and must not be blank, and the log must hold no error.
# Takes the program to start; the driver beside it tells where things are on a screen of the same size.
set -euo pipefail
program=$1
drive=$(dirname "$program")/orvel-drive
assets=$(dirname "$(dirname "$(dirname "$program")")")/assets
size=1280x720
work=$(mktemp -d)
log=$work/log.txt
trap 'kill "$app" 2>/dev/null || true; rm -rf "$work"' EXIT

fail() {
    echo "road: $*"
    tail -n 30 "$log" || true
    exit 1
}
has_scene() { [[ -e $assets/scenes/$1.yaml ]]; }

# Waits until the log has so many lines (one by default) with the text, for at most so many seconds.
await() {
    local text=$1 seconds=$2 count=${3:-1}
    for ((tenth = 0; tenth < seconds * 10; ++tenth)); do
        (($(grep -cF -- "$text" "$log") >= count)) && return 0
        sleep 0.1
    done
    fail "waited $seconds s for \"$text\""
}

# Photographs the window; a blank or nearly single-coloured picture fails.
shot() {
    local file=$work/$1.png
    import -window "$window" "$file"
    local colours spread
    colours=$(identify -format '%k' "$file")
    spread=$(convert "$file" -colorspace Gray -format '%[fx:standard_deviation]' info:)
    ((colours > 200)) || fail "$1: the window shows only $colours colours"
    awk -v s="$spread" 'BEGIN { exit !(s > 0.04) }' || fail "$1: the window is nearly blank ($spread)"
    echo "road: $1 looks alive ($colours colours)"
}

# The middle of the first active object whose path ends with the name, in window pixels, in the scene that the
# driver opens, after the driver's commands (one a line).
where() {
    local scene=$1 commands=$2 name=$3
    printf '%s\nobjects\n' "$commands" | "$drive" --size "$size" --scene "$scene" 2>/dev/null | tail -n 1 |
        python3 -c '
import json, sys
name = sys.argv[1]
for seen in json.loads(sys.stdin.read())["objects"]:
    if seen["path"].endswith("/" + name):
        x, y, w, h = seen["rect"]
        print(int(x + w / 2), int(y + h / 2))
        break
else:
    sys.exit("no object " + name)
' "$name"
}

# The first game icon whose middle lies in the window, as "SCENE X Y", on the island the driver opens after its commands.
icon_in_view() {
    local commands=$1
    printf '%s\nobjects\n' "$commands" | "$drive" --size "$size" --scene MainMenu 2>/dev/null | tail -n 1 |
        python3 -c '
import json, re, sys
width, height = (int(v) for v in sys.argv[1].split("x"))
for seen in json.loads(sys.stdin.read())["objects"]:
    name = seen["path"].rsplit("/", 1)[-1]
    x, y, w, h = seen["rect"]
    if re.fullmatch(r"Game\d+", name) and 0 < x + w / 2 < width and 0 < y + h / 2 < height:
        print(name, int(x + w / 2), int(y + h / 2))
        break
else:
    sys.exit("no game icon in view")
' "$size"
}

click() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
    echo "road: clicked $3 at $1,$2"
}

"$program" --size "$size" --data "$work/data" --verbose 2>"$log" &
app=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Orvel$' | head -n 1) || fail "no window appeared"
await "Opened the scene Intro" 10
sleep 1
shot intro

# The play control answers a real click: on the start screen alone, the screen must change.
press_play() {
    local scene=$1 x y
    read -r x y < <(where "$scene" "wait 1.5" Play) || fail "the start screen has no play control"
    play_x=$x play_y=$y
    import -window "$window" "$work/before.png"
    click "$x" "$y" "the play control"
    sleep 0.4
    shot "$2"
    [[ $(compare -metric AE "$work/before.png" "$work/$2.png" null: 2>&1 || true) != 0 ]] ||
        fail "the click changed nothing on screen"
}

if has_scene MainMenu; then
    await "Opened the scene MainMenu" 10
    sleep 1.5
    shot start-screen
    press_play MainMenu after-play
    if grep -q Island "$assets/scenes/MainMenu.yaml"; then
        sleep 2
        shot island
        read -r game x y < <(icon_in_view "$(printf 'wait 1.5\ndown 0 %s %s\nup 0\nwait 2.5' "$play_x" "$play_y")") ||
            fail "the island shows no game icon"
        has_scene "$game" || fail "the icon of $game has no scene"
        click "$x" "$y" "the icon of $game"
        await "Opened the scene $game" 10
        sleep 1.5
        shot game
        # The back key leaves the game through the clearing scene for the island again.
        xdotool key --window "$window" Escape
        echo "road: pressed the back key"
        await "Opened the scene ClearScene" 10
        await "Opened the scene MainMenu" 10 2
        sleep 1.5
        shot island-again
    fi
else
    sleep 1
    press_play Intro after-play
fi

kill -0 "$app" 2>/dev/null || fail "the app stopped by itself"
if grep -E '\[(error|critical)\]' "$log"; then fail "the log has errors"; fi
echo "road: the app went as far as it goes, with no error"
