// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "JpegDecoder.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace {

// The pictures are a few hundred pixels a side; anything far larger is a crafted or broken
// header, and decoding it would allocate gigabytes before the data ran out.
constexpr JDIMENSION kMaxSide = 16384;
constexpr unsigned long long kMaxPixels = 64ULL * 1024 * 1024;
constexpr int kRgbComponents = 3;
constexpr int kWarningLevel = -1;

// libjpeg reports errors through a callback that must not return. It jumps back to the
// setjmp in RunDecoder instead of calling exit(), carrying the formatted message along.
struct TErrorTrap {
    jpeg_error_mgr Manager;  // first member: libjpeg hands the callbacks a pointer to it
    std::jmp_buf Return;
    char Message[JMSG_LENGTH_MAX];
};

[[noreturn]] void JumpBackWithMessage(j_common_ptr info) {
    auto* trap = reinterpret_cast<TErrorTrap*>(info->err);
    info->err->format_message(info, trap->Message);
    std::longjmp(trap->Return, 1);
}

// Every libjpeg warning means it is guessing at missing or corrupt data (a truncated file is
// padded with grey); such a picture is refused rather than drawn half made up.
void FailOnWarning(j_common_ptr info, int level) {
    if (level == kWarningLevel) {
        JumpBackWithMessage(info);
    }
}

void StaySilent(j_common_ptr) {}

jpeg_error_mgr* InstallTrap(TErrorTrap& trap) {
    jpeg_error_mgr* manager = jpeg_std_error(&trap.Manager);
    manager->error_exit = JumpBackWithMessage;
    manager->emit_message = FailOnWarning;
    manager->output_message = StaySilent;
    trap.Message[0] = '\0';
    return manager;
}

bool AcceptHeader(const jpeg_decompress_struct& info, TJpegHeader& header, std::string& error) {
    header.Width = static_cast<int>(info.image_width);
    header.Height = static_cast<int>(info.image_height);
    header.Components = info.num_components;
    const unsigned long long pixels =
        static_cast<unsigned long long>(info.image_width) * info.image_height;
    if (info.image_width > kMaxSide || info.image_height > kMaxSide || pixels > kMaxPixels) {
        error = "picture of " + std::to_string(info.image_width) + "x" +
                std::to_string(info.image_height) + " pixels is larger than this program accepts";
        return false;
    }
    if (info.num_components != kRgbComponents) {
        error = "picture has " + std::to_string(info.num_components) +
                " colour components, expected " + std::to_string(kRgbComponents);
        return false;
    }
    // Failing on warnings catches missing data only in one Huffman-coded scan: libjpeg feeds an
    // arithmetic-coded scan zeros past its end without a warning, and never asks for the scans
    // missing from a picture spread over several. Such a picture could come back partly made
    // up, so it is refused, whole or not. The header is read up to the first scan's.
    if (info.arith_code || info.progressive_mode || info.comps_in_scan < info.num_components) {
        error = "picture is not coded in one Huffman scan of all its colours";
        return false;
    }
    return true;
}

// Opens a decompressor on the buffer, reads the header and runs step on it. The frame that
// holds the setjmp owns only plain C data, so jumping back skips no destructor; step must not
// keep objects with destructors alive across libjpeg calls for the same reason.
template <typename Step>
bool RunDecoder(const unsigned char* data, std::size_t size, std::string& error, Step step) {
    jpeg_decompress_struct info{};
    TErrorTrap trap{};
    info.err = InstallTrap(trap);
    if (setjmp(trap.Return) != 0) {
        jpeg_destroy_decompress(&info);
        error = trap.Message;
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    const bool succeeded = step(info);
    jpeg_destroy_decompress(&info);
    return succeeded;
}

void ReadRows(jpeg_decompress_struct& info, std::vector<unsigned char>& rgb) {
    const std::size_t stride = static_cast<std::size_t>(info.output_width) * kRgbComponents;
    rgb.resize(stride * info.output_height);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = rgb.data() + stride * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
    }
}

}  // namespace

bool ReadJpegHeader(const unsigned char* data, std::size_t size, TJpegHeader& header,
                    std::string& error) {
    return RunDecoder(data, size, error, [&](jpeg_decompress_struct& info) {
        return AcceptHeader(info, header, error);
    });
}

bool DecodeJpegRgb(const unsigned char* data, std::size_t size, TJpegHeader& header,
                   std::vector<unsigned char>& rgb, std::string& error) {
    rgb.clear();
    const bool decoded = RunDecoder(data, size, error, [&](jpeg_decompress_struct& info) {
        if (!AcceptHeader(info, header, error)) {
            return false;
        }
        info.out_color_space = JCS_RGB;
        jpeg_start_decompress(&info);
        ReadRows(info, rgb);
        jpeg_finish_decompress(&info);
        return true;
    });
    if (!decoded) {
        rgb.clear();
    }
    return decoded;
}
