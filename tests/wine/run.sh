#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Chromakod developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a Windows program under wine in the session that session.sh started:
#   run.sh SESSION_DIR PROGRAM.exe ARGUMENT...
# Qt Test's report to the console is lost under wine, so a Qt Test writes it to a file
# (-o FILE,txt), which this prints when the program ends. The exit status is the program's.
set -uo pipefail
session=$1
shift
# shellcheck source=/dev/null
source "$session/env"

report=
arguments=("$@")
for ((i = 0; i + 1 < ${#arguments[@]}; ++i)); do
    if [[ ${arguments[i]} == -o && ${arguments[i + 1]} == *,txt ]]; then
        report=${arguments[i + 1]%,txt}
        rm -f "$report"
    fi
done

# The pointer rests in a corner, away from the windows, which are centred on the screen (a new
# wine prefix puts it in the middle), so that it never mixes real moves with a test's clicks.
xdotool mousemove 0 0

wine "$@"
status=$?
if [[ -n $report && -f $report ]]; then
    cat "$report"
fi
exit $status
