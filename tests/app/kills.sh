#!/bin/bash
# Kills the real program at random moments, as a crash or a pulled plug would, again and again from one data folder.
# Every start must get as far as the kill, no save may be found damaged, and then the club must play on and earn.
# Usage: kills.sh GAME BOT KILLS [LONGEST_SECONDS]
set -u
game=$1 bot=$2 kills=$3 longest=${4:-7}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
saves=$work/saves

fail() {
    echo "FAILED: $*"
    tail -n 20 "$work/log"
    exit 1
}

"$bot" --until staffed --data-dir "$saves" > "$work/log" 2>&1 || fail "no club to begin with"
for kill in $(seq "$kills"); do
    delay=$(awk -v seed="$RANDOM$kill" -v longest="$longest" 'BEGIN { srand(seed); printf "%.2f", rand() * longest }')
    echo "== kill $kill after $delay s" >> "$work/log"
    "$game" --data-dir "$saves" >> "$work/log" 2>&1 &
    sleep "$delay"
    kill -KILL $!
    { wait $!; } 2>/dev/null
    status=$?
    # 128 + 9: it was still running when it was killed.
    ((status == 137)) || fail "kill $kill, after $delay s: it had ended with status $status"
done

damaged=$(find "$saves" -name '*.damaged')
[[ -z $damaged ]] || fail "set aside: $damaged"
! grep '^error' "$work/log" || fail "the game reported errors"
"$bot" --data-dir "$saves" --random 60 >> "$work/log" 2>&1 || fail "it does not play on"
echo "$kills kills, and it plays on"
