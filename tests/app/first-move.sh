#!/usr/bin/env bash
# The real program in a real window: a new player opens the first match, asks for a suggested word and plays it.
set -euo pipefail
pelko=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
source "$(dirname "$0")/real-window.sh"
preferences=$work/data/pelko/preferences.json

# value KEY: a top-level value of the preferences, or nothing.
value() {
    [[ -f $preferences ]] && jq -r --arg key "$1" '.[$key] // empty' "$preferences" || true
}

# until SECONDS COMMAND...: retries the command every half second.
until_true() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || { echo "gave up waiting for: $*"; return 1; }
        sleep 0.5
    done
}

click() { xdotool mousemove "$1" "$2" click 1; }

"$pelko" &
game=$!
xdotool search --sync --onlyvisible --class pelko >/dev/null

# The match is saved as it starts; the welcome popup's button lets the computer open it, which is saved too.
saved() { [[ -n $(value GameState) ]]; }
until_true 30 saved
first=$(value GameState)
suggestions=$(value sc)
computer_played() { click 243 637; sleep 0.5; [[ $(value GameState) != "$first" ]]; }
until_true 30 computer_played

# The bulb lays a suggested word, and the play button plays it: the stock of suggestions is saved with the move. The
# bulb takes taps once the computer's word and what follows it have gone: the popin that explains the points, which a
# tap may close, and, when the computer's word covered a star, the lesson of stars, which waits for its button where
# the welcome popup had its own (with no popup there, that point lies below the board, where a tap meets nothing).
# Both are tapped until a word is owed, which is kept with the match from the tap on, and then left alone while the
# word is sought and laid. Until the word has landed, the board takes no tap.
owed() { [[ -n $(value SuggestedWord) ]]; }
laid() { [[ $(value SuggestedWord) =~ ^([0-9]{3})+: ]]; }
suggest() {
    owed || { click 243 637; sleep 0.5; }
    owed || click 41 781
    sleep 2
    laid
}
until_true 90 suggest || { echo "the preferences: $(cat "$preferences")"; exit 1; }
before=$(value GameState)
played() { [[ $(value GameState) != "$before" ]]; }
play() { click 273 782; sleep 1; played; }
until_true 30 play
if [[ $(value sc) == "$suggestions" ]]; then
    echo "a move was made, but not with the suggested word"
    exit 1
fi

kill -0 $game
kill -TERM $game
wait $game
