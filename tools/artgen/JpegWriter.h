// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>

// Writes a baseline (sequential, not progressive) three-component JPEG with libjpeg itself,
// so the file's format does not depend on which Qt image plugins are installed. Colour is not
// subsampled: the small black holes would otherwise bleed crimson. Returns false if the file
// cannot be written; libjpeg's own errors end the program with its message.
bool WriteBaselineJpeg(const QImage& image, const QString& path);
