#!/usr/bin/env bash
# The installed game stands on its own: real files only, a valid desktop entry, and it starts.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/usr" >/dev/null

if links=$(find "$work/usr" -type l | grep .); then
    echo "the installed tree holds links into the build or the sources: $links"
    exit 1
fi
desktop-file-validate "$work/usr/share/applications/pelko.desktop"
for language in en fr de it pt es; do
    [[ -d $work/usr/share/pelko/engine/$language ]] || { echo "no dictionary for '$language'"; exit 1; }
done

export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work SDL_AUDIODRIVER=dummy
export QT_QPA_PLATFORM=offscreen
pelko=$work/usr/games/pelko
"$pelko" &
game=$!
# Started once it has made its data folder and handles SIGTERM (bit 14 of the caught signals).
until [[ -d $work/data ]] && ((0x$(sed -n 's/^SigCgt:\s*//p' "/proc/$game/status") & 1 << 14)); do
    kill -0 $game
    sleep 0.05
done
sleep 1
kill -0 $game
kill -TERM $game
wait $game
