#!/usr/bin/env bash
# Builds the fuzz target with clang and runs it a fixed number of times over the seed corpus;
# a finding fails the run and leaves its input in BUILD_DIR.
# Usage: run.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$1
build_dir=$2

. "$source_dir/tests/tools.sh"
require clang++
# libFuzzer comes with clang's run-time libraries, a package of its own.
if ! echo 'extern "C" int LLVMFuzzerTestOneInput(const char *, unsigned long) { return 0; }' \
        | clang++ -x c++ -fsanitize=fuzzer -o /dev/null - 2>/dev/null; then
    missing "clang's libFuzzer"
fi

cmake -S "$source_dir/tests/fuzz" -B "$build_dir" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build_dir"
# New inputs go to a folder of the build, so the committed seeds never change.
rm -rf "$build_dir/found"
mkdir "$build_dir/found"
"$build_dir/keyvalue_fuzz" -runs=100000 -seed=1 -max_len=1100 -artifact_prefix="$build_dir/" \
    "$build_dir/found" "$source_dir/tests/fuzz/corpus"
