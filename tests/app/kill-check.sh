#!/usr/bin/env bash
# The kill test's check reads one moment of the preferences. Here the file moves on, after one of the reads that the
# check makes, from a match under way to that match ended, as when the relaunched computer makes its winning move while
# the check runs: each state holds together, and the check passes whichever read the change comes after.
set -euo pipefail
source "$(dirname "$0")/kills.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
preferences=$work/preferences.json
log=$work/log
: >"$log"
launch=1 kind="while the computer ends its match"

# A saved match as the check reads it: an id of 16 bytes, no letter in the bag, no last move, at turn 9.
head -c 220 /dev/zero >"$work/match"
printf '0123456789abcdef' | dd of="$work/match" bs=1 conv=notrunc status=none
printf '\x09' | dd of="$work/match" bs=1 seek=213 conv=notrunc status=none
match=$(base64 -w0 "$work/match")

# The match under way, then ended as a loss.
jq -n --arg trophies "$trophies" --arg match "$match" \
    '{Trophies: $trophies, s_gs: 4, s_ge: 3, EasyWin: 2, EasyLoss: 1, BadgeIndex: 2, GameState: $match}' >"$work/under-way"
jq -n --arg trophies "$trophies" \
    '{Trophies: $trophies, s_gs: 4, s_ge: 4, EasyWin: 2, EasyLoss: 2, BadgeIndex: 2}' >"$work/ended"

# jq, after whose call number $moved_after the game has moved on. The calls are counted in a file, since most come
# from subshells.
jq() {
    local reads
    command jq "$@"
    reads=$(($(<"$work/reads") + 1))
    echo $reads >"$work/reads"
    if ((reads == moved_after)); then
        cp "$work/ended" "$work/next"
        mv "$work/next" "$preferences"
    fi
}

# A check reads the file 13 times.
reads_a_check=13
for ((moved_after = 1; moved_after <= reads_a_check + 1; ++moved_after)); do
    echo 0 >"$work/reads"
    cp "$work/under-way" "$preferences"
    last_started=4 last_ended=3 last_bands=3 last_badge="2 0000" last_match="30313233343536373839616263646566 9"
    shown_bands= badge_beyond= shown=() rewound= snapshot=
    check
done
echo "$((reads_a_check + 1)) checks, each of one moment"
