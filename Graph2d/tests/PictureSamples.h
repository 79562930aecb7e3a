// Small JPEG pictures made with libjpeg for the picture-file tests and the
// fuzzers' seed corpora, and the edits that damage them.
#pragma once

#include <jpeglib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace samples {

enum class Jpeg { Baseline, Progressive, Grey, Cmyk, SeparateScans, Restarts };

// A w x h picture in the given form: a colour gradient (grey for Grey), so
// that a missing scan or a wrong row shows in the pixels.
inline std::string EncodeJpeg(int w, int h, Jpeg kind) {
  jpeg_compress_struct info;
  jpeg_error_mgr err;
  info.err = jpeg_std_error(&err);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(w);
  info.image_height = static_cast<JDIMENSION>(h);
  info.input_components = kind == Jpeg::Grey ? 1 : kind == Jpeg::Cmyk ? 4 : 3;
  info.in_color_space = kind == Jpeg::Grey ? JCS_GRAYSCALE : kind == Jpeg::Cmyk ? JCS_CMYK : JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 95, TRUE);
  // One scan per component, each whole: a sequential picture in three scans.
  static const jpeg_scan_info separate[3] = {{1, {0}, 0, 63, 0, 0}, {1, {1}, 0, 63, 0, 0}, {1, {2}, 0, 63, 0, 0}};
  if (kind == Jpeg::Progressive) jpeg_simple_progression(&info);
  if (kind == Jpeg::SeparateScans) {
    info.scan_info = separate;
    info.num_scans = 3;
  }
  if (kind == Jpeg::Restarts) info.restart_interval = 2;
  jpeg_start_compress(&info, TRUE);
  std::string row(static_cast<size_t>(w) * info.input_components, '\0');
  while (info.next_scanline < info.image_height) {
    const int y = static_cast<int>(info.next_scanline);
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < info.input_components; ++c)
        row[static_cast<size_t>(x) * info.input_components + c] =
            static_cast<char>((c == 0 ? 255 * x / w : c == 1 ? 255 * y / h : 80 + 40 * c) & 0xff);
    JSAMPROW rows[1] = {reinterpret_cast<JSAMPLE*>(row.data())};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  std::string bytes(reinterpret_cast<const char*>(buffer), size);
  jpeg_destroy_compress(&info);
  std::free(buffer);
  return bytes;
}

// Where the n-th (from 0) start-of-scan marker begins, or npos.
inline size_t ScanStart(const std::string& jpeg, int n) {
  size_t at = 0;
  for (int i = 0; i <= n; ++i) {
    at = jpeg.find("\xff\xda", i == 0 ? 0 : at + 2);
    if (at == std::string::npos) break;
  }
  return at;
}

// The picture cut just before its n-th scan and ended there properly.
inline std::string EndBeforeScan(const std::string& jpeg, int n) { return jpeg.substr(0, ScanStart(jpeg, n)) + "\xff\xd9"; }

// The picture with the size in its frame header replaced.
inline std::string ClaimSize(std::string jpeg, int w, int h) {
  for (size_t i = 0; i + 9 < jpeg.size(); ++i) {
    const auto m = static_cast<unsigned char>(jpeg[i + 1]);
    if (jpeg[i] == '\xff' && (m == 0xc0 || m == 0xc1 || m == 0xc2)) {
      jpeg[i + 5] = static_cast<char>(h >> 8);
      jpeg[i + 6] = static_cast<char>(h & 0xff);
      jpeg[i + 7] = static_cast<char>(w >> 8);
      jpeg[i + 8] = static_cast<char>(w & 0xff);
      break;
    }
  }
  return jpeg;
}

}  // namespace samples
