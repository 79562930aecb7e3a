// libFuzzer target: any bytes are typed into an edit field and evaluated.
// The evaluation must come back with no error or one of the known messages,
// and with the value 0 for every error but "Chybný výraz".
#include "Graph2d/core/Evaluator.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

bool IsKnownMessage(std::string_view error) {
  using namespace g2d::evalmsg;
  for (std::string_view m : {BadExpression, BadNumber, DivisionByZero, BadPowerBase, BadLogArgument,
                             UndefinedTangent, NegativeRoot, BadArcsin, BadArccos, BadFactorial, MissingOperator}) {
    if (error == m) return true;
  }
  return error.empty();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  g2d::EvalVariables vars;
  vars.X = 0.5;
  vars.Y = -2;
  vars.N = 3;
  std::string error = "stale";
  const double value = g2d::Evaluate(text, error, vars);
  if (!IsKnownMessage(error)) std::abort();
  if (!error.empty() && error != g2d::evalmsg::MissingOperator && value != 0.0) std::abort();
  return 0;
}
