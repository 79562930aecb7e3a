#include "Graph2d/core/PictureFiles.h"

#include <jpeglib.h>
#include <jerror.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <vector>

#include "Graph2d/core/Translate.h"

namespace g2d {

namespace {

std::string FullPath(const std::string& path) {
  std::error_code ec;
  const std::filesystem::path full = std::filesystem::absolute(path, ec);
  return ec ? path : full.string();
}

[[noreturn]] void CannotOpen(const std::string& path) {
  throw PlatformError(FormatText(Translate("g2d::PictureFiles", "Cannot open file %1"), {FullPath(path)}));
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

// Refuses a picture whose size the header claims, before anything of that
// size is allocated.
void CheckPictureSize(int64_t width, int64_t height, const std::string& fullPath) {
  if (width > MaxPictureSide || height > MaxPictureSide || width * height > MaxPictureArea)
    throw PlatformError(FormatText(Translate("g2d::PictureFiles", "Picture is too large (%1 x %2 pixels): %3"),
                                   {std::to_string(width), std::to_string(height), fullPath}));
}

// Runs load; running out of memory on the way is a failed load.
template <typename Load>
Surface LoadWithinMemory(const std::string& fullPath, Load&& load) {
  try {
    return load();
  } catch (const std::bad_alloc&) {
    throw PlatformError(
        FormatText(Translate("g2d::PictureFiles", "Not enough memory to load the picture: %1"), {fullPath}));
  }
}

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
  if (!out) throw PlatformError(FormatText(Translate("g2d::PictureFiles", "Cannot create file %1"), {FullPath(path)}));
  out.write(reinterpret_cast<const char*>(header.data()), static_cast<std::streamsize>(header.size()));
  std::vector<uint8_t> row(rowBytes, 0);
  for (int y = s.Height() - 1; y >= 0; --y) {
    std::memcpy(row.data(), s.Row(y), 3 * static_cast<size_t>(s.Width()));
    out.write(reinterpret_cast<const char*>(row.data()), rowBytes);
  }
  out.flush();
  if (!out) throw PlatformError(FormatText(Translate("g2d::PictureFiles", "Cannot write file %1"), {FullPath(path)}));
}

Surface LoadBmp(const std::string& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) CannotOpen(path);
  const std::string full = FullPath(path);
  const std::string bad = FormatText(Translate("g2d::PictureFiles", "Bitmap image is not valid: %1"), {full});
  const std::streamoff size = in.tellg();
  if (size < 0) throw PlatformError(FormatText(Translate("g2d::PictureFiles", "Cannot read file %1"), {full}));
  const uint64_t fileSize = static_cast<uint64_t>(size);
  // File header (14 bytes) and the part of the info header read here (40).
  constexpr uint32_t FileHeader = 14, InfoHeader = 40;
  std::array<uint8_t, FileHeader + InfoHeader> head{};
  in.seekg(0);
  if (fileSize < head.size() || !in.read(reinterpret_cast<char*>(head.data()), head.size()))
    throw PlatformError(bad);
  if (head[0] != 'B' || head[1] != 'M') throw PlatformError(bad);
  const uint32_t offset = Le32(&head[10]);
  const uint32_t infoSize = Le32(&head[14]);
  if (infoSize < InfoHeader || FileHeader + uint64_t{infoSize} > fileSize) throw PlatformError(bad);
  if (offset < FileHeader + uint64_t{infoSize} || offset > fileSize) throw PlatformError(bad);
  const int32_t width = static_cast<int32_t>(Le32(&head[18]));
  const int32_t rawHeight = static_cast<int32_t>(Le32(&head[22]));
  const uint32_t planes = Le16(&head[26]);
  const uint32_t bits = Le16(&head[28]);
  const uint32_t compression = Le32(&head[30]);
  if (planes != 1) throw PlatformError(bad);
  if (bits != 24 || compression != 0)
    throw PlatformError(FormatText(
        Translate("g2d::PictureFiles", "Unsupported bitmap format (24-bit uncompressed expected): %1"), {full}));
  if (width <= 0 || rawHeight == 0 || rawHeight == INT32_MIN) throw PlatformError(bad);
  const bool bottomUp = rawHeight > 0;
  const int height = std::abs(rawHeight);
  CheckPictureSize(width, height, full);
  const uint64_t rowBytes = (3ull * width + 3ull) & ~3ull;
  if ((fileSize - offset) / rowBytes < static_cast<uint64_t>(height)) throw PlatformError(bad);

  return LoadWithinMemory(full, [&] {
    // One sized read of the rows: the file is reloaded before every animation frame.
    std::vector<uint8_t> rows(rowBytes * height);
    in.seekg(offset);
    if (!in.read(reinterpret_cast<char*>(rows.data()), static_cast<std::streamsize>(rows.size())))
      throw PlatformError(FormatText(Translate("g2d::PictureFiles", "Cannot read file %1"), {full}));
    Surface s(width, height);
    for (int y = 0; y < height; ++y) {
      const int fileRow = bottomUp ? height - 1 - y : y;
      std::memcpy(s.Row(y), &rows[fileRow * rowBytes], 3 * static_cast<size_t>(width));
    }
    return s;
  });
}

// ------------------------------------------------------------------ JPEG

namespace {

// libjpeg's default error handler calls exit(); ours jumps back with the
// decoder's message instead.  Warnings that mean lost picture data jump back
// the same way: a picture padded with grey is no picture.
struct JpegError {
  jpeg_error_mgr base;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void OnJpegError(j_common_ptr info) {
  auto* err = reinterpret_cast<JpegError*>(info->err);
  (*info->err->format_message)(info, err->message);
  std::longjmp(err->jump, 1);
}

bool LosesData(int code) {
  switch (code) {
    case JWRN_ARITH_BAD_CODE:
    case JWRN_BOGUS_PROGRESSION:
    case JWRN_EXTRANEOUS_DATA:
    case JWRN_HIT_MARKER:
    case JWRN_HUFF_BAD_CODE:
    case JWRN_JPEG_EOF:
    case JWRN_MUST_RESYNC:
    case JWRN_NOT_SEQUENTIAL:
      return true;
    default:
      return false;  // trace messages and harmless warnings (unknown JFIF version, ICC marker)
  }
}

void OnJpegMessage(j_common_ptr info, int level) {
  if (level < 0 && LosesData(info->err->msg_code)) OnJpegError(info);
}

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// The decoder and its error manager; destroyed on every way out.
struct JpegDecoder {
  jpeg_decompress_struct info{};
  JpegError err{};
  JpegDecoder() {
    info.err = jpeg_std_error(&err.base);
    err.base.error_exit = OnJpegError;
    err.base.emit_message = OnJpegMessage;
  }
  ~JpegDecoder() { jpeg_destroy_decompress(&info); }  // harmless on a struct never created
  JpegDecoder(const JpegDecoder&) = delete;
  JpegDecoder& operator=(const JpegDecoder&) = delete;
};

// Runs step, which calls the decoder, and returns false if the decoder
// jumped back with an error.  step must create no object with a destructor:
// the jump skips its frame.
template <typename Step>
bool DecoderStep(JpegDecoder& d, Step&& step) {
  if (setjmp(d.err.jump)) return false;
  step();
  return true;
}

void CopyRgbAsBgr(const uint8_t* rgb, uint8_t* bgr, int width) {
  for (int x = 0; x < width; ++x) {
    bgr[3 * x] = rgb[3 * x + 2];
    bgr[3 * x + 1] = rgb[3 * x + 1];
    bgr[3 * x + 2] = rgb[3 * x];
  }
}

// The decoder's memory for its own buffers (the whole picture's coefficients
// at the largest size allowed, and its working rows).
constexpr long JpegMemoryLimit = 3 * 2 * MaxPictureArea + (32L << 20);

Surface DecodeJpegFile(std::FILE* file, const std::string& full) {
  JpegDecoder d;
  jpeg_decompress_struct& info = d.info;
  const auto failed = [&] { return PlatformError(std::string(d.err.message) + ": " + full); };
  // Components that some scan has carried (sequential pictures).
  std::array<bool, MAX_COMPONENTS> scanned{};
  const auto noteScan = [&] {
    for (int i = 0; i < info.comps_in_scan; ++i) scanned[info.cur_comp_info[i]->component_index] = true;
  };
  if (!DecoderStep(d, [&] {
        jpeg_create_decompress(&info);
        jpeg_stdio_src(&info, file);
        jpeg_read_header(&info, TRUE);
      }))
    throw failed();
  CheckPictureSize(info.image_width, info.image_height, full);
  noteScan();
  info.mem->max_memory_to_use = JpegMemoryLimit;
  info.out_color_space = JCS_RGB;
  // A picture in several scans is read in buffered mode: all of its scans
  // (and what they carry) are seen before a row comes out.  One scan carries
  // every component; its rows come out as they are decoded.
  const bool multiScan = jpeg_has_multiple_scans(&info);
  info.buffered_image = multiScan;
  if (!DecoderStep(d, [&] {
        jpeg_start_decompress(&info);
        while (multiScan) {
          const int r = jpeg_consume_input(&info);
          if (r == JPEG_REACHED_SOS) noteScan();
          if (r == JPEG_REACHED_EOI || r == JPEG_SUSPENDED) break;
        }
      }))
    throw failed();
  for (int c = 0; c < info.num_components; ++c) {
    bool complete = scanned[c];
    if (info.progressive_mode)
      for (int k = 0; k < DCTSIZE2; ++k) complete = complete && info.coef_bits[c][k] >= 0;
    if (!complete)
      throw PlatformError(
          FormatText(Translate("g2d::PictureFiles", "Corrupt JPEG data: no scan data for component %1: %2"),
                     {std::to_string(c + 1), full}));
  }
  const int w = static_cast<int>(info.output_width), h = static_cast<int>(info.output_height);
  if (info.output_components != 3)
    throw PlatformError(FormatText(Translate("g2d::PictureFiles", "Unsupported JPEG picture: %1"), {full}));
  Surface result(w, h);
  std::vector<uint8_t> line(3 * static_cast<size_t>(w));
  if (!DecoderStep(d, [&] {
        if (multiScan) jpeg_start_output(&info, info.input_scan_number);
        while (info.output_scanline < info.output_height) {
          JSAMPROW rows[1] = {line.data()};
          const int y = static_cast<int>(info.output_scanline);
          if (jpeg_read_scanlines(&info, rows, 1) != 1) break;
          CopyRgbAsBgr(line.data(), result.Row(y), w);
        }
        if (multiScan) jpeg_finish_output(&info);
        jpeg_finish_decompress(&info);  // reads (and checks) the rest up to the end marker
      }))
    throw failed();
  return result;
}

}  // namespace

Surface DecodeJpeg(const std::string& path) {
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) CannotOpen(path);
  const std::string full = FullPath(path);
  return LoadWithinMemory(full, [&] { return DecodeJpegFile(file.get(), full); });
}

Surface LoadPicture(const std::string& path) {
  std::string ext = std::filesystem::path(path).extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  if (ext == ".bmp") return LoadBmp(path);
  if (ext == ".jpg" || ext == ".jpeg") return DecodeJpeg(path);
  throw PlatformError(
      FormatText(Translate("g2d::PictureFiles", "Unknown picture file extension: %1"), {FullPath(path)}));
}

}  // namespace g2d
