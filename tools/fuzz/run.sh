#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (ASan + UBSan) and runs each for a
# fixed time (default 60 s). Not part of the test run.
#   tools/fuzz/run.sh [seconds]
set -euo pipefail
cd "$(dirname "$0")/../.."
SECONDS_PER_TARGET="${1:-60}"
OUT="${FUZZ_OUT:-build-fuzz}"
mkdir -p "$OUT"

FLAGS=(-std=c++17 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all
       -Inet -Icobra_win/include)
BASE=(cobra_win/src/mem/MemNode.cpp cobra_win/src/mem/Malloc.cpp cobra_win/src/common/Assert.cpp)

clang++ "${FLAGS[@]}" tools/fuzz/frame_reassembly_fuzz.cpp net/FrameCodec.cpp net/BufferPool.cpp "${BASE[@]}" \
  -o "$OUT/frame_reassembly_fuzz"
clang++ "${FLAGS[@]}" tools/fuzz/http_reply_fuzz.cpp net/HTTPReply.cpp -o "$OUT/http_reply_fuzz"

status=0
for target in frame_reassembly_fuzz http_reply_fuzz; do
  corpus="$OUT/corpus-$target"
  mkdir -p "$corpus"
  echo "== $target for ${SECONDS_PER_TARGET}s"
  if ! "$OUT/$target" -max_total_time="$SECONDS_PER_TARGET" -max_len=65536 -rss_limit_mb=4096 \
       -artifact_prefix="$OUT/$target-" "$corpus"; then
    echo "!! $target found a problem (see $OUT/$target-*)"
    status=1
  fi
done
exit $status
