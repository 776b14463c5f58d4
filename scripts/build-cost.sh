#!/usr/bin/env bash
# Prints what a clean build costs in CPU-minutes, in all and by folder.
#   scripts/build-cost.sh [cmake options...]
#     (default: -DCMAKE_BUILD_TYPE=Release -DDS_BUILD_TESTS=ON)
#   scripts/build-cost.sh --report      the table of the last such build again
# Builds the whole tree afresh in build-cost/ without the compiler cache. Every compile and
# link runs through a launcher that records the CPU time (user + system) of the tool and the
# file it made; the folder of a step is the source folder of its target (a link counts where
# its first object file was compiled). Steps that run no compiler (moc, uic, rcc, catalogues,
# archives, CMake) count in the total and in "(other steps)".
# DS_BUILD_JOBS sets the parallel jobs (default: all cores). Compare figures of the same job count
# on an equally loaded machine: a busy machine (or 8 jobs on 8 cores) makes a compile cost up to
# twice the processor time it takes alone. CI's machines have two cores: DS_BUILD_JOBS=2 (with
# "taskset -c 0,1" on a larger machine) measures the build as they run it.
# DS_COST_DEPTH sets how many levels of folders the table keeps (default: 2).
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

build="$DS_ROOT/build-cost"
record="$build/cpu-steps.txt"

# The table of a measured build: by folder of the steps' targets, the largest steps after it.
ds_cost_report() {
  local total wall
  local jobs="?"
  if [ -f "$build/cpu-total.txt" ]; then
    read -r total wall jobs <"$build/cpu-total.txt"
  else # a build cut short: its steps so far
    total=$(awk '{ s += $1 } END { print s + 0 }' "$record")
    wall=0
  fi
  awk -v depth="${DS_COST_DEPTH:-2}" -v root="$build/" '
    function folder(path,    d, n, p, i, k) {
      if (index(path, root) == 1) path = substr(path, length(root) + 1)
      if (index(path, "CMakeFiles/") == 1) return "."
      if (index(path, "/CMakeFiles/") == 0) return ""
      d = substr(path, 1, index(path, "/CMakeFiles/") - 1)
      n = split(d, p, "/"); k = p[1]
      for (i = 2; i <= n && i <= depth; i++) k = k "/" p[i]
      return k
    }
    {
      key = folder($2)
      if (key == "") key = folder($3)
      if (key == "") key = "(other compiler runs)"
      cpu[key] += $1; sum += $1
      if ($2 ~ /cmake_pch\.hxx\.gch$/) { pch += $1; npch++ }
    }
    END {
      for (k in cpu) printf "%.1f\t%s\n", cpu[k] / 60, k
      printf "SUM\t%.1f\nPCH\t%.1f\t%d\n", sum / 60, pch / 60, npch
    }' "$record" >"$build/by-folder.txt"

  printf "Clean build: %.1f CPU-minutes in all, %d s wall, %s parallel jobs\n" \
    "$(awk -v t="$total" 'BEGIN { print t / 60 }')" "$wall" "${jobs:-?}"
  awk -F'\t' '$1 == "SUM" { printf "compilers and linkers: %s CPU-minutes\n", $2 }
              $1 == "PCH" { printf "  of which %s for %d precompiled headers\n\n", $2, $3 }' "$build/by-folder.txt"
  printf "%-44s %8s\n" "folder" "CPU-min"
  grep -v -e '^SUM' -e '^PCH' "$build/by-folder.txt" | sort -t$'\t' -k1,1 -g -r |
    awk -F'\t' '{ printf "%-44s %8s\n", $2, $1 }'
  awk -v t="$total" '{ s += $1 } END { printf "%-44s %8.1f\n", "(other steps)", (t - s) / 60 }' "$record"
  echo
  echo "Largest steps (CPU-seconds):"
  sort -g -r "$record" | head -n 15 | awk -v root="$build/" '{ sub(root, "", $2); printf "%8.1f  %s\n", $1, $2 }'
}

if [ "${1:-}" = "--report" ]; then
  ds_cost_report
  exit 0
fi

opts=("$@")
[ ${#opts[@]} -gt 0 ] || opts=(-DCMAKE_BUILD_TYPE=Release -DDS_BUILD_TESTS=ON)
ds_install_missing
rm -rf "$build"
mkdir -p "$build"
: >"$record"

launcher="$build/cpu-launcher.sh"
cat >"$launcher" <<'LAUNCHER'
#!/usr/bin/env bash
# Runs one tool and appends "<cpu seconds> <output file> <first object file>" to the record.
out="-"
obj="-"
prev=""
for a in "$@"; do
  [ "$prev" = "-o" ] && out="$a"
  [ "$obj" = "-" ] && [ "$prev" != "-o" ] && [[ "$a" == *.o ]] && obj="$a"
  prev="$a"
done
"$@"
rc=$?
# "times" runs in this shell (not in a pipe's subshell) to see the tool's CPU time.
times >"$DS_COST_RECORD.$$"
cpu=$(awk 'NR == 2 {
  n = split($0, f, " "); s = 0
  for (i = 1; i <= n; i++) { split(f[i], p, "m"); sub("s", "", p[2]); s += p[1] * 60 + p[2] }
  print s }' "$DS_COST_RECORD.$$")
rm -f "$DS_COST_RECORD.$$"
echo "$cpu $out $obj" >>"$DS_COST_RECORD"
exit $rc
LAUNCHER
chmod +x "$launcher"

export DS_COST_RECORD="$record"
# The launcher takes the compiler cache's place, so that the top CMakeLists.txt finds no cache.
cmake -S "$DS_ROOT" -B "$build" -G Ninja -DCCACHE_PROGRAM="$launcher" \
  -DCMAKE_CXX_COMPILER_LAUNCHER="$launcher" -DCMAKE_C_COMPILER_LAUNCHER="$launcher" \
  -DCMAKE_CXX_LINKER_LAUNCHER="$launcher" -DCMAKE_C_LINKER_LAUNCHER="$launcher" \
  "${opts[@]}" >/dev/null

jobs="${DS_BUILD_JOBS:-$(nproc)}"
start=$(date +%s)
# The build's own CPU time: every process it started, ninja's children included.
total=$( { cmake --build "$build" --parallel "$jobs" >"$build/build.log" 2>&1 ||
  { tail -n 30 "$build/build.log" >&2; exit 1; }; times; } | awk 'NR == 2 {
  n = split($0, f, " "); s = 0
  for (i = 1; i <= n; i++) { split(f[i], p, "m"); sub("s", "", p[2]); s += p[1] * 60 + p[2] }
  print s }')
wall=$(( $(date +%s) - start ))

echo "$total $wall $jobs" >"$build/cpu-total.txt"
ds_cost_report
