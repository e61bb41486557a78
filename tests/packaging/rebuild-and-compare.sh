#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Chromakod developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the packages a second time from the same sources and finds them identical, byte for
# byte, to the first build's: in another folder (of another length), on a file system that lists
# every folder in a shuffled order (disorderfs), three days later on the clock (faketime), in
# another time zone and locale, under the other usual umask, and without SOURCE_DATE_EPOCH set.
# Only what goes into the packages is built. On a difference, diffoscope's report stays in
# REPORT_DIR with both packages.
#   rebuild-and-compare.sh deb|windows SOURCE_DIR WORK_DIR REPORT_DIR FIRST_PACKAGE...
# A folder for FIRST_PACKAGE stands for the packages in it (.deb, .zip, .exe).
# windows: the first package's build folder holds the unpacked Windows kit (winsdk/), which the
# second build takes as it is, in its own build folder as the first has it.
set -euo pipefail
shopt -s nullglob
kind=$1
source=$2
work=$3
report=$4
shift 4
first_packages=()
for package in "$@"; do
    if [[ -d $package ]]; then
        first_packages+=("$package"/*.deb "$package"/*.zip "$package"/*.exe)
    else
        first_packages+=("$package")
    fi
done

fail() {
    echo "$*" >&2
    exit 1
}
for tool in disorderfs fusermount faketime diffoscope git; do
    command -v "$tool" >/dev/null ||
        fail "$tool not found (Debian packages disorderfs, fuse3, faketime, diffoscope-minimal, git)"
done
[[ ${#first_packages[@]} -gt 0 ]] || fail "no package of the first build in $*"
for package in "${first_packages[@]}"; do
    [[ -f $package ]] || fail "the first build's package $package is missing"
done

unmount() {
    if mountpoint -q "$work/shuffled"; then
        fusermount -u "$work/shuffled" || fusermount -uz "$work/shuffled"
    fi
}
trap unmount EXIT
unmount
rm -rf "$work" "$report"
mkdir -p "$work/files" "$work/shuffled"
disorderfs --shuffle-dirents=yes "$work/files" "$work/shuffled" >"$work/disorderfs.log" 2>&1 ||
    fail "disorderfs could not mount $work/shuffled (FUSE): $(cat "$work/disorderfs.log")"

# The committed tree, and what the working tree changes or adds to it, so that a build of work
# in progress compares with its own first build. The commit, and so its time, is the same.
tree=$work/shuffled/a/longer/path/chromakod
# The same folder as disorderfs finds it beneath the shuffled view.
tree_beneath=$work/files/a/longer/path/chromakod
mkdir -p "$(dirname "$tree")"
git clone -q --shared --no-checkout "$source" "$tree"
git -C "$tree" checkout -q --detach "$(git -C "$source" rev-parse HEAD)"
(cd "$source" && { git diff -z --name-only --diff-filter=d HEAD; git ls-files -z -o --exclude-standard; }) |
    tar -C "$source" -c --null -T - | tar -C "$tree" -x

# The other umask of the two that systems set by default, and a time zone and locale apart from
# the caller's.
if [[ $(umask) == 0002 ]]; then other_umask=022; else other_umask=002; fi
if [[ ${TZ:-} == Pacific/Kiritimati ]]; then zone=America/Adak; else zone=Pacific/Kiritimati; fi
locale=C.UTF-8
if locale -a 2>/dev/null | grep -qx 'ru_RU.utf8'; then locale=ru_RU.UTF-8; fi
second() {
    (umask "$other_umask" && cd "$tree" &&
        env -u SOURCE_DATE_EPOCH TZ=$zone LC_ALL=$locale LANG=$locale faketime -f +3d "$@")
}
second date >"$work/clock" || fail "faketime does not run here"
echo "second build in $tree (directories shuffled by disorderfs), umask $other_umask," \
    "TZ=$zone, LC_ALL=$locale, clock at $(cat "$work/clock"), no SOURCE_DATE_EPOCH"

case $kind in
    deb)
        second cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
        second cmake --build build >"$work/build.log" || { tail -n 30 "$work/build.log"; exit 1; }
        second cpack -G DEB --config build/CPackConfig.cmake -B build/package >"$work/cpack.log" ||
            { tail -n 30 "$work/cpack.log"; exit 1; }
        ;;
    windows)
        kit=$(dirname "${first_packages[0]}")/../winsdk
        [[ -d $kit/qt-win ]] || fail "no unpacked Windows kit in $kit"
        # The kit goes inside the second build folder, where the first build has its own: the
        # linker orders the program's imported DLLs by the paths of their import libraries, and
        # the build names those inside its folder relatively, those outside by their full path.
        # Linked, not copied, beneath the shuffled view, since the build only reads it.
        mkdir -p "$tree_beneath/build-windows"
        cp -al "$kit" "$tree_beneath/build-windows/winsdk" 2>/dev/null ||
            cp -a "$kit" "$tree_beneath/build-windows/winsdk"
        unset CHROMAKOD_WINSDK_DIR
        second cmake --preset windows -DBUILD_TESTING=OFF >/dev/null
        second cmake --build --preset windows >"$work/build.log" ||
            { tail -n 30 "$work/build.log"; exit 1; }
        second cpack --config build-windows/CPackConfig.cmake -B build-windows/package \
            >"$work/cpack.log" || { tail -n 30 "$work/cpack.log"; exit 1; }
        ;;
    *)
        fail "usage: rebuild-and-compare.sh deb|windows SOURCE_DIR WORK_DIR REPORT_DIR FIRST_PACKAGE..."
        ;;
esac

different=0
for package in "${first_packages[@]}"; do
    name=$(basename "$package")
    again=$(find "$tree" -path "*/package/$name" -print -quit)
    [[ -n $again ]] || fail "the second build made no $name"
    sha256sum "$package" "$again"
    if ! cmp -s "$package" "$again"; then
        different=1
        mkdir -p "$report"
        cp "$package" "$report/first-$name"
        cp "$again" "$report/second-$name"
        diffoscope --text "$report/$name.diffoscope.txt" "$package" "$again" >/dev/null || true
        echo "$name differs between the two builds: $report/$name.diffoscope.txt" >&2
        head -n 40 "$report/$name.diffoscope.txt" >&2
    fi
done
# The second build's folder is large; what is worth keeping is in the report.
unmount
rm -rf "$work"
exit $different
