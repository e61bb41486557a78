// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

// A ring around the circle (TShape) that has the keyboard focus, in the style's highlight
// colour, drawn only once the keyboard has been used in the window (Qt::WA_KeyboardFocusChange
// on the window), as Windows and Qt's styles show focus cues: a player who uses only the mouse
// never sees it. It lies over the circles in the gap around the focused one, takes no clicks
// and no focus, and assistive technology passes over it.
class TFocusRing : public QWidget {
    Q_OBJECT

  public:
    // `area` holds the circles; the ring is made hidden.
    explicit TFocusRing(QWidget* area);

    // Shows the ring around the focused circle, or hides it; it follows focus changes by
    // itself, and is called after the window's focus cue attribute is set.
    void Follow();

    // Pixels the ring reaches beyond the circle's square on each side.
    static constexpr int Margin = 4;

  protected:
    void paintEvent(QPaintEvent* event) override;
};
