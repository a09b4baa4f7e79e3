#!/usr/bin/env bash
# Shows a notification through a real notification daemon on a session bus of its own, on a virtual display, and
# checks that the daemon displays it. Usage: ShowWithADaemon.sh DESKTOP_TESTS
set -euo pipefail
for tool in xvfb-run dbus-run-session dunst dunstctl; do
    command -v "$tool" >/dev/null || { echo "no $tool"; exit 77; }
done
tests=$(readlink -f "$1")
exec xvfb-run -a dbus-run-session -- bash -c '
    dunst >/dev/null 2>&1 &
    daemon=$!
    trap "kill $daemon" EXIT
    for _ in $(seq 50); do dunstctl is-paused >/dev/null 2>&1 && break; sleep 0.1; done
    "$0" --gtest_filter=DesktopNotifications.ShowsThroughTheNotificationServiceOfTheSessionBus
    displayed=$(dunstctl count displayed)
    echo "displayed by the daemon: $displayed"
    test "$displayed" -ge 1
' "$tests"
