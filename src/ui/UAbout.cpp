#include "UAbout.h"

TfrmAbout* frmAbout = nullptr;

TfrmAbout::TfrmAbout()
    : TDialogForm(QStringLiteral("frmAbout"), QStringLiteral("О программе"), QSize(305, 174)) {}
