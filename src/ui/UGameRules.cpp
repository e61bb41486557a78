// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "UGameRules.h"

#include "Button.h"
#include "Memo.h"

// Builds the rules dialog in its constructor: a memo filled with fixed lines of text and an OK
// button below it. frmGameRules is null until CreateProgram has the form created, so that must
// happen before the menu item that shows it is used.
TfrmGameRules* frmGameRules = nullptr;

namespace {

// Layout, in client pixels.
constexpr QSize ClientSize(312, 398);
constexpr QRect RulesBox(8, 8, 297, 337);
// The rules box ends at 8 + 337 = 345, so the button starts 10 pixels below it.
constexpr QRect OKBox(107, 355, 98, 33);

// Broken by hand to fit the box; each line keeps its trailing blank.
const QStringList RulesLines = {
    QStringLiteral("В игре участвуют два игрока. Каждый "),
    QStringLiteral("игрок загадывает четыре цвета из шести "),
    QStringLiteral("возможных. Цель каждого игрока - "),
    QStringLiteral("отгадать цвета, которые загадал "),
    QStringLiteral("противник."),
    QStringLiteral("Каждый игрок может сделать 6 попыток, "),
    QStringLiteral("расставляя выбранные цвета на четырёх "),
    QStringLiteral("ячейках на поле противника слева, а "),
    QStringLiteral("справа за каждую попытку ставится "),
    QStringLiteral("оценка. Если угаданы и цвет, и место, "),
    QStringLiteral("то ставится серая фишка, а если угадан "),
    QStringLiteral("только цвет, - белая фишка."),
    QString(),
    QStringLiteral("Для выбора цветов в программе щёлкните "),
    QStringLiteral("левой кнопкой мыши на цветную фишку "),
    QStringLiteral("столько раз, сколько нужно для выбора "),
    QStringLiteral("нужного цвета. Затем нажмите клавишу "),
    QStringLiteral("Enter."),
};

}  // namespace

TfrmGameRules::TfrmGameRules()
    : TDialogForm(QStringLiteral("frmGameRules"), QStringLiteral("Правила игры"), ClientSize) {
    mmGameRules = new TMemo(this, QStringLiteral("mmGameRules"), RulesBox);
    mmGameRules->SetLines(RulesLines);
    btnOK = CreateOKButton(OKBox);
    // Qt's tab order follows creation order, which would put the memo first; this makes the button
    // come before it.
    setTabOrder(btnOK, mmGameRules);
}
