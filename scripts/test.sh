#!/usr/bin/env bash
# Builds and runs every test.
#   --asan  builds everything with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/
# Under CI (CI=true) the decoders of outside data (malformed CDR bodies, hostile broker
# replies) are first run once more in a sanitizer build and their fuzz targets run briefly
# (scripts/fuzz.sh), then the whole suite, which under CI also builds every benchmark and runs
# each once for the shortest time (the tests labelled "bench").
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ds_sanitizer_env() {
  export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
}

build="$DS_ROOT/build"
opts=(-DDS_BUILD_TESTS=ON)
if [ "${1:-}" = "--asan" ]; then
  build="$DS_ROOT/build-asan"
  opts+=(-DDS_SANITIZE=ON)
  ds_sanitizer_env
fi

ds_install_missing

# The tests' temporary folders live in one folder of this run that goes with it, so a test that
# aborts leaves nothing behind in the system's temporary folder.
TMPDIR="$(mktemp -d "${TMPDIR:-/tmp}/ds-tests.XXXXXX")"
export TMPDIR
trap 'rm -rf "$TMPDIR"' EXIT

if [ "${CI:-}" = "true" ] && [ "$build" = "$DS_ROOT/build" ]; then
  opts+=(-DDS_BUILD_BENCH=ON)
  echo "== Sanitizer run of the decoders of outside data"
  ds_setup_ccache
  cmake -S "$DS_ROOT" -B "$DS_ROOT/build-asan" -G Ninja -DDS_SANITIZE=ON >/dev/null
  cmake --build "$DS_ROOT/build-asan" --parallel "$(nproc)" --target core_tests
  (ds_sanitizer_env; cd "$DS_ROOT/build-asan" && \
     ctest --output-on-failure --timeout 300 -j "$(nproc)" -R 'Hostile|Malformed|CdrDecoderFailure|CdrBuffer|ShortDateTime')
  echo "== Fuzz targets, 20 s each on their corpus"
  DS_FUZZ_PARALLEL="$(nproc)" bash "$DS_ROOT/scripts/fuzz.sh" 20
  echo "== Whole suite"
fi

ds_build "$build" "${opts[@]}"
cd "$build"
ctest --output-on-failure --timeout 300 -j "$(nproc)"
