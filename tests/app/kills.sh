#!/usr/bin/env bash
# The real program, killed at the moments of the whole loop: while a match is played, while the result of a win or of a
# loss shows, during and just after the advertisement that doubles a win's cups, after a help used or bought, and
# after a change of the options or a reset of the statistics, and in the half second after the card of an advertisement
# that has paid closes. Each launch goes on with the match that was saved; the
# statistics and trophies are never lost, mixed or counted twice; and what the screen last showed is kept: the badge
# never behind the wins counted, the stocks and the gauge as spent, the options as set. A kill that misses the moment
# it is for fails the test. Three players share the kills out, at once, each with a data folder and an X server of its
# own.
#   kills.sh PELKO [ROUNDS] [SEED]: every kind of kill as often as a round holds it, ROUNDS times (once by default).
# Sourced, it defines its functions and runs nothing.
set -euo pipefail

# Two trophies of earlier periods: a gold one of period 7002 and a bronze one of period 7001.
trophies=AgAAAACAqcJZHt4IWhsAAAAAAAAAAIBaMcXP3QhZGwAAAAAAAAI=

# value KEY: a top-level value of the preferences, or nothing; during a check, of the one copy that the check reads, so
# that a game that goes on meanwhile cannot show it half of one moment and half of the next.
value() { jq -r --arg key "$1" '.[$key] // empty' "${snapshot:-$preferences}"; }
count() { local held; held=$(value "$1"); echo "${held:-0}"; }
wins() { echo $(($(count EasyWin) + $(count MediumWin) + $(count HardWin))); }
losses() { echo $(($(count EasyLoss) + $(count MediumLoss) + $(count HardLoss))); }
bands() { echo $(($(wins) + $(losses))); }
# store FILTER...: changes the preferences as jq does, while the game is down.
store() {
    jq "$@" "$preferences" >"$work/edited"
    mv "$work/edited" "$preferences"
}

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

# The saved match, decoded into $work/state, with the number of bag letters n at byte 17 and the number of letters of
# the last move k at byte 200 + n. Its scores follow at 208 + n + 3k, the player's points first and the computer's two
# bytes later, then the player to move at 212 + n + 3k and the turn at 213 + n + 3k.
decode_match() {
    local bytes=$work/state n k
    base64 -d <<<"$(value GameState)" >"$bytes"
    n=$(od -An -td4 -j17 -N4 "$bytes" | tr -d ' ')
    k=$(od -An -td4 -j$((200 + n)) -N4 "$bytes" | tr -d ' ')
    scores=$((208 + n + 3 * k))
}
byte() { od -An -tu1 -j"$1" -N1 "$work/state" | tr -d ' '; }

# match: "ID TURN" of the saved match, or nothing.
match() {
    is_set GameState || return 0
    decode_match
    echo "$(od -An -tx1 -N16 "$work/state" | tr -d ' \n') $(byte $((scores + 5)))"
}

# end_near PLAYER COMPUTER [MOVER]: the saved match one move from its end, with these points, and with MOVER (1 for the
# computer) to move, while the game is down.
end_near() {
    local at byte
    is_set GameState || fail "no match was saved to end"
    decode_match
    for byte in "$scores $1" "$((scores + 2)) $2" ${3:+"$((scores + 4)) $3"}; do
        read -r at byte <<<"$byte"
        printf "\\x$(printf %02x "$byte")" | dd of="$work/state" bs=1 seek="$at" conv=notrunc status=none
    done
    # A suggested word kept for the match as it was would no longer fit it.
    store --arg state "$(base64 -w0 "$work/state")" '.GameState = $state | del(.SuggestedWord)'
}

fail() {
    echo "launch $launch, killed $kind: $*"
    echo "the preferences${snapshot:+ that the check read}:"
    cat "${snapshot:-$preferences}"
    echo "the program said:"
    cat "$log"
    exit 1
}

# check: compares what is stored with what was stored before and with what the screen showed, and takes it as the new
# reference.
check() {
    local aside
    for aside in damaged unread; do
        [[ ! -e $preferences.$aside ]] || fail "the preferences were set aside as $aside"
    done
    [[ -f $preferences ]] || fail "the preferences are gone"
    # The game replaces the file whole, so a copy is one moment of it.
    cp "$preferences" "$work/snapshot" || fail "the preferences are gone"
    snapshot=$work/snapshot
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
    shown_bands= badge_beyond= shown=() rewound= snapshot=
}

# pixel X Y: the colour RRGGBB at a point of the screen, from the image of it that the X server keeps in a file.
pixel() {
    local header colours line
    read -r header _ _ _ _ _ _ _ _ _ _ _ line _ _ _ _ _ _ colours _ < <(od -An -tu4 --endian=big -w100 -N100 "$screen")
    od -An -tx1 -j$((header + colours * 12 + $2 * line + $1 * 4)) -N3 "$screen" | awk '{ print $3 $2 $1 }'
}
# shows WHAT: whether the screen shows it, by the colour of one point where it is flat, in light and dark mode alike.
shows() {
    local colour
    case $1 in
    turn) [[ $(pixel 210 770) == 1e9160 ]] ;;  # the play button, lit for the player
    popin) [[ $(pixel 70 250) == 2274e0 ]] ;; # the popin over the board that tells whose turn it is
    offer) [[ $(pixel 100 615) == 7a4fd6 ]] ;; # the result's button that doubles the cups
    badge) # the orange button that collects a new badge
        colour=$(pixel 100 537)
        ((0x${colour:0:2} > 0xe0 && 0x${colour:2:2} > 0xa0 && 0x${colour:2:2} < 0xc8 && 0x${colour:4:2} < 0x50))
        ;;
    countdown) [[ $(pixel 220 345) == 7a4fd6 ]] ;; # the rewarded advertisement's count, before it pays
    earned) [[ $(pixel 220 345) == 1e9160 ]] ;;    # and once it has paid
    interstitial) [[ $(pixel 243 345) == 2274e0 ]] ;; # the logo of the advertisement between matches
    popup) # the shade over the screen's plain background
        colour=$(pixel 8 650)
        [[ $colour != f6f1e7 && $colour != 141b26 ]]
        ;;
    *) return 2 ;;
    esac
}
# await SECONDS WHAT...: until the screen shows one of them, or the kill misses its moment.
await() {
    local deadline=$((SECONDS + $1)) what
    shift
    while ((SECONDS < deadline)); do
        for what in "$@"; do
            shows "$what" && return 0
        done
        sleep 0.2
    done
    fail "the screen never showed: $*"
}

# click X Y: a tap, and the pointer put away off the window, where it lights no button and hides no point read.
click() { xdotool mousemove "$1" "$2" click 1 mousemove 530 950 2>/dev/null || true; }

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
        pass
        sleep 1
        ;;
    esac
}
pass() {
    click 273 782
    sleep 0.4
    click 273 782
}

# The player's turn, the computer's over, and the popin that tells of it closed by taps on the board: the controls
# take a tap then, and ask for no popin while another shows.
settle() {
    await 40 turn
    sleep 0.5
    for _ in 1 2 3 4 5 6 7 8 9 10; do
        shows popin || return 0
        click 243 432
        sleep 0.5
    done
    fail "the popin of the player's turn did not close"
}

# As a crash or a power cut would.
kill_now() {
    kill -KILL $game
    { wait $game || true; } 2>/dev/null
}

# The rewarded advertisement that was asked for, watched until it pays and closed by its button.
watch_advertisement() {
    await 10 countdown
    await 15 earned
    click 243 548
    wait_until 5 "the advertisement did not close" gone earned
}

# kill_after_the_card: the rewarded advertisement that was asked for, watched until it pays and closed by its button,
# and a kill 0 to 0.4 s after its card has gone from the screen, before the game shows what it paid for.
kill_after_the_card() {
    local deadline=$((SECONDS + 5))
    await 10 countdown
    await 15 earned
    click 243 548
    while shows earned; do
        ((SECONDS < deadline)) || fail "the advertisement did not close"
        sleep 0.05
    done
    sleep "0.$((RANDOM % 5))"
    kill_now
}

# wait_until SECONDS WHY COMMAND...: until the command succeeds, or the kill misses its moment for that reason.
wait_until() {
    local deadline=$((SECONDS + $1)) why=$2
    shift 2
    until "$@"; do
        ((SECONDS < deadline)) || fail "$why"
        sleep 0.2
    done
}
below() { (($(count "$1") < $2)); }
gone() { ! shows "$1"; }
is_set() { [[ -n $(value "$1") ]]; }
is() { [[ $(value "$1") == "$2" ]]; }

# suggest: a suggested word laid on the board, from the stock or bought with an advertisement. A word that was paid
# for in this turn is laid again at launch, and the bulb takes no tap while it lies on the board.
suggest() {
    local stock
    stock=$(count sc)
    if is_set SuggestedWord; then
        :
    elif ((stock > 0)); then
        click 41 781
        wait_until 10 "no suggestion was taken from the stock of $stock" below sc "$stock"
    else
        click 41 781
        watch_advertisement
    fi
    # The word's letters fly onto the board.
    sleep 1.5
}

# At a random moment of the next 8 s, while the player goes on.
kill_in_play() {
    local player
    while :; do
        play
    done &
    player=$!
    sleep "$((RANDOM % 8)).$((RANDOM % 10))"
    kill_now
    kill $player
    { wait $player || true; } 2>/dev/null
}

# reach_result win|loss: the move that ends the match set up by `end_near`, the player's suggested word or the
# computer's own, and its result on screen, past the advertisement that may come between two matches.
reach_result() {
    local ended suggested= deadline=$((SECONDS + 60))
    ended=$(count s_ge)
    while (($(count s_ge) == ended)); do
        ((SECONDS < deadline)) || fail "the match did not end"
        if [[ $1 == loss ]] || ! shows turn; then
            sleep 0.2
        else
            # One suggested word a turn, and the play button until it takes it.
            if [[ $(match) != "$suggested" ]]; then
                settle
                suggest
                suggested=$(match)
            fi
            click 273 782
            sleep 1.5
        fi
    done
    for _ in 1 2 3 4 5; do
        await 30 popup
        shows interstitial || return 0
        click 243 558
        sleep 0.5
    done
    fail "the advertisement between two matches did not close"
}

# Killed while the result of a win shows, during the advertisement that doubles its cups, or after the doubled cups
# have come. The match was set up one move from a win.
kill_at_win() {
    local wins before position
    wins=$(wins) before=$(badge)
    reach_result win
    (($(wins) > wins)) || fail "the match set up for a win was lost"
    badge_beyond=$before
    case $1 in
    result) sleep "$((RANDOM % 3)).$((RANDOM % 10))" ;;
    *)
        # Once five matches have started, the advertisement between two matches may come over the result a moment
        # after it has shown.
        for _ in 1 2 3 4 5; do
            await 20 offer badge interstitial
            if shows interstitial; then
                click 243 558
            elif shows badge; then
                click 243 537
            else
                break
            fi
            sleep 0.5
        done
        shows offer || fail "the result offered no advertisement to double the cups"
        position=$(badge)
        click 243 615
        await 10 countdown
        if [[ $1 == during ]]; then
            sleep "$((RANDOM % 3)).$((RANDOM % 10))"
            shows countdown || fail "the advertisement had paid"
        elif [[ $1 == closed ]]; then
            badge_beyond=$position
            kill_after_the_card
            return
        else
            watch_advertisement
            badge_beyond=$position
            sleep "$((1 + RANDOM % 2)).$((RANDOM % 10))"
        fi
        ;;
    esac
    kill_now
}

# Killed while the result of a loss shows: the match was set up one move from the computer's win, at its turn.
kill_at_loss() {
    local losses
    losses=$(losses)
    reach_result loss
    (($(losses) > losses)) || fail "the match set up for a loss was won"
    sleep "$((RANDOM % 3)).$((RANDOM % 10))"
    kill_now
}

# A help used from its stock, or bought with an advertisement once the stock is empty, and killed a moment later; or
# bought, and killed as the advertisement's card closes (`closed`), when the word may still be owed and not yet laid.
kill_after_suggestion() {
    settle
    local stock saved
    stock=$(count sc) saved=$(value GameState)
    if [[ $1 == closed ]]; then
        click 41 781
        shown+=("sc=0")
        kill_after_the_card
        [[ $(value SuggestedWord) =~ ^([0-9]{3})*:(.*)$ && ${BASH_REMATCH[2]} == "$saved" ]] ||
            fail "the suggested word paid for was not kept with its match: '$(value SuggestedWord)'"
        return
    fi
    suggest
    # The word is kept with the stock that paid for it, or with nothing spent when an advertisement did: its letters
    # (three digits each), then the match that it was bought for, which is the saved match as it was.
    shown+=("sc=$((stock > 0 ? stock - 1 : 0))" "GameState=$saved")
    sleep "$((RANDOM % 2)).$((RANDOM % 10))"
    kill_now
    [[ $(value SuggestedWord) =~ ^([0-9]{3})+:(.*)$ && ${BASH_REMATCH[2]} == "$saved" ]] ||
        fail "the suggested word was not kept with its match: '$(value SuggestedWord)'"
}

kill_after_gauge() {
    settle
    local stock
    stock=$(count wgc)
    click 99 781
    if [[ ${1-} == closed ]]; then
        shown+=("wgc=0" "WordGaugeActivated=1")
        kill_after_the_card
        return
    fi
    if ((stock > 0)); then
        shown+=("wgc=$((stock - 1))")
    else
        watch_advertisement
    fi
    wait_until 5 "the word gauge did not come on" is_set WordGaugeActivated
    shown+=("WordGaugeActivated=1")
    sleep "$((RANDOM % 2)).$((RANDOM % 10))"
    kill_now
}

# During the rewind's animations: the position that it reaches is kept. A rewind takes back a pair of moves, which
# the player makes by passing. Bought with an advertisement, it is killed as the card closes (`closed`).
kill_during_rewind() {
    local older stock deadline=$((SECONDS + 60))
    settle
    until is_set RewindGameStateA && is_set RewindGameStateB; do
        ((SECONDS < deadline)) || fail "no pair of moves to take back"
        pass
        sleep 1
        settle
    done
    older=$(value RewindGameStateA) stock=$(count rwc)
    click 156 781
    if [[ ${1-} == closed ]]; then
        shown+=("rwc=0" "GameState=$older")
        rewound=1
        kill_after_the_card
        return
    fi
    if ((stock > 0)); then
        shown+=("rwc=$((stock - 1))")
    else
        watch_advertisement
    fi
    wait_until 5 "the rewind did not start" is GameState "$older"
    sleep "$((RANDOM % 2)).$((RANDOM % 10))"
    shown+=("GameState=$older")
    rewound=1
    kill_now
}

# The options switched, or the statistics reset, and killed a moment later.
kill_after_options() {
    settle
    local dark sound
    dark=$([[ -n $(value IsDarkModeEnabled) ]] || echo 1)
    sound=$([[ -n $(value IsSoundDisabled) ]] || echo 1)
    click 39 40
    sleep 1.5
    click 243 441
    sleep 0.5
    click 243 365
    shown+=("IsDarkModeEnabled=$dark" "IsSoundDisabled=$sound")
    sleep "$((RANDOM % 2)).$((5 + RANDOM % 5))"
    kill_now
}

kill_after_reset() {
    settle
    click 55 118
    sleep 1.5
    click 243 625
    sleep 1.5
    click 243 455
    shown_bands=0
    sleep "$((RANDOM % 2)).$((5 + RANDOM % 5))"
    kill_now
}

launch_game() {
    "$pelko" 2>"$log" &
    game=$!
    timeout 30 xdotool search --sync --onlyvisible --class pelko >/dev/null || fail "no window"
    # The restored match, before any input: the computer may only finish its turn.
    sleep 1
    check
}

# prepare KIND: what the kind of kill starts from, set in the preferences while the game is down. A match one move
# from its end needs a saved match: one more launch starts it, and a kill ends that launch.
prepare() {
    case $1 in
    kill_at_win* | kill_at_loss)
        if ! is_set GameState; then
            kind="at the start of a match"
            launch_game
            wait_until 20 "no match was saved" is_set GameState
            kill_now
            check
        fi
        if [[ $1 == kill_at_loss ]]; then
            decode_match
            end_near "$(byte "$scores")" 24 1
        else
            end_near 24 0
        fi
        ;;
    # A word is paid for afresh, without one of an earlier launch on the board.
    "kill_after_suggestion stock") store 'del(.SuggestedWord) | if (.sc // 0) > 0 then . else .sc = 3 end' ;;
    "kill_after_suggestion bought" | "kill_after_suggestion closed") store 'del(.SuggestedWord) | .sc = 0' ;;
    kill_after_gauge) store 'del(.WordGaugeActivated)' ;;
    # Bought with an advertisement.
    "kill_after_gauge closed") store 'del(.WordGaugeActivated) | .wgc = 0' ;;
    "kill_during_rewind closed") store '.rwc = 0' ;;
    esac
}

# player INDEX KIND...: the launches and kills of one player, in a data folder and on an X server of its own.
player() {
    work=$root/player$1
    RANDOM=$((seed * 100 + $1))
    shift
    mkdir -p "$work"
    trap '{ kill -KILL $(jobs -p) && wait; } 2>/dev/null' EXIT
    source "$(dirname "$0")/real-window.sh"
    data=$work/data/pelko
    preferences=$data/preferences.json
    log=$work/log
    screen=$work/Xvfb_screen0

    # The player has ended two matches and seen every lesson, so that badges count and the helps take a tap from the
    # start.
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
    # What was stored when it was last looked at.
    last_started=2 last_ended=2 last_match= last_bands=2 last_badge=$(badge)
    # What the screen showed before the kill, set by each kind of kill for `check`: the wins and losses after a reset,
    # a position that the ladder must be beyond, "KEY=VALUE" of what is stored, and whether a rewind may take the
    # match back.
    shown_bands= badge_beyond= shown=() rewound=

    local next swap i j launch=0 order=("$@")
    for ((i = ${#order[@]} - 1; i > 0; --i)); do
        j=$((RANDOM % (i + 1)))
        swap=${order[i]} order[i]=${order[j]} order[j]=$swap
    done
    for next in ${order[@]+"${order[@]}"} ""; do
        ((++launch))
        [[ -z $next ]] || prepare "${next%%=*}"
        kind="at the start"
        launch_game
        [[ -n $next ]] || break
        kind=${next#*=}
        ${next%%=*}
        check
        echo "launch $launch: killed $kind, and all was kept"
    done
    kill -TERM $game
    wait $game
    echo "$last_started matches started, $last_ended ended"
}

# The kinds of kill, "FUNCTION=NAME", as often as each comes in a round; they are dealt in this order to the players,
# one each in turn, so that the long ones are shared out, and each player takes its own in an order drawn from the seed.
kinds=(
    "kill_at_win after=after the double cups"
    "kill_at_win during=during the double cups' advertisement"
    "kill_at_win closed=as the double cups' advertisement closes"
    "kill_at_win result=while the result of a win shows"
    "kill_at_loss=while the result of a loss shows"
    "kill_during_rewind=during a rewind"
    "kill_during_rewind closed=as the advertisement for a rewind closes"
    "kill_after_suggestion bought=after a suggestion bought with an advertisement"
    "kill_after_suggestion closed=as the advertisement for a suggestion closes"
    "kill_after_gauge=after the word gauge"
    "kill_after_gauge closed=as the advertisement for the word gauge closes"
    "kill_after_suggestion stock=after a suggestion"
    "kill_after_suggestion stock=after a suggestion"
    "kill_after_options=after the options"
    "kill_after_reset=after a reset of the statistics"
    "kill_after_reset=after a reset of the statistics"
    "kill_in_play=in play"
    "kill_in_play=in play"
    "kill_in_play=in play"
)

main() {
    pelko=$1
    rounds=${2:-1}
    seed=${3:-1}
    root=$(mktemp -d)
    trap '{ kill -KILL $(jobs -p) && wait; } 2>/dev/null; rm -rf "$root"' EXIT
    players=3
    hands=()
    for ((round = 0; round < rounds; ++round)); do
        for entry in "${kinds[@]}"; do
            hands+=("$entry")
        done
    done
    pids=()
    for ((p = 0; p < players; ++p)); do
        hand=()
        for ((i = p; i < ${#hands[@]}; i += players)); do
            hand+=("${hands[i]}")
        done
        player $p "${hand[@]}" >"$root/player$p.out" 2>&1 &
        pids+=($!)
    done
    failed=0
    for ((p = 0; p < players; ++p)); do
        wait "${pids[p]}" || failed=1
        sed "s/^/player $p: /" "$root/player$p.out"
    done
    echo "${#hands[@]} kills in $SECONDS s:"
    sed -n 's/^launch [0-9]*: killed \(.*\), and all was kept$/\1/p' "$root"/player*.out | sort | uniq -c
    exit $failed
}

if [[ ${BASH_SOURCE[0]} == "$0" ]]; then
    main "$@"
fi
