#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Chromakod developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package of a release tarball the way Debian's maintainers would, twice, and
# checks it: run as root by tools/release-root.sh inside a Debian system that has only the
# package's build dependencies installed, with no network.
#     debian-package.sh TARBALL RESULTS USER
# Each build unpacks the tarball, puts its packaging/debian/ in place as debian/ and runs
# dpkg-buildpackage as USER. The second differs from the first wherever a build may leak into
# its product: the folder, the time of day (faketime), the time zone, the locale, the umask and
# the order in which the file system lists a folder (disorderfs); it also leaves the tests out
# (the nocheck option and build profile), which Debian asks to change nothing in the packages,
# and which halves its work. Their packages must be byte-identical; where they are not, diffoscope's report of the difference is kept. Then
# lintian, pedantic, checks the first build's source and binary packages: no error or warning.
# The checkers are installed only now, from the system's archive of downloaded packages, so that
# the builds saw nothing but the build dependencies. RESULTS gets the packages, the build logs,
# lintian's report and diffoscope's.
set -uo pipefail
tarball=${1:?usage: debian-package.sh TARBALL RESULTS USER}
results=${2:?}
user=${3:?}

name=$(basename "$tarball" .tar.xz)
version=${name#chromakod-}
jobs=$(( ($(nproc) + 1) / 2 ))
mkdir -p "$results"
chown "$user:" "$results"

# Unpacks the tarball into FOLDER as the Debian source tree, the tarball beside it as the
# upstream one.
unpack() {
    local folder=$1
    runuser -u "$user" -- bash -c "mkdir -p '$folder' && cd '$folder' &&
        cp '$tarball' chromakod_$version.orig.tar.xz &&
        tar -xf chromakod_$version.orig.tar.xz &&
        cp -r $name/packaging/debian $name/debian"
}

# Builds the unpacked tree in FOLDER as USER, with the settings given (env assignments and a
# command prefix), and logs to RESULTS/build-LABEL.log.
build() {
    local label=$1 folder=$2 mask=$3 options=$4
    shift 4
    TIMEFORMAT="$label build: %R s, processor %U s user %S s system"
    time runuser -u "$user" -- env -i HOME="/home/$user" PATH=/usr/bin:/bin \
        DEB_BUILD_OPTIONS="parallel=$jobs $options" "$@" \
        bash -c "umask $mask && cd '$folder/$name' && dpkg-buildpackage --no-sign" \
        >"$results/build-$label.log" 2>&1
}

first=/home/$user/build
second=/home/$user/elsewhere/another/path
unpack "$first"
unpack "$second.lower"
# disorderfs lists each folder in another order on every read; where it cannot run (no FUSE),
# the second build still differs in everything else.
mkdir -p "$second"
shuffled=no
if command -v disorderfs >/dev/null &&
    disorderfs --multi-user=yes --shuffle-dirents=yes "$second.lower" "$second" >/dev/null 2>&1; then
    shuffled=yes
else
    rmdir "$second"
    mv "$second.lower" "$second"
fi
echo "second build's folder listed in shuffled order (disorderfs): $shuffled"

status=0
started=$SECONDS
build first "$first" 022 "" TZ=UTC LANG=C.UTF-8 LC_ALL=C.UTF-8 &
first_pid=$!
build second "$second" 002 nocheck DEB_BUILD_PROFILES=nocheck TZ=XYZ-14 LANG=C LC_ALL=C FAKETIME_DONT_FAKE_MONOTONIC=1 \
    faketime -f +31h &
second_pid=$!
for pid_label in "$first_pid first" "$second_pid second"; do
    set -- $pid_label
    if ! wait "$1"; then
        echo "the $2 build failed:"
        tail -n 40 "$results/build-$2.log"
        status=1
    fi
done
echo "two builds: $((SECONDS - started)) s"
grep -h -E "tests passed|Total Test time" "$results/build-first.log"
[[ $shuffled == no ]] || fusermount3 -u "$second" || umount "$second"
[[ -d $second.lower ]] && second_output=$second.lower || second_output=$second
[[ $status -eq 0 ]] || exit 1

# What the two builds made: the binary packages and the source package's own files (the
# .buildinfo and .changes record the build's environment, and differ by design).
cd "$first"
products=(chromakod_$version.orig.tar.xz chromakod_$version-*.debian.tar.xz chromakod_$version-*.dsc
    chromakod_$version-*_*.deb chromakod-dbgsym_$version-*_*.deb)
cp "${products[@]}" chromakod_$version-*.changes chromakod_$version-*.buildinfo "$results/"
echo "first build:"
sha256sum "${products[@]}"
echo "second build:"
(cd "$second_output" && sha256sum "${products[@]}")

TIMEFORMAT="installing the checkers: %R s, processor %U s user %S s system"
time apt-get install -q -y --no-download --no-install-recommends lintian diffoscope-minimal \
    >"$results/checkers.log" 2>&1 || { tail -n 20 "$results/checkers.log"; exit 1; }

for product in "${products[@]}"; do
    if ! cmp -s "$product" "$second_output/$product"; then
        echo "$product differs between the builds: $results/diffoscope-$product.txt"
        runuser -u "$user" -- diffoscope --text "$results/diffoscope-$product.txt" \
            "$product" "$second_output/$product" >/dev/null 2>&1
        status=1
    fi
done
[[ $status -ne 0 ]] || echo "the two builds' packages are identical"

# Run as the builder: lintian refuses nothing as root, but is meant to run as a user.
echo "lintian --pedantic --info --display-info on the source and binary packages:"
TIMEFORMAT="lintian: %R s, processor %U s user %S s system"
time runuser -u "$user" -- lintian --pedantic --info --display-info --show-overrides \
    --fail-on error,warning chromakod_$version-*_*.changes | tee "$results/lintian.txt" ||
    status=1
exit "$status"
