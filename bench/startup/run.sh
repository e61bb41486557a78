#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Chromakod developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What a player feels, next to the toolkit's floor: start-up time and idle memory of the game
# and of an empty Qt window of the same size, watched from outside under Xvfb, then the
# slowest Enter of a game measured in-process.
# Usage: bench/startup/run.sh [BUILD_DIR]   (default build-bench; RUNS=N sets the run count)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${1:-$root/build-bench}
runs=${RUNS:-15}

mapfile -t build_packages < <(grep -v '^#' "$root/tools/packages-build.txt")
mapfile -t bench_packages < <(grep -v '^#' "$here/packages.txt")
"$root/tools/install-deps.sh" "${build_packages[@]}" "${bench_packages[@]}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target chromakod empty_window startup_watch bench_enter

# A bare X session: no desktop environment choosing a platform theme or input method, no
# session bus. A desktop session has its own runtime folder; without one Qt warns every start.
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
bare_session=(env -u QT_QPA_PLATFORM -u QT_QPA_PLATFORMTHEME -u QT_IM_MODULE
    -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u DBUS_SESSION_BUS_ADDRESS
    XDG_RUNTIME_DIR="$runtime")

echo
echo "Start-up under Xvfb, median of $runs runs each:"
"${bare_session[@]}" xvfb-run -a -s "-screen 0 800x700x24" \
    "$build/bench/startup/startup_watch" "$runs" \
    "chromakod=$build/src/app/chromakod" "empty window=$build/bench/startup/empty_window"

echo
echo "Enter to the next row ready after the slowest first row, and that row's search alone"
echo "(median of $runs repetitions):"
"${bare_session[@]}" "$build/bench/startup/bench_enter" \
    --benchmark_repetitions="$runs" --benchmark_enable_random_interleaving=true \
    --benchmark_report_aggregates_only=true 2>/dev/null |
    grep -E '^(Benchmark|-+$|.*_median)'
