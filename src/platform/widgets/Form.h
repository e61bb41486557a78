// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMainWindow>
#include <functional>

class QKeyEvent;

// Virtual key code the window handlers see for both Enter keys (main and keypad).
constexpr int VK_RETURN = 13;

// Maps a Qt key to the virtual key code the handlers compare against (0 when the game has
// no use for the key).
int VirtualKeyOf(int qtKey);

// The Qt key of a letter or digit key as the US layout names it, so that a key bound to a
// letter works by its place on the keyboard: in a Russian layout the key of L gives "Д" and
// still means L. Read from the platform's code for the key pressed (the key code on X11 and
// Wayland, the virtual key on Windows); any other key, a keypad key, or an event without such
// a code (a synthetic one) keeps its own key.
int KeyByPlace(const QKeyEvent& event);

// A fixed-size window with a menu bar and a client area of an exact pixel size.
class TForm : public QMainWindow {
    Q_OBJECT

  public:
    TForm(const QString& name, const QString& caption, QSize clientSize);

    // The widget that holds the window's components; coordinates are client coordinates.
    QWidget* Client() const { return client; }

    virtual void FormCreate() {}
    bool ShowsAtCreation() const { return showsAtCreation; }
    // Whether something a key press brings up still waits for the press to be over.
    bool FinishingKeyPress() const { return keyPressesFinishing > 0; }

  protected:
    void SetShowsAtCreation(bool shows) { showsAtCreation = shows; }
    virtual void FormKeyDown(int key) { (void)key; }
    // Runs `then` once the key press FormKeyDown is handling is over (KeyPressEnd.h), at once
    // outside of one.
    void AfterKeyPress(std::function<void()> then);
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    QWidget* client;
    bool placed = false;
    bool showsAtCreation = false;
    int keyBeingHandled = 0;
    int keyPressesFinishing = 0;
};
