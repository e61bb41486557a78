// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "JpegDecoder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using TBytes = std::vector<unsigned char>;

constexpr int kRgb = 3;
// A JPEG marker is this byte followed by a code byte; the next four constants are such codes.
constexpr unsigned char kMarkerPrefix = 0xFF;
constexpr unsigned char kStartOfImage = 0xD8;
constexpr unsigned char kBaselineFrame = 0xC0;
constexpr unsigned char kProgressiveFrame = 0xC2;
constexpr unsigned char kStartOfScan = 0xDA;
// Exclusive upper limit for each colour channel at the centre of a hole.
constexpr int kHoleDarkness = 50;
constexpr int kCrimson[kRgb] = {128, 30, 45};
// Allowed distance per channel, both ends included: red 98 to 158, green 0 to 60, blue 15 to 75.
constexpr int kCrimsonTolerance = 30;
// Given at scale 1, where it makes a patch of 5 x 5 pixels. The test multiplies it by the scale,
// so a double-size picture is sampled over 9 x 9 pixels, about the same area of the board.
constexpr int kFacePatchRadius = 2;

// A position in the scale 1 picture; the tests multiply it by the picture's scale before reading a
// pixel.
struct TPoint {
    int X;
    int Y;
};

// A file that cannot be opened gives an empty vector, not an error, so callers find out from their
// own check or from the failed decode.
TBytes ReadResource(const std::string& name) {
    std::ifstream file(std::string(CHROMAKOD_RESOURCE_DIR) + "/" + name, std::ios::binary);
    return TBytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Offset of the first segment with the given marker among the segments before the scan data.
std::optional<std::size_t> FindSegment(const TBytes& bytes, unsigned char marker) {
    // The start-of-image marker takes two bytes and has no length field, so the chain of segments
    // begins after it.
    std::size_t offset = 2;
    // Four bytes must remain, because the marker and the two length bytes are read below.
    while (offset + 4 <= bytes.size() && bytes[offset] == kMarkerPrefix) {
        if (bytes[offset + 1] == marker) {
            return offset;
        }
        // Compressed data follows the scan header, and it cannot be walked by segment lengths. The
        // check comes after the comparison so that the scan header itself can still be searched
        // for.
        if (bytes[offset + 1] == kStartOfScan) {
            return std::nullopt;
        }
        // The length is stored high byte first and counts its own two bytes but not the marker,
        // hence the extra 2. Length bytes 0x00 0x11 mean 17, so the next segment starts 19 bytes
        // further on.
        offset += 2 + (bytes[offset + 2] << 8 | bytes[offset + 3]);
    }
    return std::nullopt;
}

// Width and Height are the real pixel size of the file, while Holes and Face stay in scale 1
// coordinates. That lets a picture and its double-size version share the same points.
struct TPicture {
    std::string File;
    int Scale;
    int Width;
    int Height;
    std::vector<TPoint> Holes;
    std::vector<TPoint> Face;
};

// Each of the six rows gives four cell holes and a 2 x 2 block of peg holes, 48 points in all. The
// two peg heights lie on either side of the row's centre: row 0 is centred at 36, with pegs at 22
// and 51.
std::vector<TPoint> BoardHoles() {
    const int cellX[] = {32, 66, 100, 134};
    const int rowY[] = {36, 104, 172, 241, 310, 378};
    const int pegX[] = {181, 210};
    const int pegY[][2] = {{22, 51}, {90, 119}, {158, 187}, {227, 256}, {296, 325}, {364, 393}};
    std::vector<TPoint> holes;
    for (int row = 0; row < 6; ++row) {
        for (int x : cellX) {
            holes.push_back({x, rowY[row]});
        }
        for (int y : pegY[row]) {
            for (int x : pegX) {
                holes.push_back({x, y});
            }
        }
    }
    return holes;
}

std::vector<TPoint> CodeRowHoles() {
    return {{28, 23}, {61, 23}, {95, 23}, {129, 23}};
}

// Bare board between the plates, under the middle of each row.
std::vector<TPoint> BoardFace() {
    // 83 is midway between the cell columns at 66 and 100, and 70 is midway between the rows at 36
    // and 104, so the patches keep clear of the holes.
    return {{83, 70}, {83, 138}, {83, 206}, {83, 275}, {83, 344}};
}

// The code row has no face points, so the crimson check does not run for it.
std::vector<TPicture> Pictures() {
    return {
        {"board.jpg", 1, 242, 418, BoardHoles(), BoardFace()},
        {"board@2x.jpg", 2, 484, 836, BoardHoles(), BoardFace()},
        {"coderow.jpg", 1, 158, 50, CodeRowHoles(), {}},
        {"coderow@2x.jpg", 2, 316, 100, CodeRowHoles(), {}},
    };
}

// Owns the pixels and gives access by coordinate. Nothing is range-checked, so callers must stay
// inside the picture, including the whole radius of a patch.
class TDecodedPicture {
  public:
    TDecodedPicture(const TJpegHeader& header, std::vector<unsigned char> rgb)
        : header_(header), rgb_(std::move(rgb)) {}

    int Channel(int x, int y, int channel) const {
        // Pixels are stored row by row with their channels side by side. In a picture 242 wide,
        // channel 1 at x 2, y 1 is at (242 + 2) * 3 + 1 = 733.
        return rgb_[(static_cast<std::size_t>(y) * header_.Width + x) * kRgb + channel];
    }

    // Averages a square of (2 * radius + 1) pixels a side, so that grain and compression noise in
    // single pixels do not decide the result.
    double PatchMean(int x, int y, int radius, int channel) const {
        double sum = 0;
        int count = 0;
        for (int dy = -radius; dy <= radius; ++dy) {
            for (int dx = -radius; dx <= radius; ++dx) {
                sum += Channel(x + dx, y + dy, channel);
                ++count;
            }
        }
        return sum / count;
    }

  private:
    TJpegHeader header_;
    std::vector<unsigned char> rgb_;
};

TEST(JpegDecoderTest, CommittedPicturesAreBaselineRgbOfTheirSize) {
    for (const TPicture& picture : Pictures()) {
        SCOPED_TRACE(picture.File);
        const TBytes bytes = ReadResource(picture.File);
        ASSERT_FALSE(bytes.empty());
        // The frame header comes before the scan header, so a search that stops at the scan still
        // reaches it.
        EXPECT_TRUE(FindSegment(bytes, kBaselineFrame).has_value());
        EXPECT_FALSE(FindSegment(bytes, kProgressiveFrame).has_value());

        TJpegHeader header;
        std::string error;
        ASSERT_TRUE(ReadJpegHeader(bytes.data(), bytes.size(), header, error)) << error;
        EXPECT_EQ(header.Width, picture.Width);
        EXPECT_EQ(header.Height, picture.Height);
        EXPECT_EQ(header.Components, kRgb);

        TJpegHeader decodedHeader;
        std::vector<unsigned char> rgb;
        ASSERT_TRUE(DecodeJpegRgb(bytes.data(), bytes.size(), decodedHeader, rgb, error)) << error;
        EXPECT_EQ(decodedHeader.Width, picture.Width);
        EXPECT_EQ(decodedHeader.Height, picture.Height);
        EXPECT_EQ(rgb.size(), static_cast<std::size_t>(picture.Width) * picture.Height * kRgb);
    }
}

TEST(JpegDecoderTest, HolesAreDarkWhereTheCirclesSitAndTheBoardIsCrimson) {
    for (const TPicture& picture : Pictures()) {
        SCOPED_TRACE(picture.File);
        const TBytes bytes = ReadResource(picture.File);
        TJpegHeader header;
        std::vector<unsigned char> rgb;
        std::string error;
        ASSERT_TRUE(DecodeJpegRgb(bytes.data(), bytes.size(), header, rgb, error)) << error;
        // The pixels are moved out of rgb here; from now on they are read through decoded.
        const TDecodedPicture decoded(header, std::move(rgb));
        for (const TPoint& hole : picture.Holes) {
            SCOPED_TRACE("hole at " + std::to_string(hole.X) + ", " + std::to_string(hole.Y));
            for (int channel = 0; channel < kRgb; ++channel) {
                EXPECT_LT(decoded.Channel(hole.X * picture.Scale, hole.Y * picture.Scale, channel),
                          kHoleDarkness);
            }
        }
        for (const TPoint& face : picture.Face) {
            SCOPED_TRACE("face at " + std::to_string(face.X) + ", " + std::to_string(face.Y));
            for (int channel = 0; channel < kRgb; ++channel) {
                EXPECT_NEAR(decoded.PatchMean(face.X * picture.Scale, face.Y * picture.Scale,
                                              kFacePatchRadius * picture.Scale, channel),
                            kCrimson[channel], kCrimsonTolerance);
            }
        }
    }
}

// The count must not exceed the size of the data.
TBytes FirstBytes(const TBytes& bytes, std::size_t count) {
    return TBytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(count));
}

// Keeps everything up to and including the scan header, so the size of the result is also the
// offset of the first compressed byte. The data must contain a scan header.
TBytes UpToScanData(const TBytes& bytes) {
    const std::size_t scan = FindSegment(bytes, kStartOfScan).value_or(bytes.size());
    return FirstBytes(bytes, scan + 2 + (bytes[scan + 2] << 8 | bytes[scan + 3]));
}

// Overwrites the middle third of the scan with noise from a fixed seed.
TBytes GarbleScan(TBytes bytes) {
    const std::size_t scanStart = UpToScanData(bytes).size();
    const std::size_t third = (bytes.size() - scanStart) / 3;
    std::uint32_t state = 12345;
    for (std::size_t i = scanStart + third; i < scanStart + 2 * third; ++i) {
        // The unsigned 32-bit state wraps around by definition, so the noise is the same on every
        // run and platform. The top byte is used because the low bits of such a generator repeat
        // after short periods.
        state = state * 1664525u + 1013904223u;
        bytes[i] = static_cast<unsigned char>(state >> 24);
    }
    return bytes;
}

TBytes WithoutMagic(TBytes bytes) {
    // Flips every bit of the second byte, 0xD8 to 0x27, so the data no longer begins with a
    // start-of-image marker.
    bytes[1] = kStartOfImage ^ kMarkerPrefix;
    return bytes;
}

// A frame header claiming 60000 x 60000 pixels, as a crafted file would.
TBytes WithAbsurdSize(TBytes bytes) {
    // 0xEA and 0x60 together make 0xEA60, which is 60000.
    constexpr unsigned char kHigh = 0xEA;
    constexpr unsigned char kLow = 0x60;
    const std::size_t frame = FindSegment(bytes, kBaselineFrame).value_or(0);
    // Two marker bytes, two length bytes and one precision byte come before the height; the
    // two-byte width follows it.
    const std::size_t heightAt = frame + 5;
    const std::size_t widthAt = frame + 7;
    bytes[heightAt] = bytes[widthAt] = kHigh;
    bytes[heightAt + 1] = bytes[widthAt + 1] = kLow;
    return bytes;
}

// HeaderReadable tells whether the header step must still succeed after the damage. The decode
// step must fail in every case.
struct TDamage {
    std::string Name;
    std::function<TBytes(const TBytes&)> Apply;
    bool HeaderReadable;
};

TEST(JpegDecoderTest, DamagedDataIsRefusedWithAReason) {
    // Being constexpr, it can be used inside the lambda below without a capture.
    constexpr std::size_t kTenBytes = 10;
    const TBytes board = ReadResource("board.jpg");
    ASSERT_FALSE(board.empty());
    // Damage to the scan data leaves the header readable, so only the decoder can notice it. The
    // absurd size has to be refused by the header step already, before any pixels are asked for.
    // Cutting two bytes removes just the end marker.
    const std::vector<TDamage> damages = {
        {"empty", [](const TBytes&) { return TBytes{}; }, false},
        {"ten bytes", [](const TBytes& b) { return FirstBytes(b, kTenBytes); }, false},
        {"header without scan data", UpToScanData, true},
        {"cut at half", [](const TBytes& b) { return FirstBytes(b, b.size() / 2); }, true},
        {"cut before the end marker", [](const TBytes& b) { return FirstBytes(b, b.size() - 2); },
         true},
        {"garbage in the middle of the scan", GarbleScan, true},
        {"wrong magic", WithoutMagic, false},
        {"absurd size", WithAbsurdSize, false},
    };
    for (const TDamage& damage : damages) {
        SCOPED_TRACE(damage.Name);
        const TBytes bytes = damage.Apply(board);

        TJpegHeader header;
        std::string headerError;
        EXPECT_EQ(ReadJpegHeader(bytes.data(), bytes.size(), header, headerError),
                  damage.HeaderReadable);
        EXPECT_EQ(headerError.empty(), damage.HeaderReadable) << headerError;

        // Filled beforehand so that the check below proves that a failed decode empties the
        // vector.
        std::vector<unsigned char> rgb = {1, 2, 3};
        // A separate string, so a message left by the header step cannot pass for the decoder's
        // own reason.
        std::string decodeError;
        EXPECT_FALSE(DecodeJpegRgb(bytes.data(), bytes.size(), header, rgb, decodeError));
        EXPECT_FALSE(decodeError.empty());
        EXPECT_TRUE(rgb.empty());
    }
}

}  // namespace
