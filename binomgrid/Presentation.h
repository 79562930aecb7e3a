// The guided presentation behind "Trojúhelník": the numbered triangle, 27
// slides, the picture of the numbers, a 14-frame animation and the parity
// picture, each step ended by the user (166 waits in all).
//
// Picture files live below the program's folder (programFolder ends in one
// separator):
//   Data/SS_01.jpg .. Data/SS_27.jpg, Data/S_Cisl.jpg,
//   Data/Anim/S_Ci01.jpg .. Data/Anim/S_Ci14.jpg.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Graph2d/core/DrawingPlane.h"
#include "Graph2d/core/Host.h"

namespace binomgrid {

inline constexpr int SlideCount = 27;
inline constexpr int AnimationFrames = 14;
inline constexpr int AnimationFrameMs = 50;
inline constexpr int PictureSide = 700;  // every picture is 700 x 700

[[nodiscard]] std::string SlidePath(const std::string& programFolder, int k);           // 1..27
[[nodiscard]] std::string NumbersPicturePath(const std::string& programFolder);
[[nodiscard]] std::string AnimationFramePath(const std::string& programFolder, int k);  // 1..14
// All 42 picture files in the order the presentation reads them.
[[nodiscard]] std::vector<std::string> PresentationPictures(const std::string& programFolder);

// Decodes a JPEG file at full size and makes it the image: the image takes
// the picture's size.  Throws g2d::PlatformError (the image unchanged) when
// the file is missing or damaged.
void LoadPictureFile(g2d::DrawingPlane& plane, g2d::Host& host, const std::string& path);

// Called as each picture of the presentation appears, with a name that says
// what it shows ("pascal-numbers", "pascal-slide-05", "pascal-odd-numbers",
// "pascal-animation-03", "pascal-parity"): the name a saved picture gets.
using PictureNamed = std::function<void(const std::string& name)>;

// Runs the presentation's steps 1 to 7.  Returns true when all of them ran,
// so that the caller opens the panel; false when the program is ending.  A
// picture that cannot be loaded ends it by throwing g2d::PlatformError.
bool RunPresentation(g2d::DrawingPlane& plane, g2d::Host& host, const std::string& programFolder,
                     const PictureNamed& named = {});

}  // namespace binomgrid
