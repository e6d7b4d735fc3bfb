#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz as scripts/fuzz-smoke.sh does and runs every
# target for MINUTES minutes, one after another, from its seed corpus
# (tests/fuzz/corpus/NAME without the _fuzz suffix) and a work corpus that grows between
# runs (build/fuzz/long-corpus/TARGET). A target that finds something is started again
# on its work corpus until its time is up (at most 10 findings each). Prints one line per
# target: executions, coverage (cov: and ft: of libFuzzer's last status line), how far
# into the run the edge coverage last rose ("flat": not at all; near 100%: it was still
# rising, run longer; a second call goes on from the grown corpus) and findings. Names after MINUTES pick some targets only (two
# calls with different targets can share the machine's cores). Exit status 1 when
# anything was found; the inputs are in build/fuzz/artifacts.
set -euo pipefail
cd "$(dirname "$0")/.."

minutes=${1:-}
if ! [[ "$minutes" =~ ^[0-9]+$ ]] || [ "$minutes" -eq 0 ]; then
  echo "usage: scripts/fuzz-long.sh MINUTES [TARGET ...]   (minutes per target)" >&2
  exit 2
fi
shift
chosen=("$@")

source scripts/fuzz-build.sh
orvanel_build_fuzzers

mapfile -t targets < <(orvanel_fuzz_targets)
[ "${#chosen[@]}" -eq 0 ] || targets=("${chosen[@]}")
[ "${#targets[@]}" -gt 0 ] || { echo "fuzz-long: no fuzz targets"; exit 0; }

artifacts="$build/artifacts"
logs="$build/long-logs"
mkdir -p "$artifacts" "$logs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# Findings of a target so far: the inputs libFuzzer kept for it.
count_findings() {
  find "$artifacts" -maxdepth 1 -name "$1-*" -type f | wc -l
}

# Executions of one run: its final statistics, or its last status line when it ended
# on a finding before printing them.
run_executions() {
  local n
  n=$(grep -E '^stat::number_of_executed_units:' "$1" | tail -n 1 | awk '{print $2}')
  [ -n "$n" ] || n=$(grep -oE '^#[0-9]+' "$1" | tail -n 1 | tr -d '#')
  echo "${n:-0}"
}

# Where in a run the edge coverage (cov:) last rose after the corpus was loaded, as a
# share of the run's executions; "flat" when it did not rise at all.
cov_last_rise() {
  awk '
    /INITED/ { for (i = 1; i <= NF; i++) if ($i == "cov:") base = $(i + 1); started = 1; next }
    started && /^#[0-9]+/ {
      for (i = 1; i <= NF; i++) if ($i == "cov:") c = $(i + 1)
      n = substr($1, 2)
      if (c + 0 > base + 0) { base = c; last = n }
      total = n
    }
    END { if (last == "" || total == 0) print "flat"; else printf "%d%%\n", 100 * last / total }
  ' "$1"
}

status=0
rows=()
for t in "${targets[@]}"; do
  work="$build/long-corpus/$t"
  seeds="tests/fuzz/corpus/${t%_fuzz}"
  mkdir -p "$work"
  dirs=("$work")
  [ -d "$seeds" ] && dirs+=("$seeds")
  before=$(count_findings "$t")
  end=$((SECONDS + minutes * 60))
  executions=0 run=0 cov=- ft=- rose=-
  echo "fuzz-long: $t for ${minutes} min"
  while [ "$SECONDS" -lt "$end" ]; do
    run=$((run + 1))
    log="$logs/$t.$run.log"
    "$build/bin/$t" -max_total_time=$((end - SECONDS)) -rss_limit_mb=2048 -timeout=10 \
      -artifact_prefix="$artifacts/$t-" -print_final_stats=1 "${dirs[@]}" >"$log" 2>&1 || true
    executions=$((executions + $(run_executions "$log")))
    rose=$(cov_last_rise "$log")
    last=$(grep -E 'cov: [0-9]+ ft: [0-9]+' "$log" | tail -n 1 || true)
    if [ -n "$last" ]; then
      cov=$(sed -E 's/.*cov: ([0-9]+).*/\1/' <<<"$last")
      ft=$(sed -E 's/.*ft: ([0-9]+).*/\1/' <<<"$last")
    fi
    found=$(( $(count_findings "$t") - before ))
    if ! grep -qE '^==[0-9]+== ERROR|^SUMMARY|deadly signal|Test unit written' "$log"; then
      break  # ran its time out
    fi
    [ "$found" -lt 10 ] || break
  done
  found=$(( $(count_findings "$t") - before ))
  [ "$found" -eq 0 ] || status=1
  rows+=("$(printf '%-22s %14s %8s %8s %9s %9s' "$t" "$executions" "$cov" "$ft" "$rose" "$found")")
done

echo
printf '%-22s %14s %8s %8s %9s %9s\n' target executions cov ft cov-rose findings
printf '%s\n' "${rows[@]}"
echo
echo "logs: $logs; grown corpora: $build/long-corpus; findings: $artifacts"
exit "$status"
