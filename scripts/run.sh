#!/usr/bin/env bash
# Builds the client (release), starts the loopback test game server, runs the
# client against it for a few seconds (FRAMES frames, 150 by default), stops
# the server and tells where the log is. Extra arguments go to the client.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/deps.sh

BUILD_DIR="${BUILD_DIR:-build/release}"
FRAMES="${FRAMES:-150}"
DOCS_DIR="${CLIENT_DOCUMENTS:-$PWD/build/documents}"

cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCLIENT_TESTS=OFF -DCLIENT_BENCH=OFF >/dev/null
TARGETS=(client)
if cmake --build "$BUILD_DIR" --target help | grep -q '^test_game_server:'; then
  TARGETS+=(test_game_server)
fi
cmake --build "$BUILD_DIR" -j "$(nproc)" --target "${TARGETS[@]}"

RUN_DIR="$(mktemp -d)"
SERVER_PID=""
cleanup() {
  if [ -n "$SERVER_PID" ] && kill -0 "$SERVER_PID" 2>/dev/null; then
    kill "$SERVER_PID" 2>/dev/null || true
    wait "$SERVER_PID" 2>/dev/null || true
  fi
  rm -rf "$RUN_DIR"
}
trap cleanup EXIT

# The client reads the server addresses from its system configuration: run it
# on a copy of the resources whose system.xml names the test server.
cp -r resources "$RUN_DIR/resources"
SERVER="$BUILD_DIR/tools/testserver/test_game_server"
if [ -x "$SERVER" ]; then
  "$SERVER" --lifetime 120 >"$RUN_DIR/server.out" 2>"$RUN_DIR/server.err" &
  SERVER_PID=$!
  for _ in $(seq 1 100); do
    grep -q '^SERVERLIST_URL=' "$RUN_DIR/server.out" 2>/dev/null && break
    sleep 0.1
  done
  ACCOUNT_URL="$(sed -n 's/^ACCOUNT_URL=//p' "$RUN_DIR/server.out")"
  SERVERLIST_URL="$(sed -n 's/^SERVERLIST_URL=//p' "$RUN_DIR/server.out")"
  if [ -z "$ACCOUNT_URL" ] || [ -z "$SERVERLIST_URL" ]; then
    echo "run: the test server did not start" >&2
    cat "$RUN_DIR/server.err" >&2 || true
    exit 1
  fi
  echo "run: test server at $ACCOUNT_URL"
  SYSTEM_XML="$RUN_DIR/resources/resource/config/system.xml"
  sed -i -e '/<ServerURL /d' -e '/<ServerListURL /d' "$SYSTEM_XML"
  sed -i -e "s#</SYS>#    <ServerURL value=\"$ACCOUNT_URL\" />\n    <ServerListURL value=\"$SERVERLIST_URL\" />\n</SYS>#" "$SYSTEM_XML"
else
  echo "run: no test server in this build; the login will not be answered"
fi

mkdir -p "$DOCS_DIR"
set +e
"$BUILD_DIR/platform/client" --resources "$RUN_DIR/resources" --documents "$DOCS_DIR" --frames "$FRAMES" "$@"
STATUS=$?
set -e

LOG_FILE="$(ls -t "$DOCS_DIR"/*-????????.* 2>/dev/null | head -1 || true)"
echo "run: client exit status $STATUS"
if [ -n "$LOG_FILE" ]; then
  echo "run: log file $LOG_FILE (this run's lines are at its end)"
fi
exit "$STATUS"
