#!/bin/sh
# Runs a command on a virtual X display of its own. Xvfb picks a free display itself and names
# it once it accepts clients (-displayfd), so runs started side by side never race for one
# display number, as choosing a number before starting the server can.
tmp=$(mktemp -d) || exit 1
mkfifo "$tmp/display" || exit 1
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; rm -rf "$tmp"' EXIT
trap 'exit 1' HUP INT TERM
# The read ends with the server's line, or empty when it stopped without one.
read display <"$tmp/display"
if [ -z "$display" ]; then
    echo "Xvfb did not start:" >&2
    cat "$tmp/xvfb.log" >&2
    exit 1
fi
DISPLAY=":$display"
export DISPLAY
"$@"
