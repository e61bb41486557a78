// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TGlobals = std::vector<std::string>;

// What each compositor advertised to the program (mutter 43, KWin 5.27, weston 10), in part.
const TGlobals Mutter = {"wl_compositor", "wl_subcompositor",  "xdg_wm_base",
                         "gtk_shell1",    "xdg_activation_v1", "zxdg_output_manager_v1"};
const TGlobals KWin = {"wl_compositor",
                       "xdg_wm_base",
                       "org_kde_kwin_server_decoration_manager",
                       "zxdg_decoration_manager_v1",
                       "org_kde_plasma_shell",
                       "xdg_activation_v1"};
const TGlobals Weston = {"wl_compositor", "xdg_wm_base", "weston_desktop_shell",
                         "zxdg_output_manager_v1"};
// A compositor that speaks GTK's protocol and draws the title bars itself.
const TGlobals DecoratingGtkShell = {"wl_compositor", "xdg_wm_base", "gtk_shell1",
                                     "zxdg_decoration_manager_v1"};

struct TCase {
    const char* name;
    TSessionFacts session;
    std::string platform;
};

class PlatformChoice : public testing::TestWithParam<TCase> {};

TEST_P(PlatformChoice, FollowsTheSession) {
    EXPECT_EQ(PlatformFor(GetParam().session), GetParam().platform);
}

INSTANTIATE_TEST_SUITE_P(
    Sessions, PlatformChoice,
    testing::Values(TCase{"MutterWithXwayland", {false, true, true, Mutter}, "xcb;wayland"},
                    TCase{"MutterWithoutX11", {false, true, false, Mutter}, ""},
                    TCase{"MutterPlatformChosenByUser", {true, true, true, Mutter}, ""},
                    TCase{"X11SessionOnMutter", {false, false, true, Mutter}, ""},
                    TCase{"KWin", {false, true, true, KWin}, ""},
                    TCase{"Weston", {false, true, true, Weston}, ""},
                    TCase{"GtkShellWithTitleBars", {false, true, true, DecoratingGtkShell}, ""},
                    TCase{"NoCompositorAnswer", {false, true, true, {}}, ""}),
    [](const testing::TestParamInfo<TCase>& info) { return std::string(info.param.name); });

}  // namespace
