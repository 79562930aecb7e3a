// growthplot's own command-line options: which L-system the panel holds (a
// preset, a gallery entry or a definition file, then single fields over it),
// and --save for its definition.  The picture options (--output, --size)
// are the suite's common ones.
#pragma once

#include <QString>
#include <optional>
#include <string>

#include "Graph2d/qt/CommandLine.h"
#include "growthplot/Options.h"

namespace growthplot {

class CommandLineOptions {
 public:
  // Adds the options to the command line.
  explicit CommandLineOptions(g2d::CommandLine& commandLine);

  // After CommandLine::Parse: builds the setting.  Returns 2 after a bad
  // option (one line and the hint to --help on stderr), 1 after a broken
  // definition file (its file:line message); nothing when all is well.  A
  // file's warning goes to stderr and the program goes on.
  [[nodiscard]] std::optional<int> Read();

  // Whether any option about the L-system was given.
  [[nodiscard]] bool Given() const { return given_; }
  [[nodiscard]] const PanelSetting& Setting() const { return setting_; }
  [[nodiscard]] bool SaveRequested() const { return !saveFile_.isEmpty(); }
  // Writes the definition to the --save file: 0, or 1 after one line on stderr.
  [[nodiscard]] int Save() const;

 private:
  [[nodiscard]] int Failure(const QString& message) const;
  // --list: the names of the --open collection's entries on stdout, the
  // broken ones' reasons on stderr; 0, 1 (unreadable file) or 2 (no .l file).
  [[nodiscard]] int List() const;

  g2d::CommandLine& commandLine_;
  PanelSetting setting_;
  QString saveFile_;
  bool given_ = false;
};

}  // namespace growthplot
