# SPDX-FileCopyrightText: 2026 The Chromakod developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The pieces the Rules and About dialogs are made of.
target_sources(chromakod_widgets PRIVATE
    Button.cpp Button.h
    Memo.cpp Memo.h
    Panel.cpp Panel.h
)
