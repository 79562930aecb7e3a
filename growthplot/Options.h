// growthplot's options about the L-system, read the same way from the
// command line and from a web page's address: which definition the panel
// holds (a preset, a gallery entry or a definition file, then single fields
// over it).  The messages are the command line's, without the program's
// name.
#pragma once

#include <optional>
#include <string>

#include "Graph2d/core/Host.h"
#include "Graph2d/core/OptionValues.h"
#include "growthplot/Plotter.h"

namespace growthplot {

// The panel as the options leave it: the fields' texts and which preset
// button, if any, is checked.
struct PanelSetting {
  // name: the preset's caption, the entry's or the file's name; preset: the
  // checked button.
  Definition definition;

  // What Draw reads from such a panel.
  [[nodiscard]] DrawFields Fields() const;
  [[nodiscard]] PanelState Panel() const;
  // What the picture shows: the definition's name, or the checked preset's caption.
  [[nodiscard]] std::string PictureName() const;
};

// The panel at the program's start: the start values, Koch Curve checked.
[[nodiscard]] PanelSetting StartSetting();

// The names of the options about the L-system, in the order --help lists them.
inline constexpr const char* SettingOptionNames[] = {"preset", "gallery", "open",  "axiom",  "rule-f", "rule-g",
                                                     "rule",   "angle",   "length", "window", "subst",  "random"};

struct SettingReading {
  PanelSetting setting;
  // A bad option: the usage message (the caller adds the hint to --help).
  std::string usage;
  // A definition file that cannot be read: its "file:line: ..." message.
  std::string failure;
  // A file read with a warning: drawn, but worth saying.
  std::string warning;
  // Whether any option about the L-system was given.
  bool given = false;

  [[nodiscard]] bool Ok() const { return usage.empty() && failure.empty(); }
};

// Reads the options in SettingOptionNames (others are left to the caller).
// Files named by "open" are read only when filesAllowed; otherwise "open" is
// a usage error (a page's address cannot name a file on the machine).
[[nodiscard]] SettingReading ReadSettingOptions(const g2d::OptionValues& options, bool filesAllowed = true);

// Draws the setting on the plane as the window's Draw would (a white image,
// a fresh generator), with pen widths scaled to the plane's smaller side
// against the window's 700 pixels.  Returns Draw's message (empty: drawn).
std::string RenderSetting(const PanelSetting& setting, g2d::DrawingPlane& plane, LSystemPlotter& plotter);
std::string RenderSetting(const PanelSetting& setting, g2d::DrawingPlane& plane, LSystemPlotter& plotter,
                          g2d::Host& host);

// The window's picture size.
inline constexpr int WindowPictureSide = 700;

}  // namespace growthplot
