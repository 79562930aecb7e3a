// binomgrid_pack OUTPUT PROGRAM_FOLDER: the presentation's 42 pictures,
// decoded by the desktop's own decoder from PROGRAM_FOLDER/Data, packed
// for binomgrid's page (see PicturePack.h).  Each picture is coded against
// the one before it when that makes it smaller.  The pack is read back and
// compared with the decoded pictures before it is written: exit status 1
// when anything differs or a file cannot be read or written.
//
// binomgrid_pack --bmp JPEG BMP: one file as the desktop decodes it, as a
// BMP file, for the page's test to compare the page's picture with.
#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "Graph2d/core/PictureFiles.h"
#include "binomgrid/Presentation.h"
#include "web/tools/PicturePack.h"

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--bmp") {
    try {
      g2d::SaveBmp(g2d::DecodeJpeg(argv[2]), argv[3]);
    } catch (const std::exception& e) {
      std::cerr << "binomgrid_pack: " << e.what() << "\n";
      return 1;
    }
    return 0;
  }
  if (argc != 3) {
    std::cerr << "usage: binomgrid_pack OUTPUT PROGRAM_FOLDER | --bmp JPEG BMP\n";
    return 2;
  }
  const std::string output = argv[1];
  std::string folder = argv[2];
  if (!folder.empty() && folder.back() != '/') folder += '/';
  try {
    std::vector<picturepack::PackedPicture> pack;
    std::vector<g2d::Surface> pictures;
    for (const std::string& path : binomgrid::PresentationPictures(folder)) {
      g2d::Surface picture = g2d::DecodeJpeg(path);
      picturepack::PackedPicture packed;
      packed.name = path.substr(folder.size());
      packed.width = picture.Width();
      packed.height = picture.Height();
      packed.code = picturepack::EncodePicture(picture, nullptr);
      if (!pictures.empty() && pictures.back().Width() == picture.Width() &&
          pictures.back().Height() == picture.Height()) {
        std::vector<uint8_t> against = picturepack::EncodePicture(picture, &pictures.back());
        if (against.size() < packed.code.size()) {
          packed.code = std::move(against);
          packed.reference = static_cast<int>(pictures.size()) - 1;
        }
      }
      pack.push_back(std::move(packed));
      pictures.push_back(std::move(picture));
    }
    const std::vector<uint8_t> bytes = picturepack::WritePack(pack);

    // Read back as the page reads it.
    const std::vector<picturepack::PackedPicture> read = picturepack::ReadPack(bytes.data(), bytes.size());
    std::vector<g2d::Surface> decoded;
    for (size_t k = 0; k < read.size(); ++k) {
      const picturepack::PackedPicture& p = read[k];
      const g2d::Surface* reference = p.reference >= 0 ? &decoded[static_cast<size_t>(p.reference)] : nullptr;
      decoded.push_back(picturepack::DecodePicture(p.code.data(), p.code.size(), p.width, p.height, reference));
      if (!(decoded.back() == pictures[k])) {
        std::cerr << "binomgrid_pack: " << p.name << " does not read back as it was\n";
        return 1;
      }
    }
    std::ofstream file(output, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file) {
      std::cerr << "binomgrid_pack: cannot write " << output << "\n";
      return 1;
    }
    std::cout << "binomgrid_pack: " << pack.size() << " pictures, " << bytes.size() << " bytes\n";
  } catch (const std::exception& e) {
    std::cerr << "binomgrid_pack: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
