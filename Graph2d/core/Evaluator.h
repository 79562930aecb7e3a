// Arithmetic expressions typed into edit fields: "1/3", "3*sqrt(3)/2", "-2^2".
//
// Three stages: Tokenize validates the text and rewrites function names and
// the unary minus as one-byte codes above 127; ToPostfix turns the rewritten
// text into a postfix sequence of at most 255 tokens; EvaluatePostfix computes
// it on a value stack.  Errors travel as Czech texts through all stages.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "Graph2d/core/Translate.h"

namespace g2d {

// The exact message texts.  The first two are raised before computing and
// are written without diacritics; the rest come from the computation.  They
// are the keys compared in the code; Evaluate gives them translated.
namespace evalmsg {
inline constexpr std::string_view BadExpression = G2D_TEXT_NOOP("g2d::Evaluator", "Chybny vyraz");
inline constexpr std::string_view BadNumber = G2D_TEXT_NOOP("g2d::Evaluator", "Chybne cislo");
inline constexpr std::string_view DivisionByZero = G2D_TEXT_NOOP("g2d::Evaluator", "Dělení nulou");
inline constexpr std::string_view BadPowerBase = G2D_TEXT_NOOP("g2d::Evaluator", "Nepřípustný základ reálné mocniny");
inline constexpr std::string_view BadLogArgument = G2D_TEXT_NOOP("g2d::Evaluator", "Nepřípustný argument logaritmu");
inline constexpr std::string_view UndefinedTangent = G2D_TEXT_NOOP("g2d::Evaluator", "Nedefinovaný tangens");
inline constexpr std::string_view NegativeRoot = G2D_TEXT_NOOP("g2d::Evaluator", "Záporný argument odmocniny");
inline constexpr std::string_view BadArcsin = G2D_TEXT_NOOP("g2d::Evaluator", "Nepřípustný argument arcsin");
inline constexpr std::string_view BadArccos = G2D_TEXT_NOOP("g2d::Evaluator", "Nepřípustný argument arccos");
inline constexpr std::string_view BadFactorial = G2D_TEXT_NOOP("g2d::Evaluator", "Nepřípustný argument faktoriálu");
inline constexpr std::string_view MissingOperator = G2D_TEXT_NOOP("g2d::Evaluator", "Chybný výraz");
}  // namespace evalmsg

// Token codes of the rewritten text (all above 127).
enum : unsigned char {
  CodeUnaryMinus = 199,
  CodeSin = 200,
  CodeCos = 201,
  CodeExp = 202,
  CodeLn = 203,
  CodeArctan = 204,
  CodeTan = 205,
  CodeSqr = 206,
  CodeSqrt = 207,
  CodeAbs = 208,
  CodeArcsin = 209,
  CodeArccos = 210,
  CodeFactorial = 211,
};

// Values of the variables X, Y, T, R, S, Z, K, N.
struct EvalVariables {
  double X = 0, Y = 0, T = 0, R = 0, S = 0, Z = 0, K = 0, N = 0;
};

// One entry of the postfix sequence and of both stacks.
// kind: '$' number, a variable letter, + - * / ^, a code 199..211, '(' (operator
// stack only), '%' end mark.
struct EvalToken {
  unsigned char kind = '%';
  double value = 0.0;
};

inline constexpr int PostfixCapacity = 256;  // entries 0..255; at most 255 tokens + end mark
using PostfixSequence = std::array<EvalToken, PostfixCapacity>;

// The 14 names, in table order.  "E" never matches a name of two or more
// letters; "PI" is recognised separately.
extern const std::array<std::string_view, 14> FunctionNames;

// The validated and rewritten text, or exactly "Chybny vyraz".
[[nodiscard]] std::string Tokenize(std::string_view text);

struct NumberToken {
  bool found = false;
  unsigned char kind = 0;  // '$', '#', or the character itself
  double value = 0.0;
  int length = 0;
};
// Reads the token starting at the 1-based position of a rewritten text.
[[nodiscard]] NumberToken ReadNumberToken(std::string_view text, int position);

// Tokenize, then convert into the sequence; error is "" on success.
void ToPostfix(std::string_view text, std::string& error, PostfixSequence& sequence);

// Computes the sequence; returns at once when error already holds one of the
// two messages of the earlier stages.
[[nodiscard]] double EvaluatePostfix(const PostfixSequence& sequence, std::string& error,
                                     const EvalVariables& vars);

// The whole evaluation.  error is empty when the value is good.  With any
// error other than "Chybný výraz" the returned value is 0.
[[nodiscard]] double Evaluate(std::string_view text, std::string& error, const EvalVariables& vars = {});

// n! as a 64-bit real (exact to 22!); +infinity where it would overflow.
[[nodiscard]] double Factorial(int64_t n);
// x multiplied |n| times into 1, each product stored as a 64-bit real;
// the reciprocal for n < 0.
[[nodiscard]] double IntPower(int64_t n, double x);

}  // namespace g2d
