// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DialogForm.h"

class TButton;
class TImage;
class TLabel;
class TPanel;

// The About box: the logo, the program's name and two credit lines.
class TfrmAbout : public TDialogForm {
    Q_OBJECT

  public:
    TfrmAbout();

  private:
    TPanel* Panel;
    TImage* imgLogo;
    TLabel* lblProductName;
    TLabel* lblAuthor;
    TLabel* lblEmail;
    TButton* btnOK;
};

extern TfrmAbout* frmAbout;
