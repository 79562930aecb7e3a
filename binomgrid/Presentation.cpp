/*
 * Steps through the guided presentation: it builds the path of each picture file under the program
 * folder and decodes each file in turn into the drawing plane's image, with the drawn number and
 * parity triangles at either end. After each picture appears, the optional naming callback runs
 * and the user is waited for, except between animation frames. Every wait is followed by a quit
 * check.
 */
#include "binomgrid/Presentation.h"

#include <utility>

#include "Graph2d/core/PictureFiles.h"
#include "binomgrid/ResidueTriangle.h"

namespace binomgrid {

namespace {

// Pads a single-digit k with one zero, so 5 gives "05" and 14 stays "14"; file paths and picture
// names share this width.
std::string TwoDigits(int k) {
  std::string digits = std::to_string(k);
  if (k < 10) digits.insert(digits.begin(), '0');
  return digits;
}

}  // namespace

std::string SlidePath(const std::string& programFolder, int k) {
  return programFolder + "Data/SS_" + TwoDigits(k) + ".jpg";
}

std::string NumbersPicturePath(const std::string& programFolder) {
  return programFolder + "Data/S_Cisl.jpg";
}

std::string AnimationFramePath(const std::string& programFolder, int k) {
  return programFolder + "Data/Anim/S_Ci" + TwoDigits(k) + ".jpg";
}

std::vector<std::string> PresentationPictures(const std::string& programFolder) {
  std::vector<std::string> paths;
  // The order matches RunPresentation's reads: 27 slides, one numbers picture, then 14 frames, 42
  // paths.
  for (int k = 1; k <= SlideCount; ++k) paths.push_back(SlidePath(programFolder, k));
  paths.push_back(NumbersPicturePath(programFolder));
  for (int k = 1; k <= AnimationFrames; ++k) paths.push_back(AnimationFramePath(programFolder, k));
  return paths;
}

void LoadPictureFile(g2d::DrawingPlane& plane, g2d::Host& host, const std::string& path) {
  g2d::Surface picture = g2d::DecodeJpeg(path);  // throws before the image changes
  // The resize is skipped when the sizes already match.
  if (picture.Width() != plane.ImageWidth() || picture.Height() != plane.ImageHeight())
    plane.ResizeImage(picture.Width(), picture.Height());
  plane.Image() = std::move(picture);
  host.Repaint();
}

bool RunPresentation(g2d::DrawingPlane& plane, g2d::Host& host, const std::string& programFolder,
                     const PictureNamed& named) {
  // Wraps the callback so an empty PictureNamed is simply skipped.
  const auto name = [&named](const std::string& n) {
    if (named) named(n);
  };
  // Steps 1..7; every wait may be the one during which the program ends.
  name("pascal-numbers");
  DrawNumberTriangle(plane, host);
  if (host.Quitting()) return false;

  for (int k = 1; k <= SlideCount; ++k) {
    LoadPictureFile(plane, host, SlidePath(programFolder, k));
    name("pascal-slide-" + TwoDigits(k));
    WaitForUser(host);
    if (host.Quitting()) return false;
  }

  LoadPictureFile(plane, host, NumbersPicturePath(programFolder));
  name("pascal-odd-numbers");
  WaitForUser(host);
  if (host.Quitting()) return false;

  // The frames follow one another without the user; messages wait meanwhile.
  for (int k = 1; k <= AnimationFrames; ++k) {
    // Each frame appears after a fixed 50 ms sleep rather than a user wait, so all 14 take about
    // 0.7 s.
    LoadPictureFile(plane, host, AnimationFramePath(programFolder, k));
    name("pascal-animation-" + TwoDigits(k));
    host.Sleep(AnimationFrameMs);
    if (host.Quitting()) return false;
  }
  WaitForUser(host);
  if (host.Quitting()) return false;

  DrawParityTriangle(plane, host);
  name("pascal-parity");
  WaitForUser(host);
  // Only this final check decides between true and false once every step has run.
  return !host.Quitting();
}

}  // namespace binomgrid
