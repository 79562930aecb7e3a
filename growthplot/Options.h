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
#include "growthplot/ClassicFile.h"
#include "growthplot/Plotter.h"

namespace growthplot {

// The panel as the options leave it: the fields' texts and which preset
// button, if any, is checked.
struct PanelSetting {
  // name: the preset's caption, the entry's or the file's name; preset: the
  // checked button.
  Definition definition;
  // The window is to be fitted to the drawing before it is drawn (--fit, or
  // an entry of a .l collection, which has no window of its own).
  bool fit = false;

  // What Draw reads from such a panel.
  [[nodiscard]] DrawFields Fields() const;
  [[nodiscard]] PanelState Panel() const;
  // What the picture shows: the definition's name, or the checked preset's caption.
  [[nodiscard]] std::string PictureName() const;
};

// The panel at the program's start: the start values, Koch Curve checked.
[[nodiscard]] PanelSetting StartSetting();

// The names of the options about the L-system, in the order --help lists them.
inline constexpr const char* SettingOptionNames[] = {"preset", "gallery", "open",   "entry", "axiom",
                                                     "rule-f", "rule-g",  "rule",   "angle", "length",
                                                     "window", "fit",     "subst",  "random"};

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
// a usage error (a page's address cannot name a file on the machine).  A
// file whose name ends in .l is a classic collection: "entry" names the
// entry (in any case), the first usable one without it.  `collection`, when
// given, is used as the opened .l file instead (a page's Open), and "entry"
// picks from it.
[[nodiscard]] SettingReading ReadSettingOptions(const g2d::OptionValues& options, bool filesAllowed = true,
                                                const ClassicCollection* collection = nullptr);

// The entry the options choose from a collection: by "entry" in any case, or
// the first usable.  On failure returns null with the usage message (no such
// entry, none usable) or the failure (the entry is broken) filled in.
const ClassicEntry* ChooseEntry(const ClassicCollection& collection, const g2d::OptionValues& options,
                                std::string_view fileName, SettingReading& reading);

// A fitted window written into the setting's four bounds, for the plane's
// picture (the setting's fit then done).  Returns Fit Window's message.
std::string FitSettingWindow(PanelSetting& setting, g2d::DrawingPlane& plane, LSystemPlotter& plotter);

// Draws the setting on the plane as the window's Draw would (a white image,
// a fresh generator), with pen widths scaled to the plane's smaller side
// against the window's 700 pixels.  Returns Draw's message (empty: drawn).
std::string RenderSetting(const PanelSetting& setting, g2d::DrawingPlane& plane, LSystemPlotter& plotter);
std::string RenderSetting(const PanelSetting& setting, g2d::DrawingPlane& plane, LSystemPlotter& plotter,
                          g2d::Host& host);

// The window's picture size.
inline constexpr int WindowPictureSide = 700;

}  // namespace growthplot
