// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include "Colors.h"

// A filled circle with a thin black outline. Every press of any mouse button anywhere in
// its square counts, the second press of a double-click included. To assistive technology it
// is a picture named for what it shows; while it is pressable it also offers one action,
// "Press", which does what a mouse press does, and takes the keyboard focus by Tab (not by a
// click: what a click does is the window's to decide). It may carry a short caption, drawn in
// its middle in black or white, whichever stands out more against its fill.
class TShape : public QWidget {
    Q_OBJECT

  public:
    static constexpr int Size = 25;

    TShape(QWidget* parent, const QString& name, QPoint topLeft);

    void SetBrushColor(TScreenColor color);
    TScreenColor BrushColor() const { return brushColor; }

    // Whether the press action and the keyboard focus are offered; mouse presses are reported
    // either way.
    void SetPressable(bool pressable);
    bool IsPressable() const { return pressable; }

    void SetCaption(const QString& caption);
    QString Caption() const { return caption; }

    // One press, as from the mouse's left button.
    void Press();

    // Also tells assistive technology, which Qt does only in part.
    void setVisible(bool visible) override;

  signals:
    void MouseDown(TShape* sender, Qt::MouseButton button);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    TScreenColor brushColor = clWhite;
    QString caption;
    bool pressable = false;
};
