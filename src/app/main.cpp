// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Хромакод: a code-breaking duel against the computer.

#include "Application.h"
#include "Program.h"

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    CreateProgram(application);
    return application.Run();
}
