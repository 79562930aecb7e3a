// The background file on disk, apart from the presentation's logic: the
// browser edition keeps the background in memory and has no BMP files.
#include "Graph2d/core/PictureFiles.h"
#include "halvings/Homothety.h"

namespace halvings {

void BackgroundFile::Save(const g2d::Surface& picture) const { g2d::SaveBmp(picture, path); }

g2d::Surface BackgroundFile::Load() const { return g2d::LoadBmp(path); }

}  // namespace halvings
