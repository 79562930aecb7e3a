// Picture files: 24-bit BMP save and load, JPEG decoding (libjpeg).
// Every failure throws PlatformError with a text for the error box that names
// the file (its full path); nothing exits, nothing reads outside the file's
// data, and running out of memory is a failed load like any other.
#pragma once

#include <cstdint>
#include <string>

#include "Graph2d/core/Host.h"
#include "Graph2d/core/Surface.h"

namespace g2d {

// Pictures larger than this, per side or in area, are refused as soon as
// their header is read, before anything of their size is allocated.
inline constexpr int MaxPictureSide = 1 << 15;
inline constexpr int64_t MaxPictureArea = int64_t{1} << 24;  // 4096 x 4096 pixels

// Writes a bottom-up, uncompressed 24-bit BMP.
void SaveBmp(const Surface& surface, const std::string& path);
// Reads an uncompressed 24-bit BMP (bottom-up or top-down).  Signature and
// headers are checked before the pixel rows are read.
[[nodiscard]] Surface LoadBmp(const std::string& path);
// Decodes a baseline or progressive JPEG (grey or colour) into 24 bits.
// A missing file: "Cannot open file <path>"; a damaged one, or one that the
// decoder reads only with a warning of lost data (corrupt data, premature
// end, no scan data for part of the picture): "<decoder's message>: <path>".
[[nodiscard]] Surface DecodeJpeg(const std::string& path);
// Chooses the decoder by the file's extension (.bmp, .jpg, .jpeg).
[[nodiscard]] Surface LoadPicture(const std::string& path);

}  // namespace g2d
