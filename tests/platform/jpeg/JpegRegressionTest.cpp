// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Inputs that once got past the decoder's promise to refuse damaged pictures. The fuzzer found an
// arithmetic-coded file of 179 bytes whose scan ends after three bytes: libjpeg feeds such a scan
// zeros without a warning, so it came back as a whole grey picture of 242 x 260 pixels. The
// same silence covers every picture spread over several scans, where absent scans are simply
// never asked for; the decoder now takes only the one-scan Huffman coding the board is drawn in.

#include <gtest/gtest.h>

#include <jpeglib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "JpegDecoder.h"

namespace {

using TBytes = std::vector<unsigned char>;

constexpr int kWidth = 32;
constexpr int kHeight = 16;
constexpr int kRgb = 3;
constexpr int kLastCoefficient = 63;

TBytes ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return TBytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::vector<std::filesystem::path> FoundInputs() {
    std::vector<std::filesystem::path> paths;
    for (const auto& entry : std::filesystem::directory_iterator(CHROMAKOD_JPEG_CASES)) {
        paths.push_back(entry.path());
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

void ExpectRefused(const TBytes& bytes) {
    TJpegHeader header;
    std::vector<unsigned char> rgb;
    std::string error;
    EXPECT_FALSE(DecodeJpegRgb(bytes.data(), bytes.size(), header, rgb, error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(rgb.empty());
}

TEST(FuzzerFinds, EveryFoundInputIsRefusedWithAReason) {
    const std::vector<std::filesystem::path> inputs = FoundInputs();
    ASSERT_FALSE(inputs.empty());
    for (const std::filesystem::path& input : inputs) {
        SCOPED_TRACE(input.filename().string());
        ExpectRefused(ReadFile(input));
    }
}

enum class TCoding { OneHuffmanScan, Progressive, Arithmetic, ScanPerColour };

struct TCodingCase {
    const char* Name;
    TCoding Coding;
    bool Accepted;
};

// A small gradient in the coding asked for. Encoding a picture we made ourselves cannot fail, so
// libjpeg's default error handling (which ends the program) is good enough here.
TBytes Encode(TCoding coding) {
    static const jpeg_scan_info kScanPerColour[kRgb] = {
        {1, {0}, 0, kLastCoefficient, 0, 0},
        {1, {1}, 0, kLastCoefficient, 0, 0},
        {1, {2}, 0, kLastCoefficient, 0, 0},
    };
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = kWidth;
    info.image_height = kHeight;
    info.input_components = kRgb;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    switch (coding) {
        case TCoding::Progressive:
            jpeg_simple_progression(&info);
            break;
        case TCoding::Arithmetic:
            info.arith_code = TRUE;
            break;
        case TCoding::ScanPerColour:
            info.num_scans = kRgb;
            info.scan_info = kScanPerColour;
            break;
        case TCoding::OneHuffmanScan:
            break;
    }
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(kWidth * kRgb);
    while (info.next_scanline < info.image_height) {
        for (int x = 0; x < kWidth; ++x) {
            row[x * kRgb] = static_cast<unsigned char>(x * 8);
            row[x * kRgb + 1] = static_cast<unsigned char>(info.next_scanline * 16);
            row[x * kRgb + 2] = 128;
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    TBytes bytes(buffer, buffer + size);
    std::free(buffer);
    jpeg_destroy_compress(&info);
    return bytes;
}

TEST(FuzzerFinds, OnlyTheOneScanHuffmanCodingIsTaken) {
    const TCodingCase cases[] = {
        {"one Huffman scan, as the board", TCoding::OneHuffmanScan, true},
        {"progressive", TCoding::Progressive, false},
        {"arithmetic-coded", TCoding::Arithmetic, false},
        {"one scan per colour", TCoding::ScanPerColour, false},
    };
    for (const TCodingCase& codingCase : cases) {
        SCOPED_TRACE(codingCase.Name);
        const TBytes bytes = Encode(codingCase.Coding);
        TJpegHeader header;
        std::string error;
        EXPECT_EQ(ReadJpegHeader(bytes.data(), bytes.size(), header, error), codingCase.Accepted)
            << error;
        EXPECT_EQ(error.empty(), codingCase.Accepted);
        if (!codingCase.Accepted) {
            ExpectRefused(bytes);
            continue;
        }
        std::vector<unsigned char> rgb;
        ASSERT_TRUE(DecodeJpegRgb(bytes.data(), bytes.size(), header, rgb, error)) << error;
        EXPECT_EQ(rgb.size(), static_cast<std::size_t>(kWidth) * kHeight * kRgb);
    }
}

}  // namespace
