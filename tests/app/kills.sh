#!/usr/bin/env bash
# The real program, killed at random moments of play: each launch goes on with the match that was saved, and the
# statistics and trophies are never lost, mixed or counted twice.
#   kills.sh PELKO [KILLS] [SEED]
set -euo pipefail
pelko=$1
kills=${2:-10}
RANDOM=${3:-1}
work=$(mktemp -d)
trap '{ kill -KILL $(jobs -p) && wait; } 2>/dev/null; rm -rf "$work"' EXIT
source "$(dirname "$0")/real-window.sh"
data=$work/data/pelko
preferences=$data/preferences.json
log=$work/log

# Two trophies of earlier periods: a gold one of period 7002 and a bronze one of period 7001.
trophies=AgAAAACAqcJZHt4IWhsAAAAAAAAAAIBaMcXP3QhZGwAAAAAAAAI=
mkdir -p "$data"
printf '{\n  "Trophies": "%s"\n}\n' "$trophies" >"$preferences"

# value KEY: a top-level value of the preferences, or nothing.
value() {
    sed -n "s/^  \"$1\": \(.*\),\?$/\1/p" "$preferences" | sed 's/,$//; s/^"//; s/"$//'
}
count() { local held; held=$(value "$1"); echo "${held:-0}"; }

# match: "ID TURN" of the saved match, or nothing. The save holds the match's id in its first 16 bytes, the number
# of bag letters n at 17, the number of letters of the last move k at 200 + n, and the turn at 213 + n + 3k.
match() {
    local state bytes n k
    state=$(value GameState)
    [[ -n $state ]] || return 0
    bytes=$work/state
    base64 -d <<<"$state" >"$bytes"
    n=$(od -An -td4 -j17 -N4 "$bytes" | tr -d ' ')
    k=$(od -An -td4 -j$((200 + n)) -N4 "$bytes" | tr -d ' ')
    echo "$(od -An -tx1 -N16 "$bytes" | tr -d ' \n') $(od -An -tu1 -j$((213 + n + 3 * k)) -N1 "$bytes" | tr -d ' ')"
}

fail() {
    echo "launch $launch: $*"
    echo "the preferences:"
    cat "$preferences"
    echo "the program said:"
    cat "$log"
    exit 1
}

# What was stored when it was last looked at.
last_started=0 last_ended=0 last_match= last_rewinds=0
# check: compares what is stored with what was stored before, and takes it as the new reference.
check() {
    [[ ! -e $preferences.damaged ]] || fail "the preferences were damaged"
    [[ -f $preferences ]] || fail "the preferences are gone"
    ! grep -E '^(error|exception): ' "$log" || fail "the program logged an error"
    [[ $(value Trophies) == "$trophies" ]] || fail "the trophies changed"

    local started ended bands=0 band now rewinds
    started=$(count s_gs) ended=$(count s_ge)
    for band in EasyWin EasyLoss MediumWin MediumLoss HardWin HardLoss; do
        bands=$((bands + $(count $band)))
    done
    now=$(match)
    ((started >= last_started && ended >= last_ended)) || fail "a count went down: $last_started, $last_ended before"
    ((bands == ended)) || fail "$ended matches ended, but the wins and losses add up to $bands"
    # A match is counted when it starts and when it ends, and it is saved from its start to its end.
    ((started == ended + (${#now} > 0 ? 1 : 0))) || fail "$started matches started and $ended ended, match: '$now'"
    # Only its end takes a match away: until then, the same match is there, at the same turn or later, unless a
    # rewind was spent on it.
    rewinds=$(count rwc)
    if [[ -n $last_match && $ended == "$last_ended" ]]; then
        [[ ${now% *} == "${last_match% *}" ]] || fail "the match '$last_match' became '$now' without ending"
        ((${now#* } >= ${last_match#* } || rewinds < last_rewinds)) || fail "the match '$last_match' went back to '$now'"
    fi
    last_started=$started last_ended=$ended last_match=$now last_rewinds=$rewinds
}

click() { xdotool mousemove "$1" "$2" click 1 2>/dev/null || true; }

# play: one action of the player, by pointer, whatever is on screen. Each point is harmless where it hits no button.
play() {
    case $((RANDOM % 4)) in
    0) # The buttons of the popups around a match, and an avatar.
        for point in "243 637" "243 606" "243 574" "90 320" "243 606"; do
            click $point
            sleep 0.4
        done
        ;;
    1) # A suggested word while there are suggestions, then play.
        (($(count sc) > 0)) && click 41 781
        sleep 1.5
        click 273 782
        sleep 1
        ;;
    *) # A pass: the play button asks, a second tap passes.
        click 273 782
        sleep 0.4
        click 273 782
        sleep 1
        ;;
    esac
}

for ((launch = 1; launch <= kills + 1; ++launch)); do
    "$pelko" 2>"$log" &
    game=$!
    timeout 30 xdotool search --sync --onlyvisible --class pelko >/dev/null || fail "no window"
    # The restored match, before any input: the computer may only finish its turn.
    sleep 2.5
    check
    ((launch <= kills)) || break

    # Killed at a random moment of the next 8 s, while the player goes on.
    rm -f "$work/killed"
    (
        sleep "$((RANDOM % 8)).$((RANDOM % 10))"
        kill -KILL $game
        touch "$work/killed"
    ) &
    killer=$!
    while [[ ! -e $work/killed ]]; do
        play
    done
    wait $killer
    { wait $game || true; } 2>/dev/null
    check
done
kill -TERM $game
wait $game
echo "$kills kills: $last_started matches started, $last_ended ended"
