#include "halvings/Program.h"

namespace halvings {

Program::Program() : panel_(new ControlPanel(draw2D_)) { ::ControlPanel = panel_; }

// The drawing window deletes the panel, its child, with itself.
Program::~Program() = default;

}  // namespace halvings
