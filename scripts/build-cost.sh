#!/usr/bin/env bash
# Prints what a clean build costs in CPU-minutes and in instructions retired by the compilers
# and linkers, in all and by folder.
#   scripts/build-cost.sh [cmake options...]
#     (default: -DCMAKE_BUILD_TYPE=Release -DDS_BUILD_TESTS=ON -DDS_BUILD_BENCH=ON, as CI builds)
#   scripts/build-cost.sh --report      the table of the last such build again
# Builds the whole tree afresh in build-cost/ without the compiler cache. Every compile and
# link runs through a launcher that records the CPU time (user + system) of the tool, the
# instructions it retired in user space and the file it made; the folder of a step is the
# source folder of its target (a link counts where its first object file was compiled). Steps
# that run no compiler (moc, uic, rcc, catalogues, archives, CMake) count in the total and in
# "(other steps)".
# The CPU time moves with the machine's load (shared caches, frequency); the instruction count
# does not, and so compares builds on different machines. It is counted by "perf stat" where the
# processor's counters are open to it (a virtual machine without a counter driver has none: the
# table then says so, and the CPU time is taken as before).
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
      # Instructions: a count, or "-" where they were not counted.
      if ($4 ~ /^[0-9]+$/) { ins[key] += $4; isum += $4; counted++ }
      if ($2 ~ /cmake_pch\.hxx\.gch$/) { pch += $1; npch++ }
    }
    END {
      for (k in cpu) printf "%.1f\t%s\t%s\n", cpu[k] / 60, k, counted ? sprintf("%.1f", ins[k] / 1e9) : "-"
      printf "SUM\t%.1f\t%s\nPCH\t%.1f\t%d\n", sum / 60, counted ? sprintf("%.1f", isum / 1e9) : "-", pch / 60, npch
    }' "$record" >"$build/by-folder.txt"

  printf "Clean build: %.1f CPU-minutes in all, %d s wall, %s parallel jobs\n" \
    "$(awk -v t="$total" 'BEGIN { print t / 60 }')" "$wall" "${jobs:-?}"
  awk -F'\t' '$1 == "SUM" && $3 == "-" {
                printf "compilers and linkers: %s CPU-minutes; instructions not counted (%s)\n", $2, reason }
              $1 == "SUM" && $3 != "-" {
                printf "compilers and linkers: %s CPU-minutes, %s billion instructions retired (user space)\n", $2, $3 }
              $1 == "PCH" { printf "  of which %s CPU-minutes for %d precompiled headers\n\n", $2, $3 }' \
    reason="$(cat "$build/count-note.txt" 2>/dev/null || echo "perf cannot count them on this machine")" \
    "$build/by-folder.txt"
  printf "%-44s %8s %10s\n" "folder" "CPU-min" "G-instr"
  # awk reads the sorted lines to their end: a reader that stops early would end sort with
  # SIGPIPE, which pipefail makes the script's exit status.
  grep -v -e '^SUM' -e '^PCH' "$build/by-folder.txt" | sort -t$'\t' -k1,1 -g -r |
    awk -F'\t' '{ printf "%-44s %8s %10s\n", $2, $1, $3 }'
  awk -v t="$total" '{ s += $1 } END { printf "%-44s %8.1f\n", "(other steps)", (t - s) / 60 }' "$record"
  echo
  echo "Largest steps (CPU-seconds, billion instructions):"
  sort -g -r "$record" | awk -v root="$build/" 'NR <= 15 {
    sub(root, "", $2); printf "%8.1f %8s  %s\n", $1, ($4 ~ /^[0-9]+$/) ? sprintf("%.2f", $4 / 1e9) : "-", $2 }'
}

if [ "${1:-}" = "--report" ]; then
  ds_cost_report
  exit 0
fi

opts=("$@")
[ ${#opts[@]} -gt 0 ] || opts=(-DCMAKE_BUILD_TYPE=Release -DDS_BUILD_TESTS=ON -DDS_BUILD_BENCH=ON)
ds_install_missing
rm -rf "$build"
mkdir -p "$build"
: >"$record"

# Whether perf counts retired instructions here: "perf stat -x," writes the count first, or a
# text such as "<not supported>" where the processor's counters are not open to it.
probe="$build/perf-probe.txt"
if perf stat -x, -e instructions:u -o "$probe" -- true >/dev/null 2>&1 &&
  awk -F, '$3 ~ /^instructions/ && $1 ~ /^[0-9]+$/ { ok = 1 } END { exit !ok }' "$probe"; then
  export DS_COST_PERF=1
else
  export DS_COST_PERF=
  if ! command -v perf >/dev/null; then
    export DS_COST_NO_COUNT="perf is not installed"
  else
    export DS_COST_NO_COUNT="the processor's counters are not open to perf here"
  fi
  echo "build-cost: instructions are not counted: $DS_COST_NO_COUNT" >&2
  echo "$DS_COST_NO_COUNT" >"$build/count-note.txt"
fi
rm -f "$probe"

launcher="$build/cpu-launcher.sh"
cat >"$launcher" <<'LAUNCHER'
#!/usr/bin/env bash
# Runs one tool and appends "<cpu seconds> <output file> <first object file> <instructions>"
# to the record (instructions "-" where they are not counted).
out="-"
obj="-"
prev=""
for a in "$@"; do
  [ "$prev" = "-o" ] && out="$a"
  [ "$obj" = "-" ] && [ "$prev" != "-o" ] && [[ "$a" == *.o ]] && obj="$a"
  prev="$a"
done
counts="$DS_COST_RECORD.$$"
if [ -n "${DS_COST_PERF:-}" ]; then
  # The tool's own CPU time (task-clock, in ms) and instructions, without perf's.
  perf stat -x, -e task-clock,instructions:u -o "$counts" -- "$@"
  rc=$?
  read -r cpu instructions < <(awk -F, '$3 == "task-clock" { c = $1 / 1000 }
    $3 ~ /^instructions/ { i = ($1 ~ /^[0-9]+$/) ? $1 : "-" }
    END { printf "%.3f %s\n", c, (i == "") ? "-" : i }' "$counts")
else
  "$@"
  rc=$?
  # "times" runs in this shell (not in a pipe's subshell) to see the tool's CPU time.
  times >"$counts"
  cpu=$(awk 'NR == 2 {
    n = split($0, f, " "); s = 0
    for (i = 1; i <= n; i++) { split(f[i], p, "m"); sub("s", "", p[2]); s += p[1] * 60 + p[2] }
    print s }' "$counts")
  instructions="-"
fi
rm -f "$counts"
echo "$cpu $out $obj $instructions" >>"$DS_COST_RECORD"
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
exit 0
