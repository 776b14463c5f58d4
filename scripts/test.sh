#!/usr/bin/env bash
# Builds and runs every test. --asan builds with AddressSanitizer and
# UndefinedBehaviorSanitizer in a folder of its own.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

build="$DS_ROOT/build"
opts=()
if [ "${1:-}" = "--asan" ]; then
  build="$DS_ROOT/build-asan"
  opts+=(-DDS_SANITIZE=ON)
  export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
fi

ds_install_missing
ds_build "$build" "${opts[@]}"
cd "$build"
ctest --output-on-failure --timeout 300 -j "$(nproc)"
