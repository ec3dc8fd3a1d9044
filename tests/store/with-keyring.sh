#!/bin/sh
# Runs a test program under a private D-Bus session whose Secret Service is a gnome-keyring
# daemon with an unlocked login keyring, all kept in a temporary home that is removed after.
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT
export HOME="$tmp" XDG_DATA_HOME="$tmp/data" XDG_CONFIG_HOME="$tmp/config" \
       XDG_CACHE_HOME="$tmp/cache" XDG_RUNTIME_DIR="$tmp/run"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY
export CORVANE_KEYRING_RUN=1
dbus-run-session -- sh -c '
    if printf test | gnome-keyring-daemon --unlock --components=secrets >/dev/null; then
        export CORVANE_KEYRING_READY=1
    else
        echo "gnome-keyring could not be started" >&2
    fi
    exec "$@"' sh "$@"
