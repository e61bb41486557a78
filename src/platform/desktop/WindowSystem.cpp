// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowSystem.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QString>
#include <QVersionNumber>
#include <QtGlobal>
#include <algorithm>
#include <optional>

#include "WaylandRegistry.h"

namespace {

bool Advertises(const TSessionFacts& session, const char* interface) {
    return std::find(session.compositorGlobals.begin(), session.compositorGlobals.end(),
                     interface) != session.compositorGlobals.end();
}

bool DrawsTitleBars(const TSessionFacts& session) {
    return Advertises(session, "zxdg_decoration_manager_v1") ||
           Advertises(session, "org_kde_kwin_server_decoration_manager");
}

bool MarksDialogs(const TSessionFacts& session) {
    return session.qtMarksDialogs && Advertises(session, "xdg_wm_dialog_v1");
}

// What Qt and the compositor do with dialogs; the plugin is Qt's own, of the Qt library the
// program runs with.
void LearnDialogFacts(TSessionFacts& session) {
    session.qtMarksDialogs =
        QVersionNumber::fromString(QString::fromLatin1(qVersion())) >= QVersionNumber(6, 8, 0);
    session.compositorGlobals = WaylandCompositorGlobals();
}

// Learnt with the window system, or on the first question.
std::optional<bool> HoldsDialogs;

// Only Qt's own choice of Wayland, with an X server at hand, is ever changed.
bool MayChoose(const TSessionFacts& session) {
    return !session.platformChosen && session.waylandSession && session.x11Display;
}

}  // namespace

std::string PlatformFor(const TSessionFacts& session) {
    if (!MayChoose(session)) {
        return {};
    }
    if (Advertises(session, "gtk_shell1") && !DrawsTitleBars(session) && !MarksDialogs(session)) {
        return "xcb;wayland";
    }
    return {};
}

void ChooseWindowSystem() {
    TSessionFacts session;
    session.platformChosen = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    session.waylandSession = qgetenv("XDG_SESSION_TYPE") == QByteArrayLiteral("wayland");
    session.x11Display = !qEnvironmentVariableIsEmpty("DISPLAY");
    // Asking the compositor costs a connection: only when the answer can matter.
    if (!MayChoose(session)) {
        return;
    }
    LearnDialogFacts(session);
    if (const std::string platform = PlatformFor(session); !platform.empty()) {
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(platform));
    }
    HoldsDialogs = MarksDialogs(session);
}

bool CompositorHoldsDialogs() {
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        return false;
    }
    if (!HoldsDialogs) {
        TSessionFacts session;
        LearnDialogFacts(session);
        HoldsDialogs = MarksDialogs(session);
    }
    return *HoldsDialogs;
}
