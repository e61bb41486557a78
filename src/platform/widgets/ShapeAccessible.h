// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

class TShape;

// A circle as assistive technology sees it: a picture (the plain widget role would make it
// layout filler, which screen readers pass over) with the press action while the circle is
// pressable.
class TShapeAccessible : public QAccessibleWidget {
  public:
    explicit TShapeAccessible(TShape* shape);

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

  private:
    TShape* Shape() const;
};

// Makes every TShape get a TShapeAccessible; safe to call any number of times.
void InstallShapeAccessible();
