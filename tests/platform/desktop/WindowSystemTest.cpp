// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TGlobals = std::vector<std::string>;

// What each compositor advertised to the program (mutter 43 and 48, KWin 5.27, weston 10), in
// part.
const TGlobals Mutter = {"wl_compositor", "wl_subcompositor",  "xdg_wm_base",
                         "gtk_shell1",    "xdg_activation_v1", "zxdg_output_manager_v1"};
// Unlike the older list, this one has xdg_wm_dialog_v1. That global changes the answer once Qt
// marks its dialogs too.
const TGlobals Mutter48 = {"wl_compositor",     "xdg_wm_base",
                           "gtk_shell1",        "xdg_wm_dialog_v1",
                           "xdg_activation_v1", "wp_fractional_scale_manager_v1"};
// There is no gtk_shell1 here, and a decoration manager is present, so the expected answer is
// empty.
const TGlobals KWin = {"wl_compositor",
                       "xdg_wm_base",
                       "org_kde_kwin_server_decoration_manager",
                       "zxdg_decoration_manager_v1",
                       "org_kde_plasma_shell",
                       "xdg_activation_v1"};
// It has neither gtk_shell1 nor a decoration manager. The lack of a decoration manager alone must
// not lead to xcb.
const TGlobals Weston = {"wl_compositor", "xdg_wm_base", "weston_desktop_shell",
                         "zxdg_output_manager_v1"};
// A compositor that speaks GTK's protocol and draws the title bars itself.
const TGlobals DecoratingGtkShell = {"wl_compositor", "xdg_wm_base", "gtk_shell1",
                                     "zxdg_decoration_manager_v1"};

// The session is filled in by position. In the rows below, the first flag is set only where the
// user chose the platform, the second is cleared only for the X11 session, the third is cleared
// only without X11, and the fourth is set where Qt marks dialogs. The globals come last. An empty
// platform means that no choice is expected.
struct TCase {
    const char* name;
    TSessionFacts session;
    std::string platform;
};

class PlatformChoice : public testing::TestWithParam<TCase> {};

TEST_P(PlatformChoice, FollowsTheSession) {
    EXPECT_EQ(PlatformFor(GetParam().session), GetParam().platform);
}

// The answer "xcb;wayland" needs gtk_shell1 without a decoration manager, a Wayland session with
// X11 at hand, and no choice by the user. It also gives way when Qt marks dialogs and the
// compositor offers xdg_wm_dialog_v1: either one alone still gives "xcb;wayland". The lambda turns
// each name into part of a test name, so names must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Sessions, PlatformChoice,
    testing::Values(
        TCase{"MutterWithXwayland", {false, true, true, false, Mutter}, "xcb;wayland"},
        TCase{"Mutter43WithQtMarkingDialogs", {false, true, true, true, Mutter}, "xcb;wayland"},
        TCase{"Mutter48WithQtMarkingDialogs", {false, true, true, true, Mutter48}, ""},
        TCase{
            "Mutter48WithQtNotMarkingDialogs", {false, true, true, false, Mutter48}, "xcb;wayland"},
        TCase{"MutterWithoutX11", {false, true, false, false, Mutter}, ""},
        TCase{"MutterPlatformChosenByUser", {true, true, true, false, Mutter}, ""},
        TCase{"X11SessionOnMutter", {false, false, true, false, Mutter}, ""},
        TCase{"KWin", {false, true, true, false, KWin}, ""},
        TCase{"Weston", {false, true, true, false, Weston}, ""},
        TCase{"GtkShellWithTitleBars", {false, true, true, false, DecoratingGtkShell}, ""},
        TCase{"NoCompositorAnswer", {false, true, true, false, {}}, ""}),
    [](const testing::TestParamInfo<TCase>& info) { return std::string(info.param.name); });

}  // namespace
