#!/usr/bin/env bash
# Load benchmark of corvane-service, run by hand: builds, starts the service on a free port with
# a fresh data folder, registers one account with one person, then runs 16 clients for 10 s of
# login, people list and reading-text requests and prints requests per second, p50/p99 latency
# and the error count. Usage: bench/service/load.sh [CLIENTS] [SECONDS]
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
BUILD="$ROOT/build"
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build "$BUILD" --target corvane-service service_load > /dev/null

DATA="$(mktemp -d)"
LOG="$DATA/service.log"
"$BUILD/bin/corvane-service" --data "$DATA/db" --port 0 > "$LOG" 2>&1 &
PID=$!
trap 'kill "$PID" 2>/dev/null || true; wait "$PID" 2>/dev/null || true; rm -rf "$DATA"' EXIT
for _ in $(seq 1 100); do
    grep -q "listening" "$LOG" && break
    sleep 0.05
done
BASE="$(head -1 "$LOG" | sed -e 's/^listening on //' -e 's#/admin/$##')"
EMAIL="load@example.org"
PASS="load-test-1"
post() { curl -sf -X POST "$BASE/admin/app_admin.php" --data "$1"; }
[ "$(post "ui=add_account&email=$EMAIL&password=$PASS&affiliate=0")" = "success" ]
[ "$(post "ui=add_user&email=$EMAIL&password=$PASS&user_name=load&gender=0&dob=1985-7-14&first_name=Lee&middle_name=&last_name=Load&cfirst_name=Lee&cmiddle_name=&clast_name=Load")" = "success" ]
"$BUILD/bench/service_load" "$BASE" "$EMAIL" "$PASS" "${1:-16}" "${2:-10}"
