#!/usr/bin/env bash
# The real program, killed at random moments of the whole loop: while a match is played, while its result shows,
# during and just after the advertisement that doubles its cups, after a help used or bought, and after a change of
# the options or a reset of the statistics. Each launch goes on with the match that was saved; the statistics and
# trophies are never lost, mixed or counted twice; and what the screen last showed is kept: the badge never behind
# the wins counted, the stocks and the gauge as spent, the options as set.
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

# Two trophies of earlier periods: a gold one of period 7002 and a bronze one of period 7001. The player has ended two
# matches and seen every lesson, so that badges count and the helps take a tap from the start.
trophies=AgAAAACAqcJZHt4IWhsAAAAAAAAAAIBaMcXP3QhZGwAAAAAAAAI=
mkdir -p "$data"
cat >"$preferences" <<END
{
  "Avatar": 2,
  "EasyWin": 2,
  "GameRated": 1,
  "ProfileSeen": 1,
  "RewindExplained": 1,
  "StarAndVortexTutorial": 7,
  "Trophies": "$trophies",
  "TutorialStep": 5,
  "WordGaugeExplained": 1,
  "rwc": 2,
  "s_ge": 2,
  "s_gs": 2,
  "sc": 30,
  "wgc": 2
}
END

# value KEY: a top-level value of the preferences, or nothing.
value() {
    sed -n "s/^  \"$1\": \(.*\),\?$/\1/p" "$preferences" | sed 's/,$//; s/^"//; s/"$//'
}
count() { local held; held=$(value "$1"); echo "${held:-0}"; }
wins() { echo $(($(count EasyWin) + $(count MediumWin) + $(count HardWin))); }
bands() { echo $(($(wins) + $(count EasyLoss) + $(count MediumLoss) + $(count HardLoss))); }

# badge: the position on the ladder, "INDEX PERMILLE" of the way to the next badge.
badge() {
    local progress
    progress=$(value BadgeProgress)
    printf '%d %04d\n' "$(count BadgeIndex)" "$(awk -v p="${progress:-0}" 'BEGIN { printf "%d", p * 1000 + 0.5 }')"
}
# ahead A B: whether position A lies beyond position B.
ahead() {
    local a b
    read -ra a <<<"$1"
    read -ra b <<<"$2"
    ((a[0] > b[0] || (a[0] == b[0] && 10#${a[1]} > 10#${b[1]})))
}
# The last badge of the packaged ladder, which no win moves.
complete() { [[ $1 == "99 1000" ]]; }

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
    echo "launch $launch, killed $kind: $*"
    echo "the preferences:"
    cat "$preferences"
    echo "the program said:"
    cat "$log"
    exit 1
}

# What was stored when it was last looked at.
last_started=2 last_ended=2 last_match= last_bands=2 last_badge=$(badge)
# What the screen showed before the kill, set by each kind of kill for `check`: the wins and losses after a reset, a
# position that the ladder must be beyond, "KEY=VALUE" of what is stored, and whether a rewind may take the match back.
shown_bands= badge_beyond= shown=() rewound=
# check: compares what is stored with what was stored before and with what the screen showed, and takes it as the new
# reference.
check() {
    [[ ! -e $preferences.damaged ]] || fail "the preferences were damaged"
    [[ -f $preferences ]] || fail "the preferences are gone"
    ! grep -E '^(error|exception): ' "$log" || fail "the program logged an error"
    [[ $(value Trophies) == "$trophies" ]] || fail "the trophies changed"

    local started ended bands now position entry
    started=$(count s_gs) ended=$(count s_ge) bands=$(bands) position=$(badge)
    now=$(match)
    ((started >= last_started && ended >= last_ended)) || fail "a count went down: $last_started, $last_ended before"
    # Each match that ends adds a win or a loss, and only a reset takes them away.
    ((bands == ${shown_bands:-$((last_bands + ended - last_ended))})) ||
        fail "$((ended - last_ended)) more matches ended, and the wins and losses went from $last_bands to $bands"
    # A match is counted when it starts and when it ends, and it is saved from its start to its end.
    ((started == ended + (${#now} > 0 ? 1 : 0))) || fail "$started matches started and $ended ended, match: '$now'"
    # Only its end takes a match away: until then, the same match is there, at the same turn or later, unless a
    # rewind was spent on it.
    if [[ -n $last_match && $ended == "$last_ended" ]]; then
        [[ ${now% *} == "${last_match% *}" ]] || fail "the match '$last_match' became '$now' without ending"
        ((${now#* } >= ${last_match#* })) || [[ -n $rewound ]] || fail "the match '$last_match' went back to '$now'"
    fi
    # The ladder never goes back, and a win whose result showed has moved it.
    ! ahead "$last_badge" "$position" || fail "the badge went back from '$last_badge' to '$position'"
    if [[ -n $badge_beyond ]] && ! complete "$badge_beyond"; then
        ahead "$position" "$badge_beyond" || fail "the result showed a win beyond '$badge_beyond', and the badge is '$position'"
    fi
    for entry in ${shown[@]+"${shown[@]}"}; do
        [[ $(value "${entry%%=*}") == "${entry#*=}" ]] ||
            fail "the screen showed ${entry%%=*} '${entry#*=}', and '$(value "${entry%%=*}")' is stored"
    done
    last_started=$started last_ended=$ended last_match=$now last_bands=$bands last_badge=$position
    shown_bands= badge_beyond= shown=() rewound=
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

# Until the saved match has stayed the same for 5 s, the computer's turn over, and the popins that tell of it closed by
# taps on the board: the controls take a tap then, and ask for no popin while another shows.
settle() {
    local state before deadline=$((SECONDS + 40))
    state=$(value GameState)
    while ((SECONDS < deadline)); do
        sleep 5
        before=$state state=$(value GameState)
        [[ $state != "$before" ]] || break
    done
    for _ in 1 2; do
        click 243 432
        sleep 1.5
    done
}

# As a crash or a power cut would.
kill_now() {
    kill -KILL $game
    { wait $game || true; } 2>/dev/null
}

# The advertisement that a rewarded offer shows pays once its countdown is over, and closes by its button.
watch_advertisement() {
    sleep 6
    click 243 537
}

# At a random moment of the next 8 s, while the player goes on.
kill_in_play() {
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
}

# Words played until the match ends, then killed while its result shows, during the advertisement that doubles the
# cups, or after the doubled cups have come.
kill_at_result() {
    local ended wins before deadline=$((SECONDS + 240))
    ended=$(count s_ge) wins=$(wins) before=$(badge)
    while (($(count s_ge) == ended)); do
        ((SECONDS < deadline)) || { kill_now; return; }
        (($(count sc) > 0)) && click 41 781
        sleep 1.5
        click 273 782
        sleep 2
    done
    # The result comes after the last move's animations, which take up to 9 s on a loaded machine.
    sleep "$((9 + RANDOM % 3)).$((RANDOM % 10))"
    kind="while the result shows"
    # A loss offers to cancel it where a win offers to double its cups.
    (($(wins) > wins)) || { kill_now; return; }
    badge_beyond=$before
    case $((RANDOM % 3)) in
    0) ;;
    1)
        kind="during the double cups' advertisement"
        click 243 615
        sleep "$((RANDOM % 7)).$((RANDOM % 10))"
        click 243 537
        sleep "0.$((RANDOM % 10))"
        ;;
    *)
        kind="after the double cups"
        local position seen
        position=$(badge) seen=$(count RewardedSeen)
        click 243 615
        watch_advertisement
        sleep 3
        # Unless no advertisement was there to show.
        (($(count RewardedSeen) == seen)) || badge_beyond=$position
        ;;
    esac
    kill_now
}

# A help used from its stock, or bought with an advertisement once the stock is empty, and killed a moment later.
kill_after_help() {
    settle
    local stock
    case $((RANDOM % 3)) in
    0) # The suggested word is kept with the stock that paid for it; while one lies on the board, the bulb takes no tap.
        kind="after a suggestion"
        [[ -z $(value SuggestedWord) ]] || return 0
        stock=$(count sc)
        click 41 781
        if ((stock > 0)); then
            shown+=("sc=$((stock - 1))")
        else
            watch_advertisement
        fi
        sleep 3
        ;;
    1)
        kind="after the word gauge"
        [[ -z $(value WordGaugeActivated) ]] || return 0
        stock=$(count wgc)
        click 99 781
        if ((stock > 0)); then
            shown+=("wgc=$((stock - 1))")
        else
            watch_advertisement
        fi
        sleep 3
        shown+=("WordGaugeActivated=1")
        ;;
    *) # During the rewind's animations: the position that it reaches is kept.
        kind="during a rewind"
        [[ -n $(value RewindGameStateA) && -n $(value RewindGameStateB) ]] || return 0
        local older
        older=$(value RewindGameStateA) stock=$(count rwc)
        click 156 781
        if ((stock > 0)); then
            shown+=("rwc=$((stock - 1))")
        else
            watch_advertisement
        fi
        sleep "$((RANDOM % 3)).$((RANDOM % 10))"
        shown+=("GameState=$older")
        rewound=1
        ;;
    esac
    kill_now
}

# The options switched, or the statistics reset, and killed a moment later.
kill_after_setting() {
    settle
    if ((RANDOM % 2)); then
        kind="after the options"
        local dark sound
        dark=$([[ -n $(value IsDarkModeEnabled) ]] || echo 1)
        sound=$([[ -n $(value IsSoundDisabled) ]] || echo 1)
        click 39 40
        sleep 1.5
        click 243 441
        sleep 0.5
        click 243 365
        shown+=("IsDarkModeEnabled=$dark" "IsSoundDisabled=$sound")
    else
        kind="after a reset of the statistics"
        click 55 118
        sleep 1.5
        click 243 625
        sleep 1.5
        click 243 455
        shown_bands=0
    fi
    sleep "$((1 + RANDOM % 3)).$((RANDOM % 10))"
    kill_now
}

declare -A kinds
kind="at the start"
for ((launch = 1; launch <= kills + 1; ++launch)); do
    "$pelko" 2>"$log" &
    game=$!
    timeout 30 xdotool search --sync --onlyvisible --class pelko >/dev/null || fail "no window"
    # The restored match, before any input: the computer may only finish its turn.
    sleep 2.5
    check
    ((launch <= kills)) || break

    kind="in play"
    case $((RANDOM % 5)) in
    0) kill_in_play ;;
    1 | 2) kill_at_result ;;
    3) kill_after_help ;;
    *) kill_after_setting ;;
    esac
    # A help that could not be taken leaves the game running: it is killed in play.
    if kill -0 $game 2>/dev/null; then
        kind="in play"
        kill_now
    fi
    kinds[$kind]=$((${kinds[$kind]:-0} + 1))
    check
    echo "launch $launch: killed $kind, and all was kept"
done
kill -TERM $game
wait $game
echo "$kills kills: $last_started matches started, $last_ended ended"
for kind in "${!kinds[@]}"; do
    echo "  ${kinds[$kind]} $kind"
done
