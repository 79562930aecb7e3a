// The drawing plane behind the drawing window: the 24-bit image, its canvas,
// the world window and its mapping, and the drawing operations in world
// coordinates.  It holds no Qt object, so program logic, tests and benchmarks
// run on it headless; the window class TDraw2D owns one and only adds the
// screen.
//
// Pixel contracts:
//  - ScreenX/ScreenY round to the nearest integer, halves to even; results
//    saturate to the 32-bit range and NaN maps to OffImage (far outside).
//  - Canvas-based operations (FillBackground, PutPixel, PutFatPixel,
//    DrawLine, FillDisc) clip pixel by pixel; DrawCross draws whole or not at
//    all; DrawPixelLine and FillTriangle draw nothing unless they fit wholly.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "Graph2d/core/Canvas.h"
#include "Graph2d/core/Evaluator.h"
#include "Graph2d/core/Geometry.h"
#include "Graph2d/core/Surface.h"

namespace g2d {

inline constexpr int32_t OffImage = INT32_MIN;

class DrawingPlane {
 public:
  DrawingPlane();
  explicit DrawingPlane(int width, int height);
  ~DrawingPlane() = default;
  DrawingPlane(const DrawingPlane&) = delete;
  DrawingPlane& operator=(const DrawingPlane&) = delete;

  // --- The image -------------------------------------------------------
  // Size of Image1 (the control), which the mapping and FillBackground use.
  // The surface normally has this size; a loaded picture may differ until the
  // next FillBackground.
  [[nodiscard]] int ImageWidth() const { return imageWidth_; }
  [[nodiscard]] int ImageHeight() const { return imageHeight_; }
  // Sizes Image1 and makes its surface w x h (white), then tells the
  // observer (the window resizes the control that shows the image).
  void ResizeImage(int w, int h);
  void SetResizeObserver(std::function<void(int w, int h)> observer) { resized_ = std::move(observer); }

  [[nodiscard]] Surface& Image() { return image_; }
  [[nodiscard]] const Surface& Image() const { return image_; }
  [[nodiscard]] Canvas& ImageCanvas() { return canvas_; }
  // The hidden second image (explanatory picture of halvings).
  [[nodiscard]] Surface& Image2Surface() { return image2_; }

  // --- World window and mapping ---------------------------------------
  // An empty interval (xmax == xmin or ymax == ymin, or a non-finite bound)
  // leaves the mapping as it was and returns false.
  bool SetWindow(double xmin, double xmax, double ymin, double ymax);
  [[nodiscard]] int32_t ScreenX(double x) const;
  [[nodiscard]] int32_t ScreenY(double y) const;
  [[nodiscard]] PixelPoint ScreenPoint(const HPoint& p) const { return {ScreenX(p.x), ScreenY(p.y)}; }

  // --- Canvas primitives in world coordinates --------------------------
  void FillBackground(uint8_t r, uint8_t g, uint8_t b);
  void PutPixel(const HPoint& p, uint8_t r, uint8_t g, uint8_t b);
  void PutFatPixel(const HPoint& p, uint8_t r, uint8_t g, uint8_t b);
  void DrawCross(const HPoint& p, uint8_t size, uint8_t r, uint8_t g, uint8_t b);
  void DrawLine(const HPoint& p1, const HPoint& p2, uint8_t r, uint8_t g, uint8_t b);
  void FillDisc(const HPoint& p, double radius, uint8_t r, uint8_t g, uint8_t b);

  // --- Direct-row primitives --------------------------------------------
  // Both end pixels included; nothing unless both ends lie in the image.
  void DrawPixelLine(PixelPoint a, PixelPoint b, uint8_t r, uint8_t g, uint8_t bl);
  // Edges included; nothing unless the pixel bounding box lies in the bitmap.
  void FillTriangle(const HPoint& p1, const HPoint& p2, const HPoint& p3, uint8_t r, uint8_t g,
                    uint8_t b);

  // --- Axes ---------------------------------------------------------------
  // Only the ticks whose mark or label can reach the image are drawn; ticks
  // closer than a pixel share it, and the last of them is drawn.
  void XAxisLine(double xmin, double xmax, double y, uint8_t r, uint8_t g, uint8_t b);
  void YAxisLine(double ymin, double ymax, double x, uint8_t r, uint8_t g, uint8_t b);
  void DrawXAxis(double xmin, double xmax, double y, uint8_t r, uint8_t g, uint8_t b);
  void DrawYAxis(double ymin, double ymax, double x, uint8_t r, uint8_t g, uint8_t b);

  // --- Plane transformations (pure; members for the callers' convenience)
  [[nodiscard]] static HPoint TransformPoint(const HPoint& p, const Matrix3& m) {
    return g2d::TransformPoint(p, m);
  }
  [[nodiscard]] static Matrix3 TranslationMatrix(const HPoint& v) { return g2d::TranslationMatrix(v); }
  [[nodiscard]] static Matrix3 RotationMatrix(double a) { return g2d::RotationMatrix(a); }
  [[nodiscard]] static Matrix3 MirrorXMatrix() { return g2d::MirrorXMatrix(); }
  [[nodiscard]] static Matrix3 ScalingMatrix(double s) { return g2d::ScalingMatrix(s); }
  [[nodiscard]] static Matrix3 MultiplyMatrix(const Matrix3& a, const Matrix3& b) {
    return g2d::MultiplyMatrix(a, b);
  }
  [[nodiscard]] static Matrix3 HomothetyMatrix(const HPoint& z, double k) {
    return g2d::HomothetyMatrix(z, k);
  }
  [[nodiscard]] static Matrix3 LineMirrorMatrix(const HPoint& p1, const HPoint& p2) {
    return g2d::LineMirrorMatrix(p1, p2);
  }

  // --- Expression evaluator, with the variables below ------------------
  [[nodiscard]] double Evaluate(std::string_view text, std::string& error) const;

  // --- Fields ---------------------------------------------------------------
  uint8_t* RowAddress = nullptr;  // working value of the direct-row primitives
  double ScaleX = 0, ScaleY = 0, OffsetX = 0, OffsetY = 0;
  std::array<HPoint, 9> Points{};  // slots 1..8 (slot 0 unused)
  double WinXMin = 0, WinXMax = 0, WinYMin = 0, WinYMax = 0;
  double VarX = 0, VarY = 0, VarT = 0, VarR = 0, VarS = 0, VarZ = 0, VarK = 0, VarN = 0;
  uint8_t ColourR = 0, ColourG = 0, ColourB = 0;
  Matrix3 MatrixSlot{};
  std::string EvalError;

  // The tick layout of an axis from lo to hi: TickStep = 10^TickExponent, and
  // the indices of the first and last tick (tick k stands at k * TickStep).
  // Needs hi - lo > 0.  The step stays between 10^-323 (the smallest power of
  // ten above 0 that a double holds) and 10^30; indices are 64-bit, and an
  // axis whose indices would pass 2^62 has no ticks (lastIndex < firstIndex).
  struct TickLayout {
    int exponent = 0;
    double step = 1.0;
    int64_t firstIndex = 0;
    int64_t lastIndex = 0;
  };
  [[nodiscard]] static TickLayout LayOutTicks(double lo, double hi);

 private:
  void PaintRowPixel(int x, int y, uint8_t r, uint8_t g, uint8_t b);
  [[nodiscard]] int32_t Round(double v) const;

  int imageWidth_ = 0;
  int imageHeight_ = 0;
  Surface image_;
  Surface image2_;
  Canvas canvas_{image_};
  int rowOfAddress_ = -1;
  std::function<void(int, int)> resized_;
};

// HaltFlag: false at start; a key press on, or a click into, the drawing
// window sets it to false; the programs set it to true and test it.
extern bool HaltFlag;

}  // namespace g2d
