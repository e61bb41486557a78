// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QEvent>
#include <QMargins>
#include <optional>

class QWindow;

// The frame an X11 window manager has put around `window`, as it published it in
// _NET_FRAME_EXTENTS; nothing while it has published none (before it has framed the window, or
// off X11). Qt's own QWindow::frameMargins() falls back, while the property is missing, on the
// window's parent, which KWin first makes 1 x 1 and then grows around the window: read during
// that, it gives frames with negative sides or a title bar at the bottom, and keeps them.
std::optional<QMargins> X11FrameExtents(const QWindow* window);

// The event a window receives when its window manager publishes or changes its frame (only on
// X11; the first call starts watching for it).
QEvent::Type X11FrameExtentsChanged();
