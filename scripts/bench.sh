#!/usr/bin/env bash
# Builds the benchmarks (optimised, without tests) and runs each of them; every benchmark
# measures its baseline in the same run. Extra arguments go to every benchmark program,
# e.g. --benchmark_filter=Decode. Every benchmark program runs, even after one that failed; the
# script then fails with the names of those that did.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

build="$DS_ROOT/build-bench"
ds_install_missing
ds_build "$build" -DCMAKE_BUILD_TYPE=Release -DDS_BUILD_BENCH=ON -DDS_BUILD_TESTS=OFF
failed=()
for b in "$build"/bin/bench_* "$build"/bin/*_bench; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b" "$@" || failed+=("$(basename "$b")")
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "Failed: ${failed[*]}" >&2
  exit 1
fi
