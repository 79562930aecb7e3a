// The pictures as JPEG files: quality 90, full colour resolution.
#pragma once

#include <QImage>
#include <string>

namespace binomgrid::pictures {

// Writes the picture to `path`; false (with a line on stderr) when the file
// cannot be created or written.  A libjpeg error ends the tool with
// libjpeg's message, which fails the build step: what a build tool should do.
[[nodiscard]] bool WriteJpeg(const QImage& picture, const std::string& path);

}  // namespace binomgrid::pictures
