#!/usr/bin/env bash
# Load benchmark of corvane-service, run by hand. Builds this tree's service and the one of the
# release branch (OLD_REF, main by default) in a temporary folder, then for each build and each
# mix (list: the signed-in person list; text: reading texts; write: add, find, edit and delete a
# person) starts the service on a free loopback port with a fresh data folder and runs the
# connection ladder 16, 256, 1000 of keep-alive connections, printing per rung the answered
# requests per second, p50, p99 and p99.9 latency, errors and time-outs (over 2 s), the
# service's resident memory under 1000 connections, and the budgets.
# Usage: bench/service/load.sh [SECONDS] [SECONDS_AT_1000]   (10 and 30 by default)
# OLD_REF=none skips the old build; MIXES="list text" and LADDER="16 1000" run fewer. Traffic goes to 127.0.0.1 only; everything stops and is
# removed at the end.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
BUILD="$ROOT/build"
SECS="${1:-10}"
SECS_1000="${2:-30}"
OLD_REF="${OLD_REF:-main}"
read -ra LADDER <<< "${LADDER:-16 256 1000}"
read -ra MIXES <<< "${MIXES:-list text write}"

WORK="$(mktemp -d)"
PID=""
cleanup() {
    if [ -n "$PID" ]; then kill "$PID" 2>/dev/null || true; wait "$PID" 2>/dev/null || true; fi
    rm -rf "$WORK"
}
trap cleanup EXIT

cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build "$BUILD" -j6 --target corvane-service service_load > /dev/null
CLIENT="$BUILD/bench/service_load"
declare -A BINARY=([new]="$BUILD/bin/corvane-service")
BUILDS=(new)
if [ "$OLD_REF" != "none" ]; then
    echo "building the service of $OLD_REF ..."
    mkdir -p "$WORK/old-src"
    git -C "$ROOT" archive "$OLD_REF" | tar -x -C "$WORK/old-src"
    cmake -S "$WORK/old-src" -B "$WORK/old-build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
    cmake --build "$WORK/old-build" -j6 --target corvane-service > /dev/null
    BINARY[old]="$WORK/old-build/bin/corvane-service"
    BUILDS+=(old)
fi

# The benchmark signs in many times from one address: the per-address limits are lifted through
# the service's settings file (the old build has neither the limits nor the option).
cat > "$WORK/bench.conf" <<'CONF'
login-failures = 0
registrations = 0
resets = 0
account-checks = 0
shares = 0
hits = 0
hash-jobs-per-address = 0
connections-per-address = 0
CONF
declare -A EXTRA=([new]="--settings $WORK/bench.conf" [old]="")

start_service() { # build mix
    local data="$WORK/data-$1-$2" log="$WORK/log-$1-$2"
    # shellcheck disable=SC2086
    "${BINARY[$1]}" --data "$data" --port 0 ${EXTRA[$1]} > "$log" 2>&1 &
    PID=$!
    for _ in $(seq 1 200); do
        grep -q "listening" "$log" && break
        sleep 0.05
    done
    PORT="$(head -1 "$log" | sed -n 's#^listening on http://127.0.0.1:\([0-9]*\)/admin/$#\1#p')"
    [ -n "$PORT" ] || { echo "the $1 service did not start:"; cat "$log"; exit 1; }
}

stop_service() {
    kill "$PID" 2>/dev/null || true
    wait "$PID" 2>/dev/null || true
    PID=""
}

# Other work on the machine shows in the figures: its load is printed before and after.
echo "machine: $(nproc) hardware threads, load average $(cut -d' ' -f1-3 /proc/loadavg) before the runs"
RESULTS="$WORK/results"
: > "$RESULTS"
printf '%-5s %-6s %6s %10s %9s %9s %9s %8s %9s\n' build mix conns "req/s" "p50 ms" "p99 ms" "p99.9 ms" errors timeouts
for mix in "${MIXES[@]}"; do
    for b in "${BUILDS[@]}"; do
        start_service "$b" "$mix"
        for conns in "${LADDER[@]}"; do
            secs="$SECS"
            [ "$conns" -ge 1000 ] && secs="$SECS_1000"
            probe=""
            if [ "$conns" -ge 1000 ]; then
                # Resident memory half-way through the 1000-connection rung.
                ( sleep $((secs / 2 + 1)); awk '/VmRSS/ {print $2}' "/proc/$PID/status" > "$WORK/rss-$b-$mix" ) &
                probe=$!
            fi
            line="$("$CLIENT" 127.0.0.1 "$PORT" "$mix" "$conns" "$secs")"
            [ -z "$probe" ] || wait "$probe"
            printf '%-5s %s\n' "$b" "$line" | tee -a "$RESULTS"
        done
        stop_service
    done
done

echo "machine load average $(cut -d' ' -f1-3 /proc/loadavg) after the runs"
echo
for b in "${BUILDS[@]}"; do
    for mix in "${MIXES[@]}"; do
        [ -s "$WORK/rss-$b-$mix" ] || continue
        printf 'resident memory of the %s service under 1000 connections, %s mix: %d MB\n' "$b" "$mix" \
            $(( $(cat "$WORK/rss-$b-$mix") / 1024 ))
    done
done

field() { # build mix conns column
    awk -v b="$1" -v m="$2" -v c="$3" -v k="$4" '$1 == b && $2 == m && $3 == c {print $k}' "$RESULTS"
}
verdict() { if [ "$1" = 1 ]; then echo "met"; else echo "MISSED"; fi; }
echo
echo "budgets:"
t="$(field new list 1000 9)"; e="$(field new list 1000 8)"; p="$(field new list 1000 6)"
if [ -n "$t" ]; then
    echo "  1000 connections, list: $t time-outs, $e errors, p99 $p ms (0, 0, <= 50): $(verdict "$(awk -v t="$t" -v e="$e" -v p="$p" 'BEGIN {print (t == 0 && e == 0 && p <= 50)}')")"
fi
n="$(field new list 16 4)"; o="$(field old list 16 4)"
if [ -n "$n" ] && [ -n "$o" ]; then
    echo "  16 connections, list: $n req/s against $o, $(awk -v n="$n" -v o="$o" 'BEGIN {printf "%.1f", (o > 0 ? n / o : 0)}') times (>= 3): $(verdict "$(awk -v n="$n" -v o="$o" 'BEGIN {print (o > 0 && n >= 3 * o)}')")"
fi
x="$(field new text 16 4)"
if [ -n "$x" ]; then
    echo "  16 connections, text: $x req/s (>= 80000): $(verdict "$(awk -v x="$x" 'BEGIN {print (x >= 80000)}')")"
fi
worst=""
for mix in "${MIXES[@]}"; do
    [ -s "$WORK/rss-new-$mix" ] || continue
    r=$(( $(cat "$WORK/rss-new-$mix") / 1024 ))
    if [ -z "$worst" ] || [ "$r" -gt "$worst" ]; then worst="$r"; fi
done
if [ -n "$worst" ]; then
    echo "  resident memory under 1000 connections: $worst MB (<= 200): $(verdict "$([ "$worst" -le 200 ] && echo 1 || echo 0)")"
fi
