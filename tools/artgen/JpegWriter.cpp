// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "JpegWriter.h"

#include <QFile>

#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace {

constexpr int kQuality = 92;
constexpr int kRgbComponents = 3;

}  // namespace

bool WriteBaselineJpeg(const QImage& image, const QString& path) {
    // Gives the packed red, green, blue byte order that JCS_RGB expects below, whatever format the
    // caller's image has.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    // jpeg_mem_dest allocates this buffer and may replace it as the data grows, so pointer and
    // size are final only after jpeg_finish_compress. Destroying the compressor does not release
    // it; the free below does.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(rgb.width());
    info.image_height = static_cast<JDIMENSION>(rgb.height());
    info.input_components = kRgbComponents;
    info.in_color_space = JCS_RGB;
    // Needs in_color_space already set, and resets the coding parameters, so quality, sampling and
    // Huffman choices must come after it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, kQuality, TRUE);
    for (int component = 0; component < kRgbComponents; ++component) {
        info.comp_info[component].h_samp_factor = 1;
        info.comp_info[component].v_samp_factor = 1;
    }
    info.optimize_coding = TRUE;
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row =
            const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);

    // Opened only once encoding is complete, so a libjpeg error leaves an existing file untouched.
    // A short write counts as failure.
    QFile file(path);
    const bool written = file.open(QIODevice::WriteOnly) &&
                         file.write(reinterpret_cast<const char*>(buffer),
                                    static_cast<qint64>(size)) == static_cast<qint64>(size);
    std::free(buffer);
    return written;
}
