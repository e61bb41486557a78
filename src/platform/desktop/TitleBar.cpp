// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TitleBar.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QString>

namespace {

// Room a title bar takes besides the caption: the close, maximise and minimise buttons of a
// common theme (about 46 pixels each) and the frame's padding.
constexpr int TitleBarButtonsWidth = 3 * 46;
constexpr int TitleBarPadding = 24;

}  // namespace

int TitleBarWidth(const QString& caption) {
    QFont titleFont = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    titleFont.setBold(true);
    return QFontMetrics(titleFont).horizontalAdvance(caption) + TitleBarButtonsWidth +
           TitleBarPadding;
}
