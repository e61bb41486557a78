#include "UGameRules.h"

TfrmGameRules* frmGameRules = nullptr;

TfrmGameRules::TfrmGameRules()
    : TDialogForm(QStringLiteral("frmGameRules"), QStringLiteral("Правила игры"), QSize(312, 398)) {}
