// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Arbitrary bytes through the picture loader's two steps, as the board pictures go: the header
// when the window is made, the pixels when it is first drawn. Any crash, hang, exit() or
// sanitizer report fails the run; so does an answer the callers could misread.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "JpegDecoder.h"

namespace {

constexpr std::size_t kRgbComponents = 3;

void Require(bool holds) {
    if (!holds) {
        std::abort();
    }
}

bool SameHeader(const TJpegHeader& a, const TJpegHeader& b) {
    return a.Width == b.Width && a.Height == b.Height && a.Components == b.Components;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TJpegHeader header;
    std::string headerError;
    const bool headerRead = ReadJpegHeader(data, size, header, headerError);
    Require(headerRead == headerError.empty());

    TJpegHeader decodedHeader;
    std::vector<unsigned char> rgb;
    std::string decodeError;
    const bool decoded = DecodeJpegRgb(data, size, decodedHeader, rgb, decodeError);
    Require(decoded == decodeError.empty());
    if (!decoded) {
        Require(rgb.empty());
        return 0;
    }
    // Pixels only ever come with a header the first step accepted too, and fill the picture.
    Require(headerRead && SameHeader(header, decodedHeader));
    Require(header.Width > 0 && header.Height > 0);
    Require(rgb.size() == static_cast<std::size_t>(header.Width) *
                              static_cast<std::size_t>(header.Height) * kRgbComponents);
    return 0;
}
