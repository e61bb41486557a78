// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

// A ring around the circle (TShape) that has the keyboard focus, in the style's highlight
// colour edged in white, drawn only once the keyboard has been used in the window, as Windows
// shows focus cues: a player who uses only the mouse never sees it, and once shown it follows
// the focus, also to a clicked circle. It lies over the circles in the gap around the focused
// one, takes no clicks and no focus, and assistive technology passes over it.
class TFocusRing : public QWidget {
    Q_OBJECT

  public:
    // `area` holds the circles; the ring is made hidden.
    explicit TFocusRing(QWidget* area);

    // From now on the ring is drawn around the focused circle. Qt's own mark of keyboard use,
    // Qt::WA_KeyboardFocusChange on the window, is set too, for the styles; Qt 6.11 clears it
    // at every focus change the Tab key did not make (a click, the window's activation), so the
    // ring keeps its own.
    void ShowCues();

    // Shows the ring around the focused circle, or hides it; it follows focus changes by
    // itself.
    void Follow();

    // Pixels the ring reaches beyond the circle's square on each side.
    static constexpr int Margin = 5;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    bool cuesShown = false;
};
