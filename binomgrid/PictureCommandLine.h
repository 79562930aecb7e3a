// binomgrid's pictures from the command line: --parity or --modulus N with
// --output FILE and --size WxH draw the picture into a file, with no window.
#pragma once

#include <optional>

#include "Graph2d/qt/CommandLine.h"
#include "Graph2d/qt/PictureExport.h"
#include "TrianglePicture.h"

namespace binomgrid {

class PictureCommandLine {
 public:
  // Adds --parity, --modulus, --output and --size to the command line.
  explicit PictureCommandLine(g2d::CommandLine& commandLine);

  // Parses the arguments (CommandLine::Parse) and reads the options.
  // Returns the exit status when the program must end now: 0 after --help
  // or --version, 2 after one line and the hint to --help for bad usage;
  // nothing when it goes on.
  [[nodiscard]] std::optional<int> Parse(int argc, char** argv);

  // Whether a picture was asked for: then Render, and no window.
  [[nodiscard]] bool Requested() const { return output_.Requested(); }

  // Draws the picture and writes it; returns the exit status (0, or 1 when
  // the file cannot be written or the picture does not fit in memory).
  [[nodiscard]] int Render() const;

 private:
  [[nodiscard]] std::optional<int> Read();

  g2d::CommandLine& commandLine_;
  g2d::PictureOutput output_;
  TriangleChoice choice_;
};

}  // namespace binomgrid
