// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DialogForm.h"

class TButton;
class TMemo;

// The rules of the game, shown from the help menu.
class TfrmGameRules : public TDialogForm {
    Q_OBJECT

  public:
    TfrmGameRules();

  private:
    TMemo* mmGameRules;
    TButton* btnOK;
};

extern TfrmGameRules* frmGameRules;
