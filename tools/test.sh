#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the default test suite.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
mapfile -t build_packages < <(grep -v '^#' "$root/tools/packages-build.txt")
mapfile -t test_packages < <(grep -v '^#' "$root/tools/packages-test.txt")
"$root/tools/install-deps.sh" "${build_packages[@]}" "${test_packages[@]}"
"$root/tools/build.sh"
ctest --test-dir "$root/build" --output-on-failure --parallel "$(nproc)" -LE slow
