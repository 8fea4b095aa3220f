#!/bin/sh
# Builds the fuzz targets with clang and runs each for SECONDS seconds over its seed corpus and
# its regression cases, printing its executions and findings.
#   fuzz/run.sh SECONDS [TARGET...]     (build in build-fuzz; findings in build-fuzz/findings)
# Exit status 1 when any target found a crash, a leak, a sanitizer report or a timeout.
set -e
seconds=${1:-10}
shift || true
here=$(cd "$(dirname "$0")" && pwd)
build=$here/../build-fuzz
cxx=$(command -v clang++-14 || command -v clang++ || true)
if [ -z "$cxx" ]; then
  echo "fuzz: clang++ is missing (scripts/setup installs clang-14 and libclang-rt-14-dev)" >&2
  exit 2
fi
cmake -S "$here" -B "$build" -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "${JOBS:-4}" >/dev/null
rm -rf "$build/corpus.seed"
python3 "$here/make_corpora.py" "$build/corpus.seed"
targets=${*:-$(cd "$build" && ls fuzz_* | sed 's/^fuzz_//')}
status=0
for t in $targets; do
  corpus=$build/corpus/$t
  mkdir -p "$corpus" "$build/findings/$t" "$here/regressions/$t"
  cp -n "$build/corpus.seed/$t"/* "$corpus"/ 2>/dev/null || true
  log=$build/findings/$t.log
  if "$build/fuzz_$t" -max_total_time="$seconds" -print_final_stats=1 -timeout=10 -rss_limit_mb=2048 \
       -max_len=16384 -artifact_prefix="$build/findings/$t/" "$corpus" "$here/regressions/$t" >"$log" 2>&1; then
    found=none
  else
    found="see $build/findings/$t ($(ls "$build/findings/$t" | head -3 | tr '\n' ' '))"
    status=1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  echo "fuzz_$t: ${runs:-0} executions in ${seconds} s (${rate:-0}/s), findings: $found"
done
exit $status
