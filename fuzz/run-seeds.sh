#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) and runs
# each once over its seed files in fuzz/seeds/<target>/.
#   bash fuzz/run-seeds.sh                  run every target over its seeds (what CI does)
#   bash fuzz/run-seeds.sh TARGET SECONDS   fuzz one target (imageheader, imagesource, preferences)
#                                           for that long; the corpus grows in fuzz/corpus-work/TARGET
set -euo pipefail

cd "$(dirname "$0")/.."
build=build/fuzz
jobs="$(nproc 2>/dev/null || echo 2)"
[ "$jobs" -le 4 ] || jobs=4 # the machine is shared
targets=(imageheader imagesource preferences)

# Several runs may start at once (one per target): they take turns at building.
mkdir -p build
exec 9>build/fuzz.lock
flock 9
cmake -S fuzz -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build" --parallel "$jobs" >/dev/null
flock -u 9

export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"

if [ $# -ge 1 ]; then
    target="$1"
    seconds="${2:-300}"
    [ -x "$build/fuzz_$target" ] || { echo "no such fuzz target: $target" >&2; exit 2; }
    corpus="fuzz/corpus-work/$target"
    mkdir -p "$corpus" "$corpus-crashes"
    exec "$build/fuzz_$target" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$corpus-crashes/" "$corpus" "fuzz/seeds/$target"
fi

passed=0
failed=0
for target in "${targets[@]}"; do
    mapfile -t seeds < <(find "fuzz/seeds/$target" -type f | sort)
    log="$build/seeds-$target.log"
    if "$build/fuzz_$target" -timeout=10 -rss_limit_mb=2048 "${seeds[@]}" >"$log" 2>&1; then
        passed=$((passed + 1))
        echo "fuzz_$target: ${#seeds[@]} seed files run"
    else
        failed=$((failed + 1))
        echo "fuzz_$target FAILED on its seed files:" >&2
        tail -n 60 "$log" >&2
    fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
