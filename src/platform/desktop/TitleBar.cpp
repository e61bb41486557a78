// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TitleBar.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QString>

namespace {

// Room a title bar takes besides the caption: its buttons (about 46 pixels each in a common
// theme) and the frame's padding.
constexpr int TitleBarButtonWidth = 46;
constexpr int TitleBarPadding = 24;

}  // namespace

int TitleBarWidth(const QString& caption, int buttons) {
    QFont titleFont = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    titleFont.setBold(true);
    return QFontMetrics(titleFont).horizontalAdvance(caption) + buttons * TitleBarButtonWidth +
           TitleBarPadding;
}

int BoxTitleBarButtons(bool closable) {
    // Window managers may give any window all three buttons; Windows gives a box only its
    // close button, or none when it cannot be closed.
    if (QGuiApplication::platformName() != QLatin1String("windows")) {
        return TitleBarButtonCount;
    }
    return closable ? 1 : 0;
}
