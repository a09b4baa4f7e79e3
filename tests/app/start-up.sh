#!/usr/bin/env bash
# The real program: what it cannot run with is one clear line and a failure, and SIGTERM is an orderly end.
set -euo pipefail
pelko=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work SDL_AUDIODRIVER=dummy
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

# refuses EXPECTED_TEXT [ARGUMENT...]
refuses() {
    local expected=$1 output
    shift
    if output=$("$pelko" "$@" 2>&1) || [[ $output != "pelko: "*"$expected"* || $output == *$'\n'* ]]; then
        echo "pelko $*: expected a failure with one line about '$expected', got: $output"
        exit 1
    fi
}

# Bit 14 of the mask of caught signals is SIGTERM.
handles_sigterm() {
    [[ /proc/$1/exe -ef $pelko ]] && ((0x$(sed -n 's/^SigCgt:\s*//p' "/proc/$1/status") & 1 << 14))
}

echo '{"analyticsUrl": ' >"$work/cut.json"
refuses "unknown option" --fast
refuses "no language" --language nl
refuses "the settings file '$work/missing.json' does not exist" --settings "$work/missing.json"
refuses "the settings file '$work/cut.json/' cannot be used: Could not read '$work/cut.json/': Not a directory" \
    --settings "$work/cut.json/"
refuses "not valid JSON" --settings "$work/cut.json"
# The settings may come from a command, through a pipe; they pass, and only the display is missing.
refuses "not valid JSON" --settings <(cat "$work/cut.json")
refuses "no display" --settings <(echo '{}')
refuses "/proc/self/status" --settings /proc/self/status
refuses "cut.json" --data-dir "$work/cut.json/data"
refuses "no display"
DISPLAY=:9999 refuses "no display"

export QT_QPA_PLATFORM=offscreen
"$pelko" &
game=$!
until handles_sigterm $game; do
    kill -0 $game
    sleep 0.05
done
refuses "already running"
kill -TERM $game
wait $game
