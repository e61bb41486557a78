#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Chromakod developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the committed HEAD of this checkout as play.sh does and runs the Release stage of
# test.sh in a fresh Debian system of another release (argument: its code name, e.g. trixie),
# made with debootstrap from the Debian archive this machine's apt uses. With --package after the
# code name it builds the Debian package instead, from the release tarball of HEAD
# (tools/release.sh) with packaging/debian/, in a system of its own that has only the package's
# build dependencies (tools/debian-package.sh: two builds compared, lintian), and leaves what it
# made and its reports in build-debian-package/.
#
# The system with the Release stage's packages installed (tools/packages-{build,test}.txt) is
# kept in $CHROMAKOD_ROOT_CACHE (default /var/cache/chromakod), named by the release and a hash
# of those lists and of this script, so a change of either makes a new one; the .debs it
# downloaded are kept beside it for the next one. Each run sees that system through an overlay
# of its own, thrown away at the end: no run sees what an earlier one left.
#
# Everything runs in a mount and PID namespace of its own: its mounts are not seen outside and
# vanish with the last of its processes, however the script ends. The build and the tests run
# in a network namespace of their own too, so that their X servers and buses can meet neither
# the host's displays (abstract sockets belong to the network namespace) nor the network.
set -euo pipefail
release=${1:?usage: release-root.sh CODENAME [--package]}
package=no
[[ ${2:-} == --package ]] && package=yes
root=$(cd "$(dirname "$0")/.." && pwd)
self=$root/tools/release-root.sh

# Mounting and chroot take root, as installing does in install-deps.sh.
if [[ $(id -u) -ne 0 ]]; then
    exec sudo --preserve-env=CHROMAKOD_ROOT_CACHE "$self" "$@"
fi
# unshare leaves signals to the namespace's first process, which as PID 1 ignores those it has
# no handler for: a stop asked of this script kills unshare, whose death kills the namespace.
if [[ -z ${CHROMAKOD_ROOT_NAMESPACE:-} ]]; then
    CHROMAKOD_ROOT_NAMESPACE=1 unshare --mount --propagation private --pid --kill-child \
        --mount-proc "$self" "$@" &
    namespace=$!
    trap 'kill -KILL "$namespace" 2>/dev/null; exit 143' INT TERM HUP
    status=0
    wait "$namespace" || status=$?
    exit "$status"
fi

cache=${CHROMAKOD_ROOT_CACHE:-/var/cache/chromakod}
# The package's system is named apart from the release's own: the two are made, kept and
# replaced each on its own, and can be used at the same time.
flavour=$release
[[ $package == no ]] || flavour=$release-package
debs=$cache/debs-$flavour
# The packages that build the Debian package's sources are those debian/control names; its
# checkers (lintian, diffoscope) are downloaded with them but installed only after the builds,
# and faketime and disorderfs vary the second build.
package_tools=(faketime disorderfs)
package_checkers=(lintian diffoscope-minimal)
# Testing and unstable change every day: their system is made again each day.
key=$({
    cat "$self"
    if [[ $package == yes ]]; then
        cat "$root/packaging/debian/control"
    else
        cat "$root"/tools/packages-{build,test}.txt "$root/tools/install-deps.sh"
    fi
    [[ $release != "${CHROMAKOD_UNSTABLE_BESIDE:-}" ]] || date +%F
} | sha256sum | cut -c1-16)
system=$cache/root-$flavour-$key
# The build and the tests run as a user of their own, whose number no one on the host has: the
# host sees the system's processes, and Orca, the screen-reader test's guard and
# `orca --replace` take every Orca of the same user number for their own.
builder=6424
mkdir -p "$cache/runs" "$debs/partial"

# The host's archive and its security archive, as its apt sources name them (one-line and
# deb822 files alike): the URIs of the host's own release and of its -security suite.
host_release=$(. /etc/os-release && echo "$VERSION_CODENAME")
archive_uri() {
    local suite=$1 sources=()
    shopt -s nullglob
    sources=(/etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources)
    shopt -u nullglob
    [[ -e ${sources[0]} ]] || sources=("${sources[@]:1}")
    awk -v suite="$suite" '
        function flush() {
            if (!found && types ~ /(^| )deb( |$)/ && (" " suites " ") ~ (" " suite " ")) {
                print uri
                found = 1
            }
            types = uri = suites = ""
        }
        FNR == 1 { flush() }
        /^deb / && !found { sub(/\[[^]]*\] */, ""); if ($3 == suite) { print $2; found = 1 } }
        /^Types:/ { types = $0 }
        /^URIs:/ { uri = $2 }
        /^Suites:/ { suites = $0; sub(/^Suites: */, "", suites) }
        /^[ \t]*$/ { flush() }
        END { flush() }' "${sources[@]}"
}
mirror=$(archive_uri "$host_release")
security=$(archive_uri "$host_release-security")
if [[ -z $mirror ]]; then
    echo "no apt source for $host_release found on this machine" >&2
    exit 1
fi

mount_system_parts() {
    local dir=$1
    mount -t proc proc "$dir/proc"
    mount --rbind /sys "$dir/sys"
    mount --rbind /dev "$dir/dev"
    mount -t tmpfs -o mode=1777 shm "$dir/dev/shm"
    mount --bind "$debs" "$dir/var/cache/apt/archives"
}

make_system() {
    local new=$system.new started=$SECONDS
    rm -rf --one-file-system "$new"
    echo "making the $release system in $system"
    # A debootstrap older than the release knows it by the script of unstable, which testing's
    # differs from in name only.
    local script=()
    [[ -e /usr/share/debootstrap/scripts/$release ]] || script=(/usr/share/debootstrap/scripts/sid)
    debootstrap --variant=minbase --cache-dir="$debs" "$release" "$new" "$mirror" "${script[@]}" \
        >"$new.log" 2>&1 ||
        { tail -n 50 "$new.log"; return 1; }
    rm -f "$new/etc/apt/sources.list"
    {
        printf 'Types: deb\nURIs: %s\nSuites: %s %s-updates\nComponents: main\n' \
            "$mirror" "$release" "$release"
        printf 'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg\n'
        if [[ -n $security ]]; then
            printf '\nTypes: deb\nURIs: %s\nSuites: %s-security\nComponents: main\n' \
                "$security" "$release"
            printf 'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg\n'
        fi
        # Testing lacks what has not migrated from unstable (wine, and fonts-wine with it):
        # unstable serves only what testing has not.
        if [[ $release == "${CHROMAKOD_UNSTABLE_BESIDE:-}" ]]; then
            printf '\nTypes: deb\nURIs: %s\nSuites: sid\nComponents: main\n' "$mirror"
            printf 'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg\n'
        fi
    } >"$new/etc/apt/sources.list.d/debian.sources"
    if [[ $release == "${CHROMAKOD_UNSTABLE_BESIDE:-}" ]]; then
        printf 'Package: *\nPin: release n=sid\nPin-Priority: 100\n' >"$new/etc/apt/preferences.d/sid"
    fi
    # Where this machine's apt reads a fixed snapshot of the archive, past its Release files'
    # date, the system reads it the same way.
    local valid_until=
    eval "$(apt-config shell valid_until Acquire::Check-Valid-Until)"
    if [[ $valid_until == false ]]; then
        echo 'Acquire::Check-Valid-Until "false";' >"$new/etc/apt/apt.conf.d/99snapshot"
    fi
    # No service starts in a system that is only being filled, and dpkg need not wait for
    # the disk: a system cut short is made again.
    printf '#!/bin/sh\nexit 101\n' >"$new/usr/sbin/policy-rc.d"
    chmod +x "$new/usr/sbin/policy-rc.d"
    echo force-unsafe-io >"$new/etc/dpkg/dpkg.cfg.d/unsafe-io"
    # Nothing here looks a manual page up by its index, which man-db would remake after every
    # package.
    echo 'man-db man-db/auto-update boolean false' | chroot "$new" debconf-set-selections
    cp /etc/resolv.conf "$new/etc/resolv.conf"
    mkdir -p "$new/tmp/lists"
    if [[ $package == yes ]]; then
        mkdir "$new/tmp/lists/debian"
        cp "$root/packaging/debian/control" "$new/tmp/lists/debian/"
    else
        cp "$root"/tools/packages-{build,test}.txt "$root/tools/install-deps.sh" "$new/tmp/lists/"
    fi
    (
        mount_system_parts "$new"
        if [[ $package == yes ]]; then
            # apt-get build-dep reads the Build-Depends of a source folder's debian/control.
            chroot "$new" /bin/bash -c "apt-get update -q &&
                apt-get install -q -y --no-install-recommends build-essential ${package_tools[*]} &&
                apt-get build-dep -q -y --no-install-recommends /tmp/lists &&
                apt-get install -q -y --no-install-recommends --download-only ${package_checkers[*]} &&
                apt-get autoclean -q"
        else
            # play.sh adds Qt's Wayland plugin in a Wayland session; the test list has it
            # anyway. The .debs that can no longer be downloaded go, so the archive stays one
            # release big.
            chroot "$new" /bin/bash -c 'cd /tmp/lists &&
                ./install-deps.sh $(grep -hv "^#" packages-build.txt packages-test.txt) &&
                apt-get autoclean -q'
        fi
    ) >>"$new.log" 2>&1 || { tail -n 50 "$new.log"; return 1; }
    umount -R "$new/proc" "$new/sys" "$new/dev" "$new/var/cache/apt/archives"
    chroot "$new" useradd --create-home --uid "$builder" --user-group --shell /bin/bash builder
    rm -rf "$new/tmp/lists" "$new.log"
    mv "$new" "$system"
    echo "made the $release system: $((SECONDS - started)) s"
}

# Making, replacing and removing systems waits until no run uses one; runs share the lock.
exec 9>"$cache/root-$flavour.lock"
flock -x 9
# What a run killed on its way left behind.
rm -rf --one-file-system "$cache/runs/$flavour."*
if [[ ! -d $system ]]; then
    # Systems of this flavour only, by the length of their key: trixie's are not
    # trixie-package's.
    shopt -s nullglob
    for old in "$cache/root-$flavour-"????????????????{,.new,.new.log}; do
        [[ $old == "$system" ]] || rm -rf --one-file-system "$old"
    done
    shopt -u nullglob
    make_system
fi
flock -s 9

run=$(mktemp -d "$cache/runs/$flavour.XXXXXX")
# The overlay is on a file system of its own, so what the removal meets of it is left alone.
trap 'umount -R -l "$run/merged" 2>/dev/null || true; rm -rf --one-file-system "$run"' EXIT
mkdir "$run/upper" "$run/work" "$run/merged"
mount -t overlay overlay -o "lowerdir=$system,upperdir=$run/upper,workdir=$run/work" \
    "$run/merged"
mount_system_parts "$run/merged"

if [[ $package == yes ]]; then
    # The release tarball of the committed HEAD is all the system gets of the checkout.
    "$root/tools/release.sh" HEAD -o "$run/merged/home/builder" >/dev/null
    cp "$root/tools/debian-package.sh" "$run/merged/tmp/"
    results=$root/build-debian-package
    rm -rf "$results"
    status=0
    unshare --net /bin/bash -c 'ip link set lo up && exec chroot "$@"' - "$run/merged" \
        /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 \
        /tmp/debian-package.sh "$(ls "$run/merged/home/builder/"chromakod-*.tar.xz |
            sed "s|^$run/merged||")" /home/builder/results builder || status=$?
    cp -r "$run/merged/home/builder/results" "$results"
    chown -R --reference="$root" "$results"
    exit "$status"
fi

# The committed HEAD, as a fresh clone has it.
clone=$run/merged/home/builder/chromakod
git clone -q --no-checkout "$root" "$clone"
git -C "$clone" checkout -q --detach "$(git -C "$root" rev-parse HEAD)"
chown -R "$builder:$builder" "$clone"

# The benchmarks, which time the host's Release build, and the artwork generator, which is run
# only by hand, are left out of the system's Release build: the host's build keeps them
# compiling, and the two-core budget has no room for them twice.
unshare --net /bin/bash -c 'ip link set lo up && exec chroot "$@"' - \
    --userspec="$builder:$builder" --groups="$builder" "$run/merged" \
    /usr/bin/env -i HOME=/home/builder USER=builder LOGNAME=builder LANG=C.UTF-8 TERM=dumb \
    PATH=/usr/local/bin:/usr/bin:/bin \
    /bin/bash -c 'cd ~/chromakod && CHROMAKOD_PLAY_BUILD_DIR=$PWD/build ./tools/play.sh --build-only &&
        echo "play.sh build: $SECONDS s" &&
        cmake -S . -B build -DCHROMAKOD_BENCHMARKS=OFF -DCHROMAKOD_ARTGEN=OFF >/dev/null &&
        ./tools/test.sh release'
