#!/usr/bin/env bash
# Builds the client (release) and runs it on the bundled demo resources.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/deps.sh

BUILD_DIR="${BUILD_DIR:-build/release}"
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCLIENT_TESTS=OFF -DCLIENT_BENCH=OFF
cmake --build "$BUILD_DIR" -j "$(nproc)" --target client

DOCS_DIR="${CLIENT_DOCUMENTS:-$PWD/build/documents}"
mkdir -p "$DOCS_DIR"
exec "$BUILD_DIR/platform/client" --resources "$PWD/resources" --documents "$DOCS_DIR" "$@"
