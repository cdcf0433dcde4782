#!/bin/sh
# Runs one test suite in a home of its own: settings, runtime files and help viewers of one run
# never meet those of another, nor the player's.
set -u
wurzel=$(mktemp -d)
mkdir -p "$wurzel/home" "$wurzel/config" "$wurzel/run" "$wurzel/tmp"
chmod 700 "$wurzel/run"
export HOME="$wurzel/home" XDG_CONFIG_HOME="$wurzel/config" XDG_RUNTIME_DIR="$wurzel/run" TMPDIR="$wurzel/tmp"
export QTEST_FUNCTION_TIMEOUT="${QTEST_FUNCTION_TIMEOUT:-20000}" QTEST_DISABLE_STACK_DUMP=1
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
# The game speaks the desktop's language: every suite reads German, whatever the machine's locale,
# unless it sets another itself.
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8
# Nor the caller's session: a suite that wants a D-Bus or AT-SPI bus starts its own, and no program
# of a suite registers on the player's (where a running screen reader would take its keys).
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
# Suites on the real desktop (tests/desktop.sh) find its display here.
if [ -n "${ZF_DESKTOP:-}" ]; then
  DISPLAY=$(cat "$ZF_DESKTOP/anzeige") || exit 1
  export DISPLAY
fi
# And the Wayland suite its compositor (tests/wayland.sh).
if [ -n "${ZF_WAYLAND:-}" ]; then
  WAYLAND_DISPLAY=$(cat "$ZF_WAYLAND/anzeige") || exit 1
  export WAYLAND_DISPLAY
fi
"$@"
rc=$?
rm -rf "$wurzel"
exit $rc
