// Picture files: 24-bit BMP save and load, JPEG decoding (libjpeg).
// Every failure throws PlatformError with a text for the error box; nothing
// exits and nothing reads outside the file's data.
#pragma once

#include <string>

#include "Host.h"
#include "Surface.h"

namespace g2d {

// Writes a bottom-up, uncompressed 24-bit BMP.
void SaveBmp(const Surface& surface, const std::string& path);
// Reads an uncompressed 24-bit BMP (bottom-up or top-down).
[[nodiscard]] Surface LoadBmp(const std::string& path);
// Decodes a baseline or progressive JPEG (grey or colour) into 24 bits.
// A missing file: "Cannot open file <path>"; a damaged one: the decoder's
// message.
[[nodiscard]] Surface DecodeJpeg(const std::string& path);
// Chooses the decoder by the file's extension (.bmp, .jpg, .jpeg).
[[nodiscard]] Surface LoadPicture(const std::string& path);

}  // namespace g2d
