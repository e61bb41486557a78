#pragma once

#include "DialogForm.h"

class TfrmGameRules : public TDialogForm {
    Q_OBJECT

public:
    TfrmGameRules();
};

extern TfrmGameRules* frmGameRules;
