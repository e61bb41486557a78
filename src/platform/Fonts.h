#pragma once

#include <QFont>

// The layout is measured in Tahoma. The program carries its own copy, so text sizes do
// not depend on what the desktop has installed; without it the system sans-serif stands in.
void RegisterFonts();
QFont TahomaFont(int pixelSize, bool bold = false);
