// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TitleBar.h"

#include <gtest/gtest.h>

namespace {

// The windows of the program: the main window (a fixed size, minimisable), the boxes and
// dialogs (close alone), and a window that could grow.
const TTitleBarButtons MainWindow =
    ButtonsOffered(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint,
                   true);
// The second argument says that the window has a fixed size. With only the title and close hints
// set, minimize and maximize must both come out false.
const TTitleBarButtons Box = ButtonsOffered(
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint, true);
// The close hint is left out on purpose, so the test can tell a button that was asked for from one
// that is taken for granted.
const TTitleBarButtons Growing =
    ButtonsOffered(Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint, false);

TEST(TitleBarButtons, OfferedByFlagsAndSize) {
    EXPECT_TRUE(MainWindow.minimize && MainWindow.close && !MainWindow.maximize);
    EXPECT_TRUE(Box.close && !Box.minimize && !Box.maximize);
    EXPECT_TRUE(Growing.minimize && Growing.maximize && !Growing.close);
    // The size overrules the flag: Growing keeps its maximize button with the same hint, but a
    // fixed size must drop it.
    const TTitleBarButtons fixedGrowing =
        ButtonsOffered(Qt::Window | Qt::WindowMaximizeButtonHint, true);
    EXPECT_FALSE(fixedGrowing.maximize);
}

// The colon parts the left side of the title bar from the right. Names of buttons the window lacks
// are dropped on either side, while the order, the colon and entries such as appmenu stay. For a
// box, "close:minimize,maximize" becomes "close:", with nothing left on the right.
TEST(TitleBarButtons, LayoutLosesWhatTheWindowDoesNotOffer) {
    struct TCase {
        const char* name;
        const char* desktop;
        TTitleBarButtons offered;
        const char* layout;
    } cases[] = {
        {"GNOME's own on a box", "appmenu:close", Box, "appmenu:close"},
        {"all three on a box", "appmenu:minimize,maximize,close", Box, "appmenu:close"},
        {"all three on the main window", "appmenu:minimize,maximize,close", MainWindow,
         "appmenu:minimize,close"},
        {"all three on a window that grows", ":minimize,maximize,close", Growing,
         ":minimize,maximize"},
        {"buttons on the left keep their order", "close,maximize,minimize:appmenu", MainWindow,
         "close,minimize:appmenu"},
        {"buttons on both sides", "close:minimize,maximize", Box, "close:"},
        {"no layout is left alone", "close", Box, "close"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Both sides are compared as standard strings, so a failure prints readable text.
        EXPECT_EQ(ButtonLayoutFor(QString::fromLatin1(c.desktop), c.offered).toStdString(),
                  c.layout);
    }
}

}  // namespace
