// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Reads the baseline three-component JPEGs the board is drawn from. Plain libjpeg, no toolkit:
// a damaged picture must come back as an error message, never end the program or print.

struct TJpegHeader {
    int Width = 0;
    int Height = 0;
    int Components = 0;
};

// Both return false and set error to a readable reason on damaged or truncated data.
bool ReadJpegHeader(const unsigned char* data, std::size_t size, TJpegHeader& header,
                    std::string& error);

// rgb receives Width * Height * 3 bytes, row by row from the top, red first; it is left empty
// on failure.
bool DecodeJpegRgb(const unsigned char* data, std::size_t size, TJpegHeader& header,
                   std::vector<unsigned char>& rgb, std::string& error);
