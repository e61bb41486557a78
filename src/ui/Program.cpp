// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Program.h"

#include "Application.h"
#include "UAbout.h"
#include "UGameRules.h"
#include "UMain.h"

// Names the application before any form is made, then creates the main window first and after it
// the two dialogs that its menu opens.
void CreateProgram(TApplication& application) {
    application.Initialize();
    application.SetTitle(ProgramTitle);
    application.SetDesktopIdentity(ProgramWindowClass, ProgramDesktopEntry);
    application.CreateForm(frmMain);
    application.CreateForm(frmGameRules);
    application.CreateForm(frmAbout);
}
