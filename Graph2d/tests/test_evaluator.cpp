/*
 * Checks the expression evaluator as a whole and stage by stage. Evaluate takes typed text;
 * Tokenize, ReadNumberToken, ToPostfix and EvaluatePostfix are its steps; Factorial and IntPower
 * are also tested on their own. Tokenize rewrites names to one-byte codes. ToPostfix turns the
 * tokens into a fixed-size PostfixSequence that ends with a '%' mark. EvaluatePostfix computes
 * that sequence against an EvalVariables, so one sequence can be computed for several variable
 * sets. Errors come back as evalmsg texts in the error string. The limit and robustness tests feed
 * long, deeply nested and arbitrary-byte inputs, and every call must return with a known message.
 */
#include "Graph2d/core/Evaluator.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace g2d {
namespace {

// Written out to full double precision, so exact rows can compare bit for bit against PI and the
// inverse trigonometric results.
constexpr double Pi = 3.141592653589793;
constexpr double HalfPi = 1.5707963267948966;
constexpr double Inf = std::numeric_limits<double>::infinity();

// Builds the long inputs of the limit and robustness tests; a count of 0 or less gives an empty
// string.
std::string Repeat(std::string_view piece, int times) {
  std::string s;
  for (int i = 0; i < times; ++i) s += piece;
  return s;
}

// Accepts the empty string (no error) or any of the eleven evalmsg texts. "stale", or any other
// text, fails.
bool IsKnownMessage(std::string_view error) {
  for (std::string_view m : {evalmsg::BadExpression, evalmsg::BadNumber, evalmsg::DivisionByZero,
                             evalmsg::BadPowerBase, evalmsg::BadLogArgument, evalmsg::UndefinedTangent,
                             evalmsg::NegativeRoot, evalmsg::BadArcsin, evalmsg::BadArccos,
                             evalmsg::BadFactorial, evalmsg::MissingOperator}) {
    if (error == m) return true;
  }
  return error.empty();
}

// ---------------------------------------------------------------------------
// The table of typed texts and what Evaluate makes of them (all variables 0).
// Every row checks the value too: 0 with every error but "Chybný výraz", which
// keeps the top value of the stack.

struct EvalCase {
  // Becomes the gtest instance name, so it must be unique and use only letters, digits and
  // underscores.
  const char* name;
  // A string_view, so the "1\0"sv row keeps its NUL byte, which a plain C string would cut off.
  std::string_view input;
  double value;
  std::string_view message;  // "" for a good value
  bool exact = false;        // compare bit for bit instead of within 4 ulps
};

// gtest finds this overload by argument-dependent lookup. A failing row then prints as its quoted
// input instead of raw struct bytes.
void PrintTo(const EvalCase& c, std::ostream* os) { *os << '"' << c.input << '"'; }

using namespace std::string_view_literals;

// Some rows pin down less usual choices. ^ is left-associative: 2^3^2 is 8^2 = 64. Unary minus
// binds looser than ^: -2^2 is -4. An operator may not be followed directly by a sign: 2^-1 is
// refused, while 2^(-1) is 0.5. Division accepts a divisor of 1e-15 (giving 1e15) but refuses
// 9e-16, while LN already refuses 1e-15. With MissingOperator the value returned is the last one
// pushed: X2 gives 2 and 2PI gives PI.
const EvalCase kEvalCases[] = {
    // Precedence and grouping.
    {"MulBeforeAdd", "2+3*4", 14, ""},
    {"ParenthesesGroup", "(2+3)*4", 20, ""},
    {"DivisionIsReal", "10/4", 2.5, ""},
    {"SubtractionLeftAssociative", "2-3+4", 3, ""},
    {"DivisionLeftAssociative", "64/4/2", 8, ""},
    {"PowerLeftAssociative", "2^3^2", 64, ""},
    {"PowerBeforeUnaryMinus", "-2^2", -4, ""},
    {"UnaryMinusBeforeAdd", "-2+3", 1, ""},
    {"UnaryMinusOfGroup", "-(2+3)", -5, ""},
    {"NegativeBaseInParentheses", "(-2)^2", 4, ""},
    {"NegativeExponentInParentheses", "2^(-1)", 0.5, ""},
    {"FunctionBeforeSubtraction", "ABS(-3)-5", -2, ""},
    {"FunctionBeforeMultiplication", "EXP(0)*3", 3, ""},
    {"UnaryMinusOfFunction", "-SQR(3)", -9, ""},
    {"NestedParentheses", "(((((5)))))", 5, ""},
    {"UnaryPlusDropped", "+5", 5, ""},
    {"UnaryPlusInParentheses", "(+5)", 5, ""},
    {"OperatorFollowedByMinus", "2^-1", 0, evalmsg::BadExpression},
    {"MultiplyByMinus", "2*-3", 0, evalmsg::BadExpression},
    {"MinusInParentheses", "2*(-3)", -6, ""},

    // Numbers, names, case.
    {"CommaIsDecimalPoint", "1,5*2", 3, ""},
    {"LowerCaseNames", "sin(pi/2)", 1, ""},
    {"MixedCasePi", "Pi", Pi, "", true},
    {"AbsOfNegative", "ABS(-3)", 3, ""},
    {"Square", "SQR(3)", 9, ""},
    {"SquareRootNotSquare", "SQRT(16)", 4, ""},
    {"Exponential", "EXP(1)", 2.718281828459045, ""},
    {"Logarithm", "LN(EXP(2))", 2, ""},
    {"Arctangent", "ARCTAN(1)*4", Pi, ""},
    {"Tangent", "TAN(PI/4)", 1, ""},
    {"Cosine", "COS(0)", 1, ""},

    // Powers.
    {"WholeNegativeBase", "(-8)^3", -512, "", true},
    {"NegativeWholeExponent", "2^(0-2)", 0.25, "", true},
    {"RealPower", "2^0.5", 1.4142135623730951, ""},
    {"FractionalPowerOfNegative", "(-8)^(1/3)", 0, evalmsg::BadPowerBase},
    {"ZeroToZero", "0^0", 1, "", true},
    {"ZeroSquared", "0^2", 0, "", true},
    {"ZeroToNegative", "0^(-1)", 0, evalmsg::BadPowerBase},
    {"ZeroToFraction", "0^0.5", 0, evalmsg::BadPowerBase},
    {"TinyBaseNegativeExponent", "0.0000000000000009^(-1)", 0, evalmsg::BadPowerBase},

    // Inverse trigonometry at and beyond its ends.
    {"ArcsinOne", "ARCSIN(1)", HalfPi, "", true},
    {"ArcsinMinusOne", "ARCSIN(-1)", -HalfPi, "", true},
    {"ArcsinHalf", "ARCSIN(0.5)", Pi / 6, ""},
    {"ArccosMinusOne", "ARCCOS(-1)", Pi, "", true},
    {"ArccosOne", "ARCCOS(1)", 0, "", true},
    {"ArccosZero", "ARCCOS(0)", HalfPi, "", true},
    {"ArcsinOutOfRange", "ARCSIN(1.5)", 0, evalmsg::BadArcsin},
    {"ArccosOutOfRange", "ARCCOS(-2)", 0, evalmsg::BadArccos},

    // Computation errors.
    {"TangentOfHalfPi", "TAN(PI/2)", 0, evalmsg::UndefinedTangent},
    {"LogarithmOfZero", "LN(0)", 0, evalmsg::BadLogArgument},
    {"LogarithmAtZeroLimit", "LN(0.000000000000001)", 0, evalmsg::BadLogArgument},
    {"RootOfNegative", "SQRT(-1)", 0, evalmsg::NegativeRoot},
    {"FactorialOfFraction", "FA(2.5)", 0, evalmsg::BadFactorial},
    {"FactorialOfNegative", "FA(-1)", 0, evalmsg::BadFactorial},
    {"DivisionByZero", "1/0", 0, evalmsg::DivisionByZero},
    {"DivisionBelowZeroLimit", "1/0.0000000000000009", 0, evalmsg::DivisionByZero},
    {"DivisionAtZeroLimit", "1/0.000000000000001", 1e15, ""},
    {"ErrorEndsEvaluation", "1/0+SQRT(-1)", 0, evalmsg::DivisionByZero},

    // Factorials.
    {"FactorialOfFive", "FA(5)", 120, "", true},
    {"FactorialOfZero", "FA(0)", 1, "", true},
    {"FactorialBeyond32Bits", "FA(13)", 6227020800.0, "", true},
    {"FactorialLastExact", "FA(22)", 1124000727777607680000.0, "", true},
    {"FactorialLastFinite", "FA(170)", 7.257415615307994e306, ""},
    {"FactorialOverflows", "FA(171)", 0, evalmsg::BadFactorial},
    {"FactorialHuge", "FA(1000000000000000000000)", 0, evalmsg::BadFactorial},

    // Exponents beyond the 32-bit range and beyond every real.
    {"HugeWholeExponent", "2^1000000000000000", Inf, "", true},
    {"HugeOddExponentOfMinusOne", "(-1)^1000000000000001", -1, "", true},
    {"ExponentBeyond64Bits", "(-1)^100000000000000000000", 1, "", true},
    {"HugeNegativeExponent", "0.5^(0-1000000000000000)", Inf, "", true},
    {"InfiniteExponent", "2^EXP(1000)", Inf, "", true},
    {"MinusInfiniteExponent", "2^(-EXP(1000))", 0, "", true},
    {"InfiniteExponentOfZero", "0^EXP(1000)", 0, evalmsg::BadPowerBase},

    // Bad expressions and bad numbers.
    {"Empty", "", 0, evalmsg::BadExpression},
    {"Spaces", "2 + 3", 0, evalmsg::BadExpression},
    {"PointFirst", ".5", 0, evalmsg::BadExpression},
    {"PointLast", "5.", 0, evalmsg::BadExpression},
    {"NoExponentNotation", "1E5", 0, evalmsg::BadExpression},
    {"LoneE", "E", 0, evalmsg::BadExpression},
    {"EIsNoFunction", "E(1)", 0, evalmsg::BadExpression},
    {"FunctionWithoutParenthesis", "SIN0", 0, evalmsg::BadExpression},
    {"FunctionThenSpace", "SIN X", 0, evalmsg::BadExpression},
    {"FunctionRunsIntoVariable", "SINX(1)", 0, evalmsg::BadExpression},
    {"FunctionAtEnd", "2+SIN", 0, evalmsg::BadExpression},
    {"TwoVariablesInOneName", "XY", 0, evalmsg::BadExpression},
    {"LetterCannotBeginName", "B", 0, evalmsg::BadExpression},
    {"LetterNotVariable", "A", 0, evalmsg::BadExpression},
    {"LetterOutsideSet", "2*D", 0, evalmsg::BadExpression},
    {"OperatorBeforeClose", "(2+)", 0, evalmsg::BadExpression},
    {"DoubleOperator", "2**3", 0, evalmsg::BadExpression},
    {"DoubleUnaryMinus", "--2", 0, evalmsg::BadExpression},
    {"UnclosedParenthesis", "((1)", 0, evalmsg::BadExpression},
    {"CloseBeforeOpen", ")(", 0, evalmsg::BadExpression},
    {"CloseWithoutOpen", "(1))+(2", 0, evalmsg::BadExpression},
    {"NonAsciiLetter", "2\xC3\xA9", 0, evalmsg::BadExpression},
    {"CodeByteTyped", "\xC7" "5", 0, evalmsg::BadExpression},
    {"FunctionCodeTyped", "\xC8(1)", 0, evalmsg::BadExpression},
    {"NulByte", "1\0"sv, 0, evalmsg::BadExpression},
    {"TwoPoints", "1.2.3", 0, evalmsg::BadNumber},
    {"DoublePoint", "1..5", 0, evalmsg::BadNumber},
    {"TwoCommas", "1,2,3", 0, evalmsg::BadNumber},

    // Variables (all 0 here).
    {"Variable", "X", 0, "", true},
    {"ProductOfVariables", "S*N", 0, "", true},
    {"SumOfVariables", "S+R", 0, "", true},

    // A missing operator leaves two values: the top one comes back.
    {"VariableThenNumber", "X2", 2, evalmsg::MissingOperator, true},
    {"NumberThenVariable", "2X", 0, evalmsg::MissingOperator, true},
    {"NumberThenGroup", "2(3)", 3, evalmsg::MissingOperator, true},
    {"NumberThenPi", "2PI", Pi, evalmsg::MissingOperator, true},
    {"PiThenGroup", "PI(2)", 2, evalmsg::MissingOperator, true},

    // Too few values for an operator, or none at all.
    {"BinaryMissingRightOperand", "5-", 0, evalmsg::MissingOperator},
    {"BinaryMissingLeftOperand", "(*5)", 0, evalmsg::MissingOperator},
    {"EmptyParentheses", "()", 0, evalmsg::MissingOperator},
    {"LoneUnaryPlus", "+", 0, evalmsg::MissingOperator},
    {"LoneUnaryMinus", "-", 0, evalmsg::MissingOperator},
    {"UnaryMinusOfNothing", "-()", 0, evalmsg::MissingOperator},
    {"FunctionOfNothing", "SIN()", 0, evalmsg::MissingOperator},
};

class EvaluateTable : public ::testing::TestWithParam<EvalCase> {};

TEST_P(EvaluateTable, ValueAndMessage) {
  const EvalCase& c = GetParam();
  // Starting with "stale" makes a row that expects "" prove that Evaluate clears the string on
  // success rather than leaving it alone.
  std::string error = "stale";
  const double value = Evaluate(c.input, error);
  EXPECT_EQ(error, c.message);
  if (c.exact) {
    EXPECT_EQ(value, c.value);
  } else {
    EXPECT_DOUBLE_EQ(value, c.value);
  }
}

// The lambda names each instance after its row, so a failure reads as
// Rows/EvaluateTable.ValueAndMessage/<name>.
INSTANTIATE_TEST_SUITE_P(Rows, EvaluateTable, ::testing::ValuesIn(kEvalCases),
                         [](const ::testing::TestParamInfo<EvalCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Variables

TEST(EvaluateVariables, EachLetterReadsItsOwnField) {
  EvalVariables vars;
  // Each variable holds a distinct value, so a letter that read another's field would give a wrong
  // result. The lower-case x and n read the same fields. X-Y*T^R is 1 - 2*3^4 = 1 - 162 = -161.
  vars.X = 1, vars.Y = 2, vars.T = 3, vars.R = 4, vars.S = 5, vars.Z = 6, vars.K = 7, vars.N = 8;
  const struct {
    const char* text;
    double value;
  } rows[] = {{"X", 1}, {"Y", 2}, {"T", 3}, {"R", 4}, {"S", 5}, {"Z", 6}, {"K", 7}, {"N", 8},
              {"x", 1}, {"n", 8}, {"S*N", 40}, {"X-Y*T^R", -161}, {"-Z+K", 1}, {"SQR(X+Y)", 9}};
  for (const auto& row : rows) {
    std::string error;
    EXPECT_EQ(Evaluate(row.text, error, vars), row.value) << row.text;
    EXPECT_EQ(error, "") << row.text;
  }
}

TEST(EvaluateVariables, AreReadWhenTheSequenceIsComputed) {
  PostfixSequence sequence;
  std::string error;
  // The text is converted once. The variables are read only by EvaluatePostfix, so the same
  // sequence gives 1*10+2 = 12, then 3*10-1 = 29.
  ToPostfix("X*10+Y", error, sequence);
  ASSERT_EQ(error, "");

  EvalVariables first;
  first.X = 1, first.Y = 2;
  EXPECT_EQ(EvaluatePostfix(sequence, error, first), 12);
  EvalVariables second;
  second.X = 3, second.Y = -1;
  EXPECT_EQ(EvaluatePostfix(sequence, error, second), 29);
  EXPECT_EQ(error, "");
}

// ---------------------------------------------------------------------------
// Tokenize

TEST(Tokenize, RewritesNamesAndLeadingSigns) {
  const struct {
    std::string_view text;
    std::string_view rewritten;
  } rows[] = {
      {"-sin(x)+pi", "\xC7\xC8(X)+P"},
      {"+5", "5"},
      {"(+5)*(-x)", "(5)*(\xC7X)"},
      {"2-3", "2-3"},
      {"1,5", "1.5"},
      {"abs(1)", "\xD0(1)"},
      {"SQRT(1)", "\xCF(1)"},  // the whole run, not SQR then T
      {"SQR(1)", "\xCE(1)"},
      {"cos(1)", "\xC9(1)"},
      {"exp(1)", "\xCA(1)"},
      {"ln(1)", "\xCB(1)"},
      {"arctan(1)", "\xCC(1)"},
      {"tan(1)", "\xCD(1)"},
      {"arcsin(1)", "\xD1(1)"},
      {"arccos(1)", "\xD2(1)"},
      {"fa(1)", "\xD3(1)"},
  };
  // Names are matched in any case and become single code bytes. A comma becomes a point. A leading
  // plus vanishes, while a leading minus becomes a code of its own and binary minus stays '-'. The
  // SQRT row shows that the whole letter run is matched as one name.
  for (const auto& row : rows) EXPECT_EQ(Tokenize(row.text), row.rewritten) << row.text;
}

TEST(Tokenize, RejectsWithExactlyTheBadExpressionText) {
  for (std::string_view text : {"", " ", "5.", "E", "PIPI", "SQRTT(4)", "Q", "2^^3", "(()", "\xFF"}) {
    // On refusal the BadExpression text itself comes back in place of the rewritten string. This
    // covers two names run together (PIPI), an unknown run (SQRTT), a letter that is no variable
    // (Q) and unbalanced parentheses.
    EXPECT_EQ(Tokenize(text), evalmsg::BadExpression) << text;
  }
}

TEST(FunctionNames, HoldTheFourteenNamesInOrder) {
  const std::array<std::string_view, 14> expected = {"E",      "ABS",    "SIN", "SQR", "SQRT", "COS", "ARCTAN",
                                                     "ARCSIN", "ARCCOS", "EXP", "LN",  "TAN",  "FA",  "PI"};
  // Checks both the contents and the order of the fourteen names. E is among them, although the
  // table rows refuse E both alone and as a function.
  EXPECT_EQ(FunctionNames, expected);
}

// ---------------------------------------------------------------------------
// ReadNumberToken

TEST(ReadNumberToken, ReadsNumbersAndSingleCharacters) {
  const std::string_view text = "12.5+X\xC8(1.2.3)";
  const struct {
    int position;
    bool found;
    unsigned char kind;
    double value;
    // Positions are 1-based in the 14-byte text. Reading at 2 starts mid-number and gives 2.5 with
    // length 3. The malformed 1.2.3 at position 9 is kind '#' with its full length 5. Position 15,
    // past the end, and positions 0 or below find nothing.
    int length;
  } rows[] = {
      {1, true, '$', 12.5, 4}, {2, true, '$', 2.5, 3},  {5, true, '+', 0, 1},  {6, true, 'X', 0, 1},
      {7, true, 0xC8, 0, 1},   {9, true, '#', 0, 5},    {14, true, ')', 0, 1}, {15, false, 0, 0, 0},
      {0, false, 0, 0, 0},     {-3, false, 0, 0, 0},
  };
  for (const auto& row : rows) {
    const NumberToken t = ReadNumberToken(text, row.position);
    EXPECT_EQ(t.found, row.found) << row.position;
    if (!row.found) continue;
    EXPECT_EQ(t.kind, row.kind) << row.position;
    EXPECT_EQ(t.length, row.length) << row.position;
    if (row.kind == '$') {
      EXPECT_EQ(t.value, row.value) << row.position;
    }
  }
}

TEST(ReadNumberToken, ReadsNumbersOutsideTheRealRange) {
  const std::string tooLarge = "1" + std::string(400, '0');
  // A 1 followed by 400 zeros exceeds the double range and reads as kind '#'. Evaluate turns that
  // into BadNumber with value 0. A number too small for a double is no error: it reads as 0 over
  // its full length.
  EXPECT_EQ(ReadNumberToken(tooLarge, 1).kind, '#');
  const std::string tooSmall = "0." + std::string(400, '0') + "1";
  const NumberToken small = ReadNumberToken(tooSmall, 1);
  EXPECT_EQ(small.kind, '$');
  EXPECT_EQ(small.value, 0.0);
  EXPECT_EQ(small.length, static_cast<int>(tooSmall.size()));

  std::string error;
  EXPECT_EQ(Evaluate(tooLarge, error), 0.0);
  EXPECT_EQ(error, evalmsg::BadNumber);
}

// A comma-decimal C locale (as a Qt program sets from the environment) must
// not change how numbers read.
TEST(ReadNumberToken, DoesNotDependOnTheCLocale) {
  // The C locale is process-wide, so it is saved here and restored on each path. If every
  // setlocale call failed, the locale was never changed, and the ASSERT_NE below can return
  // without restoring.
  const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
  const char* found = nullptr;
  for (const char* name : {"cs_CZ.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", "cs_CZ", "de_DE"}) {
    if (std::setlocale(LC_NUMERIC, name) != nullptr) {
      found = name;
      break;
    }
  }
  // scripts/test generates cs_CZ.UTF-8 (localedef -i cs_CZ -f UTF-8 cs_CZ.UTF-8).
  ASSERT_NE(found, nullptr) << "no comma-decimal locale installed";
  const std::string point = std::localeconv()->decimal_point;
  // Restores before the ASSERT can return, so a locale without a comma decimal point never leaks
  // into later tests. Otherwise the restore waits until Evaluate has run under the comma locale.
  if (point != ",") std::setlocale(LC_NUMERIC, saved.c_str());
  ASSERT_EQ(point, ",") << found;
  std::string error;
  // Both the point and the evaluator's own comma must read as decimal points: 1.5*2 + 0.25 = 3.25.
  const double value = Evaluate("1.5*2+0,25", error);
  std::setlocale(LC_NUMERIC, saved.c_str());
  EXPECT_EQ(error, "") << found;
  EXPECT_EQ(value, 3.25) << found;
}

// ---------------------------------------------------------------------------
// ToPostfix

// The sequence up to its end mark as text: numbers by value, codes by name.
std::string Render(const PostfixSequence& sequence) {
  std::string out;
  for (const EvalToken& t : sequence) {
    if (t.kind == '%') break;
    if (!out.empty()) out += ' ';
    if (t.kind == '$') {
      char buf[32];
      std::snprintf(buf, sizeof buf, "%g", t.value);
      out += buf;
    } else if (t.kind == CodeUnaryMinus) {
      out += "NEG";
    } else if (t.kind >= CodeSin && t.kind <= CodeFactorial) {
      static const char* const names[] = {"SIN", "COS",  "EXP", "LN",     "ARCTAN", "TAN", "SQR",
                                          "SQRT", "ABS", "ARCSIN", "ARCCOS", "FA"};
      out += names[t.kind - CodeSin];
    } else {
      out += static_cast<char>(t.kind);
    }
  }
  return out;
}

TEST(ToPostfix, OrdersByPrecedence) {
  const struct {
    const char* text;
    const char* postfix;
  } rows[] = {
      {"2+3*4", "2 3 4 * +"},
      {"-2*3", "2 3 * NEG"},  // unary minus looser than *
      {"-2^2", "2 2 ^ NEG"},
      {"-2+3", "2 NEG 3 +"},  // but tighter than +
      {"2^3^2", "2 3 ^ 2 ^"},
      {"2-3+4", "2 3 - 4 +"},
      {"SIN(X)^2", "X SIN 2 ^"},
      {"2*SQRT(X+1)", "2 X 1 + SQRT *"},
      {"ARCTAN(-(1))", "1 NEG ARCTAN"},
      {"PI/K", "3.14159 K /"},
  };
  for (const auto& row : rows) {
    PostfixSequence sequence;
    std::string error = "stale";
    ToPostfix(row.text, error, sequence);
    EXPECT_EQ(error, "") << row.text;
    EXPECT_EQ(Render(sequence), row.postfix) << row.text;
  }
}

TEST(ToPostfix, ClearsTheWholeSequence) {
  PostfixSequence sequence;
  sequence.fill(EvalToken{'$', 7.0});
  std::string error;
  // ToPostfix reports no error for "()". It still resets every slot of the sequence to '%' with
  // value 0, so nothing from an earlier conversion is left to compute.
  ToPostfix("()", error, sequence);
  EXPECT_EQ(error, "");
  for (const EvalToken& t : sequence) {
    ASSERT_EQ(t.kind, '%');
    ASSERT_EQ(t.value, 0.0);
  }
}

TEST(ToPostfix, ReportsItsErrors) {
  const struct {
    const char* text;
    std::string_view message;
  } rows[] = {
      {")(", evalmsg::BadExpression},
      {"2 ", evalmsg::BadExpression},
      {"1+1.2.3", evalmsg::BadNumber},
  };
  for (const auto& row : rows) {
    PostfixSequence sequence;
    std::string error;
    ToPostfix(row.text, error, sequence);
    // ToPostfix itself reports BadExpression and BadNumber; a single trailing space is enough to
    // refuse the text.
    EXPECT_EQ(error, row.message) << row.text;
  }
}

// ---------------------------------------------------------------------------
// EvaluatePostfix on sequences no conversion makes

TEST(EvaluatePostfix, ReturnsAtOnceAfterAnEarlierError) {
  PostfixSequence sequence;
  sequence[0] = EvalToken{'$', 5.0};
  for (std::string_view earlier : {evalmsg::BadExpression, evalmsg::BadNumber}) {
    std::string error(earlier);
    // An error string already holding BadExpression or BadNumber makes EvaluatePostfix return 0
    // and keep that message. A conversion error therefore survives the evaluation step.
    EXPECT_EQ(EvaluatePostfix(sequence, error, {}), 0.0);
    EXPECT_EQ(error, earlier);
  }
}

TEST(EvaluatePostfix, NeverReadsBelowOrBeyondItsStack) {
  std::string error;

  PostfixSequence full;  // 256 numbers, no end mark
  for (std::size_t i = 0; i < full.size(); ++i) full[i] = EvalToken{'$', static_cast<double>(i)};
  // With 256 numbers and no end mark, evaluation stops at the array's end. It returns the top
  // value, 255, with MissingOperator.
  EXPECT_EQ(EvaluatePostfix(full, error, {}), 255.0);
  EXPECT_EQ(error, evalmsg::MissingOperator);

  for (unsigned char kind : {static_cast<unsigned char>('+'), static_cast<unsigned char>('^'),
                             static_cast<unsigned char>(CodeUnaryMinus), static_cast<unsigned char>(CodeSqrt),
                             static_cast<unsigned char>('('), static_cast<unsigned char>('?')}) {
    PostfixSequence sequence;
    // A sequence that begins with a binary operator, a unary code, '(' or an unknown kind has
    // nothing to pop. Each case must give 0 and MissingOperator.
    sequence[0] = EvalToken{kind, 0.0};
    EXPECT_EQ(EvaluatePostfix(sequence, error, {}), 0.0) << int(kind);
    EXPECT_EQ(error, evalmsg::MissingOperator) << int(kind);
  }
}

// ---------------------------------------------------------------------------
// The fixed arrays: 255 tokens before the end mark, 255 pending operators.

TEST(EvaluateLimits, LongExpressions) {
  const struct {
    const char* name;
    std::string text;
    double value;
    std::string_view message;
  } rows[] = {
      {"255 tokens", "1" + Repeat("+1", 127), 128, ""},
      {"256 tokens", "-1" + Repeat("+1", 127), 0, evalmsg::MissingOperator},
      {"299 tokens", "1" + Repeat("+1", 149), 0, evalmsg::MissingOperator},
      {"255 pending", Repeat("(", 255) + "1" + Repeat(")", 255), 1, ""},
      {"256 pending", Repeat("(", 256) + "1" + Repeat(")", 256), 0, evalmsg::MissingOperator},
      {"300 pending", Repeat("(", 300) + "1" + Repeat(")", 300), 0, evalmsg::MissingOperator},
      {"pending minus and (", Repeat("-(", 128) + "1" + Repeat(")", 128), 0, evalmsg::MissingOperator},
      {"pending functions", Repeat("ABS(", 128) + "1" + Repeat(")", 128), 0, evalmsg::MissingOperator},
      {"long numbers", std::string(300, '7') + "/" + std::string(299, '7'), 10, ""},
  };
  for (const auto& row : rows) {
    std::string error;
    EXPECT_DOUBLE_EQ(Evaluate(row.text, error), row.value) << row.name;
    EXPECT_EQ(error, row.message) << row.name;
  }
}

TEST(EvaluateLimits, OverlongSequenceComputesAsBadExpression) {
  PostfixSequence sequence;
  std::string error;
  // 1 followed by 200 "*1" is 401 tokens. It overflows during conversion, and ToPostfix leaves the
  // end mark first, so no partial sequence gets computed.
  ToPostfix("1" + Repeat("*1", 200), error, sequence);
  EXPECT_EQ(error, evalmsg::MissingOperator);
  EXPECT_EQ(sequence[0].kind, '%');
}

// ---------------------------------------------------------------------------
// Factorial and IntPower on their own

TEST(Factorial, IsARealExactTo22AndInfiniteBeyond170) {
  // A negative argument gives 1.0, as 0 does. 170! is still finite and 171! is infinity. The int64
  // maximum must also end with infinity rather than loop through its whole range.
  EXPECT_EQ(Factorial(-5), 1.0);
  EXPECT_EQ(Factorial(0), 1.0);
  EXPECT_EQ(Factorial(1), 1.0);
  EXPECT_EQ(Factorial(12), 479001600.0);
  EXPECT_EQ(Factorial(22), 1124000727777607680000.0);
  EXPECT_TRUE(std::isfinite(Factorial(170)));
  EXPECT_EQ(Factorial(171), Inf);
  EXPECT_EQ(Factorial(std::numeric_limits<int64_t>::max()), Inf);  // must not loop
}

TEST(IntPower, MultipliesOrTakesTheReciprocal) {
  // At these sizes 2 overflows to infinity and its reciprocal underflows to 0. -1 keeps the sign
  // of an odd or even exponent: 2^16+1 and the int64 maximum are odd, and the int64 minimum is
  // even.
  constexpr int64_t Big = int64_t{1} << 20;  // beyond the repeated multiplication
  const struct {
    int64_t n;
    double x;
    double expected;
  } rows[] = {
      {0, 0.0, 1},
      {0, 5.0, 1},
      {3, -2.0, -8},
      {-2, 2.0, 0.25},
      {10, 10.0, 1e10},
      {(int64_t{1} << 16) + 1, -1.0, -1},
      {Big, 2.0, Inf},
      {-Big, 2.0, 0},
      {Big + 1, -1.0, -1},
      {std::numeric_limits<int64_t>::max(), -1.0, -1},
      {std::numeric_limits<int64_t>::min(), -1.0, 1},
      {std::numeric_limits<int64_t>::min(), 2.0, 0},
  };
  for (const auto& row : rows) EXPECT_EQ(IntPower(row.n, row.x), row.expected) << row.n << " " << row.x;
}

// ---------------------------------------------------------------------------
// Robustness: every prefix and suffix of awkward texts returns with a known
// message, and with 0 unless the message is "Chybný výraz".

void ExpectWellBehaved(const std::string& text) {
  // Starting with "stale" makes any path that returns without writing the message fail
  // IsKnownMessage.
  std::string error = "stale";
  EvalVariables vars;
  vars.X = 0.5, vars.Y = -2, vars.N = 3;
  const double value = Evaluate(text, error, vars);
  ASSERT_TRUE(IsKnownMessage(error)) << '"' << text << "\" gave \"" << error << '"';
  // Only MissingOperator may come with a nonzero value, because it hands back the top of the
  // stack.
  if (!error.empty() && error != evalmsg::MissingOperator) {
    ASSERT_EQ(value, 0.0) << '"' << text << '"';
  }
}

TEST(EvaluateRobustness, EveryPrefixAndSuffix) {
  // Cutting each text at every byte produces unclosed groups, dangling operators and half names.
  // The eighth text keeps its NUL through the explicit length 5.
  const std::vector<std::string> texts = {
      "-(SIN(X)^2+COS(X)^2)*ARCTAN(1,5)/LN(2)",
      "((((1+2)*3)-4)/5)^6-FA(FA(3))+FA(FA(6))",
      "ARCSIN(ARCCOS(TAN(PI/2)))+SQRT(-Y)^0.5",
      "2^-1+1..5*1.2.3+SIN X)(2PI+X2E5",
      "0^0+0^(-1)+(-8)^(1/3)+1/0+LN(0)+EXP(1000)^EXP(1000)",
      "1,5,5+,5-5,+PIPI-SQRTT(4)*EXP1-E+B+Q(1)",
      "2\xC3\xA9+\xC7\xC8(1)*SIN(\xFF)+\x80-N",
      std::string("X\0Y+1", 5),
      "1" + Repeat("+1", 200),
      Repeat("(", 300) + "1" + Repeat(")", 300),
      Repeat("-(", 150) + "X" + Repeat(")", 150),
      Repeat("SQRT(", 200) + "2" + Repeat(")", 200),
      Repeat("2^", 260) + "2",
      Repeat("9", 400) + "." + Repeat("9", 400),
  };
  for (const std::string& text : texts) {
    for (std::size_t i = 0; i <= text.size(); ++i) {
      ExpectWellBehaved(text.substr(0, i));
      ExpectWellBehaved(text.substr(i));
    }
  }
}

TEST(EvaluateRobustness, EveryByteAndPairOfBytes) {
  // All 256 single bytes and 65,536 pairs, including NUL, code bytes and bytes that are not valid
  // UTF-8, must end with a known message.
  for (int a = 0; a < 256; ++a) {
    ExpectWellBehaved(std::string(1, static_cast<char>(a)));
    for (int b = 0; b < 256; ++b) {
      const char pair[] = {static_cast<char>(a), static_cast<char>(b)};
      ExpectWellBehaved(std::string(pair, 2));
    }
  }
}

}  // namespace
}  // namespace g2d
