// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

#ifdef CHROMAKOD_SCALE_FIT
#include <QtGui/private/qhighdpiscaling_p.h>
#endif

#ifdef CHROMAKOD_SCALE_FIT
namespace {

// Room for a frame the window manager adds once the window is mapped, before it is known:
// a common title bar and borders.
constexpr int FrameAllowanceHeight = 40;
constexpr int FrameAllowanceWidth = 16;
// Fractions of a device pixel finer than a quarter only blur the pictures.
constexpr double RatioStep = 0.25;

double& AppliedScale() {
    static double scale = 1.0;
    return scale;
}

// How far the window has to shrink on the screen, 1 when it fits: sizes taken as they would be
// at the desktop's own scale.
double ShrinkNeeded(const QWidget* window, const QScreen* screen) {
    const QSize available = screen->availableGeometry().size() * AppliedScale();
    const QSize needed = window->sizeHint() + QSize(FrameAllowanceWidth, FrameAllowanceHeight);
    return std::min({1.0, double(available.width()) / needed.width(),
                     double(available.height()) / needed.height()});
}

}  // namespace
#endif

void FitScaleToScreen(const QWidget* mainWindow) {
#ifdef CHROMAKOD_SCALE_FIT
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Set only while no native window exists, when Qt can take a new scale.
    if (screen == nullptr || qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ||
        !QGuiApplication::allWindows().isEmpty()) {
        return;
    }
    const double desktopRatio = screen->devicePixelRatio() / AppliedScale();
    const double fittingRatio =
        std::floor(desktopRatio * ShrinkNeeded(mainWindow, screen) / RatioStep) * RatioStep;
    const double scale = std::min(1.0, std::max(fittingRatio, 1.0) / desktopRatio);
    if (scale != AppliedScale()) {
        AppliedScale() = scale;
        QHighDpiScaling::setGlobalFactor(scale);
    }
#else
    (void)mainWindow;
#endif
}
