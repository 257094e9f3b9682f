#!/bin/bash
# Installs the game as a player would, moves the installation elsewhere and starts it from a third folder: it must
# find all its content by itself, and its desktop entry must name a program and an icon that are there.
# Usage: install.sh BUILD_DIR
set -u
build=$1
work=$(mktemp -d)
game=
trap 'kill -KILL $game 2>/dev/null; wait; rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

fail() {
    echo "FAILED: $*"
    tail -n 20 "$work/log" 2>/dev/null
    exit 1
}

cmake --install "$build" --prefix "$work/first" > /dev/null || fail "cmake --install"
mv "$work/first" "$work/moved"
prefix=$work/moved
entry=$prefix/share/applications/ringside.desktop

[[ -f $entry ]] || fail "no desktop entry"
if command -v desktop-file-validate > /dev/null; then
    desktop-file-validate "$entry" || fail "the desktop entry is not valid"
fi
program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
icon=$(sed -n 's/^Icon=//p' "$entry")
[[ -x $prefix/bin/$program ]] || fail "the entry starts \"$program\", which is not in bin/"
[[ -f $prefix/share/icons/hicolor/scalable/apps/$icon.svg ]] || fail "the entry's icon \"$icon\" is not installed"

mkdir "$work/elsewhere"
cd "$work/elsewhere" || exit
"$prefix/bin/$program" --data-dir "$work/saves" > "$work/log" 2>&1 &
game=$!
# The club is built a few seconds after the start; by then every save file has been written once.
for _ in $(seq 200); do
    [[ -f $work/saves/LocalFile/UserData/saveE.txt ]] && break
    kill -0 $game 2>/dev/null || fail "it ended by itself"
    sleep 0.1
done
[[ -f $work/saves/LocalFile/UserData/saveE.txt ]] || fail "no club after 20 s"
sleep 2
kill -TERM $game
wait $game || fail "it ended with status $?"
game=
! grep '^error' "$work/log" || fail "the game reported errors"

# An installation without one of the tables that the build makes, or without all of them, says so, rather than
# starting on nothing.
rm "$prefix/share/ringside/generated/jsonData/std_pipe.json"
output=$(timeout 20 "$prefix/bin/$program" --data-dir "$work/saves" 2>&1) && fail "it ran without one of its tables"
[[ $output == *"content is missing"*"std_pipe.json"* ]] || fail "without one of its tables: $output"
rm -r "$prefix/share/ringside/generated"
output=$(timeout 20 "$prefix/bin/$program" --data-dir "$work/saves" 2>&1) && fail "it ran without its tables"
[[ $output == *"content is missing"* ]] || fail "without its tables: $output"
echo "installed, moved and started from elsewhere"
