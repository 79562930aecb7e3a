// A headless game: a 700 x 700 plane, a host whose sleeps cost nothing and a
// control panel stand-in that records what the game shows on it.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "Graph2d/core/DrawingPlane.h"
#include "Graph2d/core/Host.h"
#include "chaosdice/ChaosGame.h"

namespace chaosdice::testing {

class RecordingControls : public GameControls {
 public:
  [[nodiscard]] bool MirrorOn() const override { return mirror; }
  void ShowThrowCount(int count) override { counts.push_back(count); }
  void SwitchToFaceDisplay() override { ++switches; }
  void ShowFace(int face) override {
    faces.push_back(face);
    if (onFace) onFace(face);
  }
  void ShowPresetButtons() override { ++presetShows; }

  bool mirror = false;
  std::vector<int> counts;
  std::vector<int> faces;
  int switches = 0;
  int presetShows = 0;
  std::function<void(int)> onFace;
};

// A game with its board set up.
struct HeadlessGame {
  HeadlessGame() { game.SetUpBoard(); }

  // The pixel of a world point, or one offset from it.
  [[nodiscard]] g2d::Rgb At(const g2d::HPoint& p, int dx = 0, int dy = 0) const {
    return plane.Image().Pixel(plane.ScreenX(p.x) + dx, plane.ScreenY(p.y) + dy);
  }

  g2d::DrawingPlane plane{700, 700};
  g2d::HeadlessHost host;
  RecordingControls controls;
  ChaosGame game{plane, host, controls};
};

class GameTest : public ::testing::Test, public HeadlessGame {};

inline constexpr g2d::Rgb Blue{0, 0, 255};
inline constexpr g2d::Rgb Red{255, 0, 0};
inline constexpr g2d::Rgb Green{0, 255, 0};
inline constexpr g2d::Rgb Grey{180, 180, 180};

}  // namespace chaosdice::testing
