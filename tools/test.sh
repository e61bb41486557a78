#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the default test suite: the Release
# build's tests, then the same program and tests under AddressSanitizer and
# UndefinedBehaviorSanitizer (build-asan/), the rules, decoder and window tests under valgrind's
# memcheck (build-valgrind/), and the JPEG decoder under libFuzzer for a minute (build-fuzz/).
# Every stage runs even when an earlier one fails; the script fails if any did.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
mapfile -t build_packages < <(grep -v '^#' "$root/tools/packages-build.txt")
mapfile -t test_packages < <(grep -v '^#' "$root/tools/packages-test.txt")
"$root/tools/install-deps.sh" "${build_packages[@]}" "${test_packages[@]}"
jobs=$(nproc)

failed=()
stage() {
    local name=$1
    shift
    echo "== $name"
    local started=$SECONDS
    if ! "$@"; then
        failed+=("$name")
    fi
    echo "== $name: $((SECONDS - started)) s"
}

release() {
    "$root/tools/build.sh" &&
        ctest --test-dir "$root/build" --output-on-failure --parallel "$jobs" -LE slow
}

sanitizers() {
    (cd "$root" && cmake --preset asan >/dev/null && cmake --build --preset asan &&
        ctest --preset asan --parallel "$jobs")
}

# Runs the Release build's programs, so it comes after that build.
memcheck() {
    cmake -S "$root/tests/valgrind" -B "$root/build-valgrind" \
        -DCHROMAKOD_BUILD_DIR="$root/build" >/dev/null &&
        ctest --test-dir "$root/build-valgrind" --output-on-failure --parallel "$jobs" -LE slow
}

fuzz() {
    cmake -S "$root/tests/fuzz" -B "$root/build-fuzz" -G Ninja \
        -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null &&
        cmake --build "$root/build-fuzz" &&
        ctest --test-dir "$root/build-fuzz" --output-on-failure -LE slow
}

stage "Release build and tests" release
stage "sanitizer build and tests" sanitizers

# Memcheck and the fuzzer each keep about one core busy for a minute or so: side by side they
# take little more than the longer of the two. The fuzzer's report follows memcheck's.
fuzz_log=$(mktemp)
fuzz >"$fuzz_log" 2>&1 &
fuzz_pid=$!
stage "memcheck" memcheck
echo "== fuzzing"
fuzz_status=0
wait "$fuzz_pid" || fuzz_status=$?
cat "$fuzz_log"
rm -f "$fuzz_log"
if [[ $fuzz_status -ne 0 ]]; then
    failed+=("fuzzing")
fi

if [[ ${#failed[@]} -gt 0 ]]; then
    printf 'FAILED: %s\n' "${failed[@]}"
    exit 1
fi
