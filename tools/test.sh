#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Chromakod developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds everything and runs the default test suite: the Release
# build's tests, then the same program and tests under AddressSanitizer and
# UndefinedBehaviorSanitizer (build-asan/), the rules, decoder and window tests under valgrind's
# memcheck (build-valgrind/), the JPEG decoder under libFuzzer for a minute (build-fuzz/), and
# the Windows build with its tests under wine (build-windows/), the Debian package built a
# second time elsewhere and compared byte for byte (reproducible), play.sh's build and the
# Release stage in a fresh Debian 13 system (tools/release-root.sh), and the Debian package,
# built twice from the release tarball in a Debian 13 system with only its build dependencies,
# compared and checked with lintian (tools/release-root.sh --package, build-debian-package/).
# Every stage runs even when an earlier one fails; the script fails if any did. Stage names on
# the command line run only those stages: release, sanitizers, memcheck, fuzzing, windows,
# reproducible, debian13, debian13-package (memcheck and reproducible take the Release build's
# programs and package, so they need release). The stage debian-testing, the same in Debian
# testing with unstable beside it for what testing lacks (wine, fonts-wine), runs only when
# named: testing changes every day.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)

chosen=("$@")
failed=()
# Named on the command line; chosen also when none are named (the default run).
named() {
    [[ " ${chosen[*]} " == *" $1 "* ]]
}
chosen() {
    [[ ${#chosen[@]} -eq 0 ]] || named "$1"
}

install_lists() {
    local packages
    mapfile -t packages < <(for list in "$@"; do grep -v '^#' "$root/tools/packages-$list.txt"; done)
    "$root/tools/install-deps.sh" "${packages[@]}"
}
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

# A stage run beside the others, its report printed when it is waited for.
background_pids=()
background_names=()
background_logs=()
start_in_background() {
    local name=$1 log
    shift
    log=$(mktemp)
    "$@" >"$log" 2>&1 &
    background_pids+=($!)
    background_names+=("$name")
    background_logs+=("$log")
}
wait_for_background() {
    local i status
    for i in "${!background_pids[@]}"; do
        echo "== ${background_names[i]}"
        status=0
        wait "${background_pids[i]}" || status=$?
        cat "${background_logs[i]}"
        rm -f "${background_logs[i]}"
        if [[ $status -ne 0 ]]; then
            failed+=("${background_names[i]}")
        fi
    done
}

release() {
    "$root/tools/build.sh" &&
        ctest --test-dir "$root/build" --output-on-failure --parallel "$jobs" -LE 'slow|reproducible'
}

# Its tools are the host's (a FUSE file system among them), so a Debian system's Release
# stage goes without it.
reproducible() {
    ctest --test-dir "$root/build" --output-on-failure -L reproducible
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
        -DCMAKE_CXX_COMPILER=clang++ >/dev/null &&
        cmake --build "$root/build-fuzz" &&
        ctest --test-dir "$root/build-fuzz" --output-on-failure -LE slow
}

# The Windows build cross-compiles the game with the Qt kit (unpacked into build-windows/) and
# runs the rules and window tests and the packages under wine, on its own display.
windows() {
    (cd "$root" && cmake --preset windows >/dev/null && cmake --build --preset windows &&
        ctest --preset windows --parallel "$jobs")
}

# The Debian 13 stage takes longest and needs a core for a while only now and then (downloads,
# dpkg), so it starts first, with only its own few packages installed, and runs beside the
# installing of the others' (dpkg keeps one core busy) and all the other stages.
if chosen debian13 || chosen debian13-package || named debian-testing; then
    install_lists release-root
fi
chosen debian13 && start_in_background "Debian 13 (trixie): play.sh's build, Release build and tests" \
    "$root/tools/release-root.sh" trixie
# In a system of its own, beside the Debian 13 stage's: the two share no lock and no download.
chosen debian13-package && start_in_background \
    "Debian 13 (trixie): the Debian package from the release tarball, twice, and lintian" \
    "$root/tools/release-root.sh" trixie --package
if named debian-testing; then
    start_in_background "Debian testing (forky): play.sh's build, Release build and tests" \
        env CHROMAKOD_UNSTABLE_BESIDE=forky "$root/tools/release-root.sh" forky
fi

# Every stage builds the game and runs the Release tests' tools; the others' packages are
# installed only for a run that has them, so a Debian system's Release stage needs no wine.
lists=(build test)
chosen memcheck && lists+=(memcheck)
chosen fuzzing && lists+=(fuzzing)
chosen windows && lists+=(windows)
if chosen windows || chosen reproducible; then
    lists+=(reproducible)
fi
install_lists "${lists[@]}"

chosen release && stage "Release build and tests" release
chosen sanitizers && stage "sanitizer build and tests" sanitizers

# Memcheck, the fuzzer and the Windows stage go side by side: the first two each keep about one
# core busy for a minute or so, and the wine tests spend part of their time waiting for wine.
chosen fuzzing && start_in_background "fuzzing" fuzz
chosen windows && start_in_background "Windows build and tests under wine" windows
chosen memcheck && stage "memcheck" memcheck
chosen reproducible && stage "Debian package built again and compared" reproducible
wait_for_background

if [[ ${#failed[@]} -gt 0 ]]; then
    printf 'FAILED: %s\n' "${failed[@]}"
    exit 1
fi
