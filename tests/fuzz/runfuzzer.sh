#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: runfuzzer.sh FUZZER SCRATCH SEEDS [libFuzzer options...]
# Runs a fuzz target over SEEDS with SCRATCH/corpus as the corpus it grows; a crash, leak or
# timeout input is saved in SCRATCH and its stack printed.
set -euo pipefail
fuzzer=$1
scratch=$2
seeds=$3
shift 3
rm -rf "$scratch"
mkdir -p "$scratch/corpus"
cd "$scratch"
exec "$fuzzer" -artifact_prefix="$scratch/" -print_final_stats=1 "$@" "$scratch/corpus" "$seeds"
