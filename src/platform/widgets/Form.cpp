// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Form.h"

#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <string_view>

#include "KeyPressEnd.h"
#include "Placement.h"

int VirtualKeyOf(int qtKey) {
    constexpr int VK_ESCAPE = 27;
    constexpr int VK_SPACE = 32;
    switch (qtKey) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return VK_RETURN;
        case Qt::Key_Escape:
            return VK_ESCAPE;
        case Qt::Key_Space:
            return VK_SPACE;
        default:
            break;
    }
    const bool letterOrDigit =
        (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9);
    return letterOrDigit ? qtKey : 0;
}

int KeyByPlace(const QKeyEvent& event) {
    const int key = event.key();
    if (event.modifiers().testFlag(Qt::KeypadModifier)) {
        return key;
    }
#ifdef Q_OS_WIN
    // Windows gives the letter and digit keys of a non-Latin layout the virtual keys of the US
    // one, the codes of their ASCII characters, as Qt's keys are.
    const auto virtualKey = static_cast<int>(event.nativeVirtualKey());
    const bool letterOrDigit = (virtualKey >= Qt::Key_A && virtualKey <= Qt::Key_Z) ||
                               (virtualKey >= Qt::Key_0 && virtualKey <= Qt::Key_9);
    return letterOrDigit ? virtualKey : key;
#else
    // X11 and Wayland key codes are Linux's input codes plus 8, whatever the layout: each row
    // of the main keys, its first code and its keys in the US layout.
    struct TRow {
        quint32 firstCode;
        std::string_view keys;
    };
    static constexpr TRow Rows[] = {
        {10, "1234567890"},
        {24, "QWERTYUIOP"},
        {38, "ASDFGHJKL"},
        {52, "ZXCVBNM"},
    };
    const quint32 code = event.nativeScanCode();
    for (const TRow& row : Rows) {
        if (code >= row.firstCode && code - row.firstCode < row.keys.size()) {
            return row.keys[code - row.firstCode];
        }
    }
    return key;
#endif
}

namespace {

// A tap of Alt alone (or the Alt of a chord the desktop keeps, such as Alt+Tab) would move the
// keyboard to the menu bar with no mark of it on Linux styles, and the next Enter would open
// "Игра" instead of playing the row. Linux desktops' games leave Alt alone; Windows' own
// styles mark the menu bar, so there the platform keeps its custom.
void KeepAltFromMenuBar(QMenuBar* menuBar) {
#ifdef Q_OS_WIN
    (void)menuBar;
#else
    class TNoAltNavigation : public QProxyStyle {
      public:
        int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                      QStyleHintReturn* returnData) const override {
            if (hint == SH_MenuBar_AltKeyNavigation) {
                return 0;
            }
            return QProxyStyle::styleHint(hint, option, widget, returnData);
        }
    };
    auto* style = new TNoAltNavigation();
    style->setParent(menuBar);
    menuBar->setStyle(style);
#endif
}

}  // namespace

TForm::TForm(const QString& name, const QString& caption, QSize clientSize)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      client(new QWidget(this)) {
    setObjectName(name);
    setWindowTitle(caption);
    client->setObjectName(name + QStringLiteral("Client"));
    client->setFixedSize(clientSize);
    setCentralWidget(client);
    KeepAltFromMenuBar(menuBar());
    // The menu bar's height comes from the style, so the frame is fixed after layout.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setFocusPolicy(Qt::StrongFocus);
}

void TForm::keyPressEvent(QKeyEvent* event) {
    keyBeingHandled = event->key();
    FormKeyDown(VirtualKeyOf(event->key()));
    keyBeingHandled = 0;
    QMainWindow::keyPressEvent(event);
}

void TForm::AfterKeyPress(std::function<void()> then) {
    if (keyBeingHandled == 0) {
        then();
        return;
    }
    ++keyPressesFinishing;
    ::AfterKeyPress(this, keyBeingHandled, [this, then = std::move(then)] {
        --keyPressesFinishing;
        then();
    });
}

// Centred on its first showing, when its size is settled and its menus are all there. A menu
// drops down as a window of its own, which takes the desktop's font instead of its window's
// (on Windows an alias Qt may not resolve): the menus are given the form's font, as the menu
// bar has it.
void TForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    HoldNormalState(this);
    if (!placed) {
        placed = true;
        for (QMenu* menu : findChildren<QMenu*>()) {
            menu->setFont(font());
        }
        CenterOnScreen(this);
    }
}
