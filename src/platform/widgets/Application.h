// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <memory>
#include <vector>

class QApplication;
class QWidget;

enum class TModalResult { None, OK, Cancel, Yes, No };
enum class TCursor { Default, HourGlass };

// The program's application object: owns the windows from their creation to the end of the
// program, keeps the title that plain message boxes use as caption, and runs the loop.
class TApplication {
  public:
    // Uses the QApplication that already exists (tests make their own) or makes one.
    TApplication(int& argc, char** argv);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    void Initialize();

    void SetTitle(const QString& title);
    const QString& Title() const { return title; }
    // How desktops tell the program's windows apart and find its menu entry and icon: an ASCII
    // window class and the name of the desktop file (the Wayland app id). Set before the main
    // window is made, which is when the window system learns them.
    void SetDesktopIdentity(const QString& windowClass, const QString& desktopEntry);
    // The first window made; boxes and dialogs belong to it.
    QWidget* MainForm() const { return forms.empty() ? nullptr : forms.front().get(); }

    // Makes a window and runs its creation handler. The first window made is the main one;
    // a window that wants to be seen from the start is shown right after its creation.
    template <class TFormClass>
    void CreateForm(TFormClass*& instance) {
        auto* form = new TFormClass();
        instance = form;
        Adopt(form);
        if constexpr (requires { form->FormCreate(); }) {
            form->FormCreate();
        }
        if constexpr (requires { form->ShowsAtCreation(); }) {
            if (form->ShowsAtCreation()) {
                ShowForm(form);
            }
        }
    }

    int Run();
    void Terminate();

    // A yes/no question that only Yes or No can answer; Yes is the default.
    TModalResult MessageBox(const QString& text, const QString& caption);

    // Releases every window, newest first; the next CreateForm starts a new main window.
    void DestroyForms();

  private:
    void Adopt(QWidget* form);
    static void ShowForm(QWidget* form);

    std::unique_ptr<QApplication> ownApplication;
    QString title;
    std::vector<std::unique_ptr<QWidget>> forms;
};

extern TApplication* Application;

void SetScreenCursor(TCursor cursor);
