#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: scripts/fuzz.sh [seconds-per-target]
# Builds the libFuzzer targets (Clang, sanitizers) into build-fuzz/ and runs them all at once,
# at the lowest priority, for the given time (600 s unless told). Each grows its corpus in
# build-fuzz/corpus/<target>/ from one run to the next, starting from tests/data/fuzz/<target>/;
# an input that crashes, leaks or times out is kept in build-fuzz/findings/<target>/, the stack
# in build-fuzz/findings/<target>.log. Prints executions, speed and corpus size per target.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
seconds=${1:-600}
fuzz_build_dir="$repo_root/build-fuzz"

install_missing_packages "${test_packages[@]}"
cmake -S "$repo_root" -B "$fuzz_build_dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 \
    -DLEXIBLOC_BUILD_FUZZERS=ON >/dev/null
cmake --build "$fuzz_build_dir" --parallel "$(nproc)"

targets=()
for fuzzer in "$fuzz_build_dir"/fuzzers/fuzz_*; do
    targets+=("$(basename "$fuzzer" | sed 's/^fuzz_//')")
done
echo "Fuzzing ${targets[*]} for $seconds s each, all at once."
for name in "${targets[@]}"; do
    mkdir -p "$fuzz_build_dir/corpus/$name" "$fuzz_build_dir/findings/$name"
    # -fork=1 goes on after a finding, so one known fault does not end the whole run.
    options=(-fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1
             -max_total_time="$seconds" -timeout=10
             -artifact_prefix="$fuzz_build_dir/findings/$name/")
    [ "$name" = settingsrecord ] && options+=(-max_len=4400)
    # The corpus in the build tree comes first: libFuzzer writes only into its first folder.
    QT_QPA_PLATFORM=offscreen nice -n 19 "$fuzz_build_dir/fuzzers/fuzz_$name" "${options[@]}" \
        "$fuzz_build_dir/corpus/$name" "$repo_root/tests/data/fuzz/$name" \
        >"$fuzz_build_dir/findings/$name.log" 2>&1 &
done
wait

found=0
printf '%-16s %12s %8s %8s  %s\n' target executions exec/s corpus 'ooms/timeouts/crashes'
for name in "${targets[@]}"; do
    log="$fuzz_build_dir/findings/$name.log"
    # The last progress line: "#<executions>: cov: … exec/s <n> oom/timeout/crash: a/b/c …".
    progress=$(grep -E '^#[0-9]+: ' "$log" | tail -n 1)
    executions=$(sed -E 's/^#([0-9]+):.*/\1/' <<<"$progress")
    speed=$(sed -E 's/.* exec\/s ([0-9]+) .*/\1/' <<<"$progress")
    faults=$(sed -E 's/.*oom\/timeout\/crash: ([0-9]+\/[0-9]+\/[0-9]+).*/\1/' <<<"$progress")
    corpus=$(find "$fuzz_build_dir/corpus/$name" -type f | wc -l)
    printf '%-16s %12s %8s %8s  %s\n' "$name" "${executions:-?}" "${speed:-?}" "$corpus" \
        "${faults:-?}"
    [ -n "$(ls -A "$fuzz_build_dir/findings/$name")" ] && found=1
done
if [ "$found" -ne 0 ]; then
    echo "Inputs that broke a target are in $fuzz_build_dir/findings/<target>/, stacks in"
    echo "$fuzz_build_dir/findings/<target>.log."
    exit 1
fi
