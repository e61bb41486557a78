// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "UAbout.h"

#include <memory>

#include "Fonts.h"
#include "Image.h"
#include "Label.h"
#include "Panel.h"
#include "Picture.h"
#include "Program.h"

// Builds the About dialog in its constructor: a panel holding the logo, the product name and two
// credit lines, with an OK button under it. The two helpers make the panel's labels, the credit
// one on top of the general one. frmAbout is null until CreateProgram has the form created, so
// that must happen before the menu item that shows it is used.
TfrmAbout* frmAbout = nullptr;

namespace {

// Layout, in client pixels; the boxes inside the panel are relative to it.
constexpr QSize ClientSize(305, 174);
constexpr QRect PanelBox(10, 10, 287, 111);
constexpr QRect LogoBox(6, 6, 105, 97);
constexpr QPoint ProductNameAt(130, 15);
constexpr QRect AuthorBox(130, 49, 141, 17);
constexpr QRect EmailBox(130, 72, 145, 17);
// Placed in the dialog, not in the panel: the panel ends at 10 + 111 = 121, which leaves 10 pixels
// above the button.
constexpr QRect OKBox(107, 131, 98, 33);

constexpr int ProductNamePixels = 17;
constexpr int CreditPixels = 14;

const QString LogoResource = QStringLiteral(":/resources/logo.bmp");
const QString AuthorLine = QStringLiteral("Логическая дуэль");
const QString EmailLine = QStringLiteral("Ошибки — в трекер");

TLabel* MakePanelLabel(TPanel* panel, const QString& name, QPoint topLeft, const QFont& font,
                       const QString& caption) {
    auto* label = new TLabel(panel, name, topLeft, font);
    label->SetCaption(caption);
    return label;
}

TLabel* MakeCreditLabel(TPanel* panel, const QString& name, const QRect& box,
                        const QString& caption) {
    TLabel* label = MakePanelLabel(panel, name, box.topLeft(), TahomaFont(CreditPixels), caption);
    // Sized after the caption is in place, so the box's size is the last one applied.
    label->resize(box.size());
    return label;
}

}  // namespace

TfrmAbout::TfrmAbout()
    : TDialogForm(QStringLiteral("frmAbout"), QStringLiteral("О программе"), ClientSize) {
    // Comes first because the logo and the labels take the panel as their parent.
    Panel = new TPanel(this, QStringLiteral("Panel"), PanelBox);
    imgLogo = new TImage(Panel, QStringLiteral("imgLogo"), LogoBox);
    imgLogo->SetPicture(std::make_shared<TBitmapPicture>(LogoResource));
    lblProductName = MakePanelLabel(Panel, QStringLiteral("lblProductName"), ProductNameAt,
                                    TahomaFont(ProductNamePixels, true), ProgramTitle);
    lblAuthor = MakeCreditLabel(Panel, QStringLiteral("lblAuthor"), AuthorBox, AuthorLine);
    lblEmail = MakeCreditLabel(Panel, QStringLiteral("lblEmail"), EmailBox, EmailLine);
    lblEmail->setWordWrap(true);
    btnOK = CreateOKButton(OKBox);
}
