#!/usr/bin/env bash
# The Debian package of the build, as `cpack -G DEB` makes it, installs as a distribution's own game: lintian finds no
# error and no warning in it but for the tags given, and no missing hardening among all it reports; the manual page
# says what the game is, documents every option of the program's help and names its files; the metainfo passes
# appstreamcli; the changelog is dated by the commit that was the last when the build was made; and the copyright file
# carries the game's licence and the notices of all that the game is made from.
#   package.sh BUILD [TAG...]
set -euo pipefail
build=$1
shift
allowed=" $* "
root=$(readlink -f "$(dirname "$0")/../..")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "$@"
    exit 1
}

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; exit 1; }
package=$(echo "$work"/pelko_*.deb)

# Lintian exits with 1 when it cannot check the package; the tags it finds are read below.
lintian --pedantic --display-info --tag-display-limit 0 --fail-on none "$package" >"$work/tags" 2>"$work/lintian.log" || {
    cat "$work/lintian.log"
    exit 1
}
while read -r severity _ tag _; do
    if [[ $severity == [EW]: && $allowed != *" $tag "* || $tag == hardening-no-* ]]; then
        echo "lintian says:"
        cat "$work/tags"
        exit 1
    fi
done <"$work/tags"

# Packed again, the build makes the same package.
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/again" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; exit 1; }
cmp -s "$package" "$work"/again/pelko_*.deb || fail "the same build packed twice makes two packages"

dpkg-deb -x "$package" "$work/root"
usr=$work/root/usr
# Lintian does not count the fortified calls that clang makes here (see the package's override), so they are looked
# for here.
fortified=$(readelf --dyn-syms --wide "$usr/games/pelko" | grep -oE ' __[a-z_]+_chk@' | grep -v __stack_chk_fail || true)
[[ -n $fortified ]] || fail "the program calls no fortified function: it was built without _FORTIFY_SOURCE"
help=$("$usr/games/pelko" --help)
manual=$(zcat "$usr/share/man/man6/pelko.6.gz" | sed 's/\\-/-/g')
# The text of a section of the manual page, without its markup.
section() { sed -n "/^\.SH $1\$/,/^\.SH/p" <<<"$manual" | sed '/^\.SH/d; s/^\.[A-Z]* *//'; }
for option in $(grep -o -- '^  --[a-z-]*' <<<"$help"); do
    grep -qF -- "$option" <<<"$(section OPTIONS)" || fail "the manual page leaves out $option"
done
(($(section DESCRIPTION | wc -w) > 100)) || fail "the manual page hardly says what the game is: $(section DESCRIPTION)"
for file in $(grep -o 'default: [$][A-Z_]*/[^)]*' <<<"$help" | cut -d' ' -f2); do
    grep -qF -- "$file" <<<"$(section FILES)" || fail "the manual page's FILES leave out $file"
done

metainfo=$(echo "$usr"/share/metainfo/*.metainfo.xml)
[[ -f $metainfo ]] || fail "the package has no metainfo in /usr/share/metainfo"
appstreamcli validate --no-net "$metainfo" >"$work/appstream.log" || { cat "$work/appstream.log"; exit 1; }
grep -qF "<id>$(basename "$metainfo" .metainfo.xml)</id>" "$metainfo" || fail "the metainfo is not named after its id"
desktop=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$metainfo")
[[ -f $usr/share/applications/$desktop ]] || fail "the metainfo launches '$desktop', which the package lacks"

# Dated by the last commit when it was built, a rebuild of the same commit makes the same changelog and metainfo.
commit=$(cat "$build/package/source-commit")
if [[ -n $commit ]] && committed=$(git -C "$root" log -1 --format=%cD "$commit" 2>/dev/null); then
    dated=$(zcat "$usr/share/doc/pelko/changelog.gz" | sed -n 's/^ -- .*>  //p')
    [[ $(date -d "$dated" +%s) == $(date -d "$committed" +%s) ]] ||
        fail "the changelog is dated '$dated', the last commit '$committed'"
    grep -qF "date=\"$(date -u -d "$committed" +%F)\"" "$metainfo" || fail "the metainfo's release is not dated by the commit"
fi

copyright=$usr/share/doc/pelko/copyright
# Whether the copyright file holds a text verbatim, line by line, whatever its indentation.
squeeze() { sed -E 's/^[[:space:]]+//; s/[[:space:]]+$//' | cat -s; }
text=$(squeeze <"$copyright")
holds() { [[ $text == *"$(squeeze <<<"$1")"* ]] || fail "the copyright file lacks: $1"; }
# A paragraph of a machine-readable copyright file, and the text of such a paragraph, unfolded.
paragraph() { awk -v first="$2" 'BEGIN { RS = "" } index($0, first "\n") == 1' "$1"; }
unfold() { sed '1d; s/^ //; s/^\.$//'; }

# The game's licence: the whole of it in COPYING, and its notice before any other licence.
cmp -s "$root/COPYING" /usr/share/common-licenses/GPL-3 || fail "COPYING is not the GNU General Public License, version 3"
gpl_notice=$(sed -n '/^    This program is free software/,/^    along with this program/p' /usr/share/common-licenses/GPL-3)
holds "$gpl_notice"
first_licence=$(grep -n -m1 -i 'licen[cs]e' "$copyright" | cut -d: -f1)
((first_licence >= $(grep -n -m1 -F 'This program is free software' "$copyright" | cut -d: -f1))) ||
    fail "the copyright file names another licence before the game's"

# What is compiled into the program: the JSON library, the FlatBuffers runtime and the parts of fmt in its headers.
holds "$(paragraph /usr/share/doc/nlohmann-json3-dev/copyright "License: Expat" | unfold)"
grep -rhoP 'SPDX-FileCopyrightText: \K.*' /usr/include/nlohmann | sort -u | while read -r holder; do
    holds "Copyright $holder"
done
holds "$(sed -n '2,/\*\//p' /usr/include/flatbuffers/flatbuffers.h | sed -E '$d; s/^ \*( |$)//')"
holds "$(sed -n '/Copyright (c) 2012 - present/,/\*\//p' /usr/include/fmt/format.h | sed '$d')"

# Each word package's notices, under a heading that names it, are copied from its copyright file: the whole file, or
# the paragraphs that cover what the game takes from it. Packages that share one copyright file share a heading.
sources=$root/build/word-sources/usr/share/doc
mapfile -t words < <(sed -E '/^\s*(#|$)/d' "$root/assets/words/packages.txt")
mkdir "$work/sections"
awk -v folder="$work/sections" '
    /^From the copyright file of .*:$/ { ++n; print > (folder "/" n ".heading"); next }
    n { print > (folder "/" n ".body") }' "$copyright"
declare -A covered=()
for heading in "$work"/sections/*.heading; do
    body=${heading%.heading}.body
    named=()
    for package in "${words[@]}"; do
        [[ " $(tr -d ',:' <"$heading") " != *" $package "* ]] || named+=("$package")
    done
    ((${#named[@]})) || fail "no word package is named in: $(cat "$heading")"
    source=$sources/${named[0]}/copyright
    for package in "${named[@]}"; do
        cmp -s "$source" "$sources/$package/copyright" || fail "$package has a copyright file of its own"
    done
    if grep -q ', whole:$' "$heading"; then
        [[ $(sed '/./,$!d' "$body") == "$(cat "$source")" ]] ||
            fail "the copyright file does not hold the whole of ${named[0]}'s: $(diff <(sed '/./,$!d' "$body") "$source")"
        kind=whole
    else
        kind=part
    fi
    while IFS= read -r -d '' part; do
        [[ $(cat "$source") == *"$part"* ]] || fail "this is not in ${named[0]}'s copyright file: $part"
    done < <(awk 'BEGIN { RS = ""; ORS = "\0" } 1' "$body")
    for package in "${named[@]}"; do
        covered[$package]=$kind
    done
done
for package in "${words[@]}"; do
    [[ -v covered[$package] ]] || fail "the copyright file has no notice of $package"
done
# Scowl's licence asks for its UKACD text verbatim, and WordNet's and Ispell's notices with every copy.
[[ ${covered[scowl]} == whole ]] || fail "the copyright file does not hold the whole of scowl's"
