#!/usr/bin/env bash
# The Debian package of the build, as `cpack -G DEB` makes it: lintian finds no error and no warning in it, but for
# the tags given, and its manual page documents every option of the program's help.
#   package.sh BUILD [TAG...]
set -euo pipefail
build=$1
shift
allowed=" $* "
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; exit 1; }
package=$(echo "$work"/pelko_*.deb)

# Lintian exits with 1 when it cannot check the package; the tags it finds are read below.
lintian --tag-display-limit 0 --fail-on none "$package" >"$work/tags" 2>"$work/lintian.log" || {
    cat "$work/lintian.log"
    exit 1
}
while read -r severity _ tag _; do
    [[ $allowed == *" $tag "* ]] || { echo "lintian says:"; cat "$work/tags"; exit 1; }
    [[ $severity == [EW]: ]] || { echo "lintian says:"; cat "$work/tags"; exit 1; }
done <"$work/tags"

dpkg-deb -x "$package" "$work/root"
manual=$(zcat "$work/root/usr/share/man/man6/pelko.6.gz" | sed 's/\\-/-/g')
for option in $("$work/root/usr/games/pelko" --help | grep -o -- '^  --[a-z-]*'); do
    grep -qF -- "$option" <<<"$manual" || { echo "the manual page leaves out $option"; exit 1; }
done
