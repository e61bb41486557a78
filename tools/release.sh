#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Chromakod developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes the release's source tarball, chromakod-VERSION.tar.xz, from a commit of this checkout
# (HEAD, or the tag or commit given) and nothing else: no build folder, no Windows kit, nothing
# left uncommitted. VERSION is the project version that commit's CMakeLists.txt declares.
#     tools/release.sh [REVISION] [-o FOLDER]      (FOLDER: build-release/ by default)
# It prints the tarball's path. The same commit always gives the same bytes: git writes the
# entries in its tree's sorted order, owned by user and group 0, each dated with the commit's
# time, and xz compresses them in one thread, whose output depends on the input alone.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

revision=HEAD
output=$root/build-release
while [[ $# -gt 0 ]]; do
    case $1 in
    -o)
        output=${2:?-o needs a folder}
        shift 2
        ;;
    -*)
        echo "usage: release.sh [REVISION] [-o FOLDER]" >&2
        exit 2
        ;;
    *)
        revision=$1
        shift
        ;;
    esac
done

commit=$(git -C "$root" rev-parse --verify "$revision^{commit}")
version=$(git -C "$root" show "$commit:CMakeLists.txt" |
    sed -n 's/^project(chromakod VERSION \([0-9.]*\).*/\1/p')
if [[ -z $version ]]; then
    echo "no project version in $revision's CMakeLists.txt" >&2
    exit 1
fi
name=chromakod-$version
mkdir -p "$output"
tarball=$output/$name.tar.xz
# Files 0644 and programs 0755, whatever git's umask setting for archives is here.
git -C "$root" -c tar.umask=022 archive --format=tar --prefix="$name/" "$commit" |
    xz -9 --threads=1 --check=crc64 >"$tarball.partial"
mv "$tarball.partial" "$tarball"
echo "$tarball"
