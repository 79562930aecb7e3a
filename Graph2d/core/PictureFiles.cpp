#include "PictureFiles.h"

#include <jpeglib.h>

#include <algorithm>
#include <cctype>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

namespace g2d {

namespace {

constexpr int MaxPictureSide = 1 << 15;  // larger pictures are refused, not allocated

std::string FullPath(const std::string& path) {
  std::error_code ec;
  const std::filesystem::path full = std::filesystem::absolute(path, ec);
  return ec ? path : full.string();
}

[[noreturn]] void CannotOpen(const std::string& path) {
  throw PlatformError("Cannot open file " + FullPath(path));
}

void PutLe16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(v & 0xff);
  out.push_back((v >> 8) & 0xff);
}
void PutLe32(std::vector<uint8_t>& out, uint32_t v) {
  PutLe16(out, v & 0xffff);
  PutLe16(out, v >> 16);
}
uint32_t Le16(const uint8_t* p) { return p[0] | (p[1] << 8); }
uint32_t Le32(const uint8_t* p) { return Le16(p) | (Le16(p + 2) << 16); }

}  // namespace

// ------------------------------------------------------------------- BMP

void SaveBmp(const Surface& s, const std::string& path) {
  const uint32_t rowBytes = (3u * s.Width() + 3u) & ~3u;
  const uint32_t imageBytes = rowBytes * s.Height();
  std::vector<uint8_t> header;
  header.reserve(54);
  header.push_back('B');
  header.push_back('M');
  PutLe32(header, 54 + imageBytes);  // file size
  PutLe32(header, 0);
  PutLe32(header, 54);  // offset of the pixels
  PutLe32(header, 40);  // BITMAPINFOHEADER
  PutLe32(header, s.Width());
  PutLe32(header, s.Height());  // positive: bottom-up
  PutLe16(header, 1);
  PutLe16(header, 24);
  PutLe32(header, 0);  // no compression
  PutLe32(header, imageBytes);
  PutLe32(header, 3780);  // 96 dpi
  PutLe32(header, 3780);
  PutLe32(header, 0);
  PutLe32(header, 0);

  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw PlatformError("Cannot create file " + FullPath(path));
  out.write(reinterpret_cast<const char*>(header.data()), static_cast<std::streamsize>(header.size()));
  std::vector<uint8_t> row(rowBytes, 0);
  for (int y = s.Height() - 1; y >= 0; --y) {
    std::memcpy(row.data(), s.Row(y), 3 * static_cast<size_t>(s.Width()));
    out.write(reinterpret_cast<const char*>(row.data()), rowBytes);
  }
  out.flush();
  if (!out) throw PlatformError("Cannot write file " + FullPath(path));
}

Surface LoadBmp(const std::string& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) CannotOpen(path);
  // One sized read: the file is reloaded before every animation frame.
  const std::streamoff size = in.tellg();
  const std::string bad = "Bitmap image is not valid: " + FullPath(path);
  if (size < 0 || size > (std::streamoff{1} << 32)) throw PlatformError(bad);
  std::vector<uint8_t> data(static_cast<size_t>(size));
  in.seekg(0);
  if (!in.read(reinterpret_cast<char*>(data.data()), size)) throw PlatformError("Cannot read file " + FullPath(path));
  if (data.size() < 54 || data[0] != 'B' || data[1] != 'M') throw PlatformError(bad);
  const uint32_t offset = Le32(&data[10]);
  const uint32_t infoSize = Le32(&data[14]);
  if (infoSize < 40) throw PlatformError(bad);
  const int32_t width = static_cast<int32_t>(Le32(&data[18]));
  const int32_t rawHeight = static_cast<int32_t>(Le32(&data[22]));
  const uint32_t bits = Le16(&data[28]);
  const uint32_t compression = Le32(&data[30]);
  if (bits != 24 || compression != 0) throw PlatformError("Unsupported bitmap format (24-bit uncompressed expected): " + FullPath(path));
  if (width <= 0 || rawHeight == 0 || rawHeight == INT32_MIN || width > MaxPictureSide ||
      std::abs(rawHeight) > MaxPictureSide)
    throw PlatformError(bad);
  const bool bottomUp = rawHeight > 0;
  const int height = std::abs(rawHeight);
  const uint64_t rowBytes = (3ull * width + 3ull) & ~3ull;
  if (offset > data.size() || (data.size() - offset) / rowBytes < static_cast<uint64_t>(height))
    throw PlatformError(bad);
  Surface s(width, height);
  for (int y = 0; y < height; ++y) {
    const int fileRow = bottomUp ? height - 1 - y : y;
    std::memcpy(s.Row(y), &data[offset + fileRow * rowBytes], 3 * static_cast<size_t>(width));
  }
  return s;
}

// ------------------------------------------------------------------ JPEG

namespace {

// libjpeg's default error handler calls exit(); ours jumps back with the
// decoder's message instead.
struct JpegError {
  jpeg_error_mgr base;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

void OnJpegError(j_common_ptr info) {
  auto* err = reinterpret_cast<JpegError*>(info->err);
  (*info->err->format_message)(info, err->message);
  std::longjmp(err->jump, 1);
}

void OnJpegMessage(j_common_ptr, int) {}  // warnings are not shown

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

Surface DecodeJpeg(const std::string& path) {
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) CannotOpen(path);

  // Everything the decoder touches between setjmp and longjmp lives in plain
  // objects declared before setjmp; nothing with a destructor is created in
  // between.
  jpeg_decompress_struct info;
  JpegError err;
  std::memset(&err, 0, sizeof err);
  info.err = jpeg_std_error(&err.base);
  err.base.error_exit = OnJpegError;
  err.base.emit_message = OnJpegMessage;
  Surface result;
  std::vector<uint8_t> line;
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&info);
    throw PlatformError(std::string(err.message));
  }
  jpeg_create_decompress(&info);
  jpeg_stdio_src(&info, file.get());
  jpeg_read_header(&info, TRUE);
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  const int w = static_cast<int>(info.output_width), h = static_cast<int>(info.output_height);
  if (info.output_components != 3 || w <= 0 || h <= 0 || w > MaxPictureSide || h > MaxPictureSide) {
    jpeg_destroy_decompress(&info);
    throw PlatformError("Unsupported JPEG picture: " + FullPath(path));
  }
  result.Reset(w, h);
  line.resize(3 * static_cast<size_t>(w));
  while (info.output_scanline < info.output_height) {
    JSAMPROW rows[1] = {line.data()};
    const int y = static_cast<int>(info.output_scanline);
    if (jpeg_read_scanlines(&info, rows, 1) != 1) break;
    uint8_t* out = result.Row(y);
    for (int x = 0; x < w; ++x) {  // RGB -> BGR
      out[3 * x] = line[3 * x + 2];
      out[3 * x + 1] = line[3 * x + 1];
      out[3 * x + 2] = line[3 * x];
    }
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return result;
}

Surface LoadPicture(const std::string& path) {
  std::string ext = std::filesystem::path(path).extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  if (ext == ".bmp") return LoadBmp(path);
  if (ext == ".jpg" || ext == ".jpeg") return DecodeJpeg(path);
  throw PlatformError("Unknown picture file extension: " + FullPath(path));
}

}  // namespace g2d
