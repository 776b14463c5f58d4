#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ (clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) in build-fuzz/ and runs each for a given time on its corpus.
#   scripts/fuzz.sh [SECONDS] [TARGET...]
# SECONDS per target, default 60; TARGETs by name (cdr, xml, ...), default all.
# DS_FUZZ_PARALLEL runs that many targets at a time (default 1).
# Findings (crash-*, leak-*, timeout-*, oom-*) and each target's log land in
# build-fuzz/fuzz-findings/<target>/; inputs that reach new code are kept in
# build-fuzz/fuzz-corpus/<target>/ (the tree's corpus fuzz/corpus/<target>/ is only read).
# Exits non-zero when a target found something.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

seconds="${1:-60}"
[ $# -gt 0 ] && shift
build="$DS_ROOT/build-fuzz"
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=($(cd "$DS_ROOT/fuzz/corpus" && find . -mindepth 1 -maxdepth 1 -type d -printf "%f\n" | sort))
fi
parallel="${DS_FUZZ_PARALLEL:-1}"

ds_setup_ccache
cmake -S "$DS_ROOT" -B "$build" -G Ninja -DDS_FUZZ=ON -DDS_BUILD_TESTS=OFF \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build" --parallel "${DS_BUILD_JOBS:-$(nproc)}" \
  --target $(printf 'fuzz_%s ' "${targets[@]}")

export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1:allocator_may_return_null=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen

run_target() {
  local name="$1"
  local findings="$build/fuzz-findings/$name"
  local corpus="$build/fuzz-corpus/$name"
  mkdir -p "$findings" "$corpus"
  rm -f "$findings"/crash-* "$findings"/leak-* "$findings"/timeout-* "$findings"/oom-*
  (cd "$build" && "$build/bin/fuzz_$name" "$corpus" "$DS_ROOT/fuzz/corpus/$name" \
     -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=1024 \
     -max_len=65536 -print_final_stats=1 -artifact_prefix="$findings/" >"$findings/log.txt" 2>&1)
}

summary() {
  local name="$1"
  local log="$build/fuzz-findings/$name/log.txt"
  local execs speed cov found
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  cov=$(grep -o 'cov: [0-9]* ft: [0-9]*' "$log" | tail -1)
  found=$(ls "$build/fuzz-findings/$name" | grep -E '^(crash|leak|timeout|oom)-' || true)
  printf '%-14s %10s runs %7s/s  %-22s %s\n' "$name" "${execs:-?}" "${speed:-?}" "${cov:-?}" \
    "${found:+FOUND: $(echo $found)}"
  [ -z "$found" ]
}

pids=()
for name in "${targets[@]}"; do
  echo "== fuzz_$name for ${seconds} s"
  run_target "$name" &
  pids+=($!)
  if [ ${#pids[@]} -ge "$parallel" ]; then
    wait "${pids[0]}" || true
    pids=("${pids[@]:1}")
  fi
done
for pid in "${pids[@]}"; do wait "$pid" || true; done

status=0
echo "== Fuzz results (logs and findings in $build/fuzz-findings)"
for name in "${targets[@]}"; do
  summary "$name" || status=1
done
rm -rf "$build/fuzz-scratch"
exit $status
