#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Chromakod developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Puts what cpack leaves to the building machine into a fixed form, so that the same sources
always give the same package:

    normalise_package.py deb PACKAGE.deb
        the .deb's ar members get mode 0644, as dpkg-deb writes them (cpack takes the modes of
        the files it has just written, which follow the umask);
    normalise_package.py zip ARCHIVE.zip SOURCE_DATE_EPOCH
        the ZIP's entries in sorted order (cpack adds them in the order the staging folder
        lists them, which is the file system's), each with the sources' time as UTC (the ZIP
        format has local times, which cpack takes in the builder's time zone) and mode 0755
        or 0644 (0755 for folders), without the extra fields that repeat times and owners.
"""

import os
import sys
import time
import zipfile

AR_MAGIC = b"!<arch>\n"
AR_HEADER = 60
AR_MODE = slice(40, 48)


def normalise_deb(path):
    with open(path, "rb") as package:
        data = bytearray(package.read())
    if not data.startswith(AR_MAGIC):
        sys.exit(f"{path} is not an ar archive")
    at = len(AR_MAGIC)
    while at < len(data):
        header = data[at:at + AR_HEADER]
        if len(header) != AR_HEADER or header[58:60] != b"`\n":
            sys.exit(f"{path}: no ar member header at byte {at}")
        data[at + AR_MODE.start:at + AR_MODE.stop] = b"100644".ljust(8)
        size = int(header[48:58].decode("ascii"))
        at += AR_HEADER + size + size % 2
    write_over(path, bytes(data))


def normalise_zip(path, epoch):
    # The DOS time the ZIP format holds has a two-second step and starts in 1980.
    stamp = time.gmtime(max(int(epoch), 315532800))[:6]
    with zipfile.ZipFile(path) as archive:
        entries = [(entry, archive.read(entry)) for entry in archive.infolist()]
    rewritten = path + ".normalised"
    with zipfile.ZipFile(rewritten, "w") as archive:
        for entry, content in sorted(entries, key=lambda item: item[0].filename):
            info = zipfile.ZipInfo(entry.filename, stamp)
            info.create_system = 3
            if entry.is_dir():
                info.external_attr = (0o40755 << 16) | 0x10
            else:
                executable = (entry.external_attr >> 16) & 0o111
                info.external_attr = (0o100755 if executable else 0o100644) << 16
            info.compress_type = entry.compress_type
            archive.writestr(info, content, compresslevel=9)
    os.replace(rewritten, path)


def write_over(path, data):
    rewritten = path + ".normalised"
    with open(rewritten, "wb") as package:
        package.write(data)
    os.replace(rewritten, path)


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "deb":
        normalise_deb(sys.argv[2])
    elif len(sys.argv) == 4 and sys.argv[1] == "zip":
        normalise_zip(sys.argv[2], sys.argv[3])
    else:
        sys.exit(__doc__)
