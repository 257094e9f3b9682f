#!/bin/bash
# Starts the real program on a virtual display and uses it as a player would. Its content is one switch that turns
# the window from red to green, so that the test does not depend on how the game looks.
set -u
work=$(mktemp -d)
game= display=
trap 'kill -KILL $game 2>/dev/null; kill $display 2>/dev/null; wait; rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=none-at-all
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

fail() { echo "FAILED: $*"; cat "$work/log" 2>/dev/null; exit 1; }
eventually() {
    for _ in $(seq 300); do "$@" && return; sleep 0.1; done
    fail "$*"
}
refuses() {
    local message=$1 output; shift
    output=$(timeout 20 "$@" 2>&1) && fail "it ran: $*"
    [[ $output == *"$message"* ]] || fail "expected \"$message\", got \"$output\""
}
# The screen's file ends with its 600 x 640 pixels, four bytes each.
pixel_is() { [ "$(tail -c $((((640 - $2) * 600 - $1) * 4)) "$work/Xvfb_screen0" | od -An -N4 -tx4 | cut -c4-)" = "$3" ]; }
click() { xdotool mousemove "$1" "$2" click 1; }
cpu_ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }
is_idle() { local before; before=$(cpu_ticks); sleep 1; (($(cpu_ticks) - before <= 1)); }

program=$work/bin/ringside
mkdir -p "$work/bin" "$work/share/ringside/assets/Scenes" "$work/share/ringside/generated"
cp "$1" "$program"
# The game does not start without its tables, though this scene reads none of them.
built=$(dirname "$1")/../share/ringside
for folder in assets/jsonData assets/JsonConfig generated/jsonData generated/JsonConfig; do
    cp -RL "$built/$folder" "$work/share/ringside/$(dirname $folder)/"
done
cat > "$work/share/ringside/assets/Scenes/Startup.xml" <<'XML'
<scene>
  <node rect="fill">
    <Canvas/>
    <node name="Off" rect="fill"><Image color="#F00"/></node>
    <node name="On" rect="fill"><Image color="#0F0"/></node>
    <node position="-400 800" size="200 200"><Image/><Toggle graphic="../On"/></node>
  </node>
</scene>
XML

refuses "no display" env -u DISPLAY XDG_RUNTIME_DIR="$work" "$program" --data-dir "$work/saves"
refuses "is not a size" "$program" --size big

Xvfb -displayfd 3 -screen 0 600x640x24 -fbdir "$work" -noreset 3> "$work/display" 2> /dev/null &
display=$!
eventually test -s "$work/display"
export DISPLAY=:$(cat "$work/display")

# The window is wider than the game, which shows between x = 120 and x = 480.
"$program" --data-dir "$work/saves" --size 600x640 > "$work/log" 2>&1 &
game=$!
eventually pixel_is 300 320 ff0000
pixel_is 100 320 ff0000 && fail "there are no bars"
click 167 53
eventually pixel_is 300 320 00ff00

refuses "already running" "$program" --data-dir "$work/saves"

window=$(xdotool search --name '^Ringside$')
xdotool windowunmap "$window"
eventually is_idle
xdotool windowmap --sync "$window" windowsize --sync "$window" 360 640 windowmove --sync "$window" 0 0
eventually pixel_is 10 320 00ff00
click 47 53
eventually pixel_is 10 320 ff0000

kill -TERM $game
wait $game || fail "it ended with status $?"
game=
! grep '^error' "$work/log" || exit 1

# A folder without the right to write is played all the same. Root may write whatever the modes say, so it is a
# read-only mount, in namespaces of the test's own.
if unshare -rm true 2> /dev/null; then
    mkdir "$work/readonly"
    unshare -rm sh -c 'mount --bind "$1" "$1" && mount -o remount,bind,ro "$1" && exec timeout 3 "$2" --data-dir "$1/saves"' \
        - "$work/readonly" "$program" > "$work/log" 2>&1
    status=$?
    ((status == 124)) || fail "it did not keep running in a read-only folder (status $status)"
fi
