// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShapeAccessible.h"

#include "AccessibleEvents.h"
#include "Shape.h"

namespace {

// Gives assistive technology its view of a circle: the factory answers for TShape objects and
// returns null for others, which leaves them to Qt's other factories. Whether the action exists is
// asked of the circle on each call, and performing it goes through TShape::Press, so it raises the
// same signal as a mouse press.
QAccessibleInterface* ShapeAccessibleFactory(const QString&, QObject* object) {
    if (auto* shape = qobject_cast<TShape*>(object)) {
        return new TShapeAccessible(shape);
    }
    return nullptr;
}

}  // namespace

TShapeAccessible::TShapeAccessible(TShape* shape)
    : QAccessibleWidget(shape, QAccessible::Graphic) {}

TShape* TShapeAccessible::Shape() const {
    return static_cast<TShape*>(widget());
}

QStringList TShapeAccessible::actionNames() const {
    if (!Shape()->IsPressable()) {
        return {};
    }
    return {pressAction()};
}

void TShapeAccessible::doAction(const QString& actionName) {
    // Checked again here because the circle may have stopped being pressable since the caller read
    // the action names.
    if (actionName == pressAction() && Shape()->IsPressable()) {
        Shape()->Press();
    }
}

QStringList TShapeAccessible::keyBindingsForAction(const QString&) const {
    return {};
}

void InstallShapeAccessible() {
    InstallAccessibleFactoryOnce(ShapeAccessibleFactory);
}
