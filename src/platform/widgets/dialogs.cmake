# SPDX-FileCopyrightText: 2026 The Chromakod developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The pieces the Rules and About dialogs are made of.
target_sources(chromakod_platform PRIVATE
    widgets/Button.cpp widgets/Button.h
    widgets/Memo.cpp widgets/Memo.h
    widgets/Panel.cpp widgets/Panel.h
)
