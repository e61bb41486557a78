#pragma once

#include "DialogForm.h"

class TfrmAbout : public TDialogForm {
    Q_OBJECT

public:
    TfrmAbout();
};

extern TfrmAbout* frmAbout;
