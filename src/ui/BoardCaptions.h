// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The names of the two boards, shown over them and read out with every cell.
inline const QString ComputerBoardCaption = QStringLiteral("Компьютер");
inline const QString UserBoardCaption = QStringLiteral("Пользователь");
