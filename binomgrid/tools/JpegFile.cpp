/*
 * Converts a QImage to 8-bit RGB and passes it row by row to libjpeg's compressor, which writes it
 * to a stdio file at quality 90 with no chroma subsampling. The return value reports two things:
 * whether the file could be opened, and the stdio error state at the end.
 */
#include "binomgrid/tools/JpegFile.h"

#include <cstdio>

// After <cstdio>: libjpeg's header needs FILE and size_t.
#include <jpeglib.h>

namespace binomgrid::pictures {

bool WriteJpeg(const QImage& picture, const std::string& path) {
  const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) {
    std::fprintf(stderr, "binomgrid_pictures: cannot create %s\n", path.c_str());
    return false;
  }
  jpeg_compress_struct info;
  jpeg_error_mgr error;
  info.err = jpeg_std_error(&error);
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, file);
  info.image_width = static_cast<JDIMENSION>(rgb.width());
  info.image_height = static_cast<JDIMENSION>(rgb.height());
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // jpeg_set_defaults reads in_color_space, so the image fields above must come first; the quality
  // and sampling factors set after it replace its defaults.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 90, TRUE);
  // Full colour resolution: thin coloured lines and pixels keep their colour.
  for (int c = 0; c < info.num_components; ++c) info.comp_info[c].h_samp_factor = info.comp_info[c].v_samp_factor = 1;
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = const_cast<uchar*>(rgb.constScanLine(static_cast<int>(info.next_scanline)));
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  // ferror is read before fclose, because a closed stream cannot be queried; a write error or a
  // failed close both give false.
  const bool ok = std::ferror(file) == 0;
  return std::fclose(file) == 0 && ok;
}

}  // namespace binomgrid::pictures
