#include "Graph2d/core/Evaluator.h"

#include "Graph2d/core/Portable.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace g2d {

const std::array<std::string_view, 14> FunctionNames = {
    "E", "ABS", "SIN", "SQR", "SQRT", "COS", "ARCTAN", "ARCSIN", "ARCCOS", "EXP", "LN", "TAN", "FA", "PI",
};

namespace {

// Codes of the entries of FunctionNames, in table order ("E" and "PI" have none).
constexpr std::array<unsigned char, 14> FunctionCodes = {
    0, CodeAbs, CodeSin, CodeSqr, CodeSqrt, CodeCos, CodeArctan, CodeArcsin, CodeArccos, CodeExp, CodeLn, CodeTan,
    CodeFactorial, 0,
};

constexpr double Pi = 3.141592653589793;
constexpr double HalfPi = 1.5707963267948966;
constexpr double ZeroLimit = 1e-15;  // every "is it zero" test compares with this

constexpr unsigned char KindNumber = '$';
constexpr unsigned char KindBadNumber = '#';
constexpr unsigned char KindEnd = '%';
constexpr unsigned char KindPi = 'P';  // what Tokenize makes of PI

constexpr int OperatorStackRoom = 255;  // entries above the empty state
constexpr int MaxPostfixTokens = PostfixCapacity - 1;  // the last entry always stays the end mark

bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool IsDigitOrPoint(unsigned char c) { return IsDigit(c) || c == '.'; }
bool IsBinaryOperator(unsigned char c) { return c == '+' || c == '-' || c == '*' || c == '/' || c == '^'; }
bool IsFunctionCode(unsigned char c) { return c >= CodeSin && c <= CodeFactorial; }

// Letters that may stand in a name; B I O Q only inside one.
bool IsNameLetter(unsigned char c) {
  switch (c) {
    case 'A': case 'B': case 'C': case 'E': case 'F': case 'I': case 'K': case 'L': case 'N':
    case 'O': case 'P': case 'Q': case 'R': case 'S': case 'T': case 'X': case 'Y': case 'Z':
      return true;
    default:
      return false;
  }
}
bool CanBeginName(unsigned char c) { return IsNameLetter(c) && c != 'B' && c != 'I' && c != 'O' && c != 'Q'; }
bool IsVariable(unsigned char c) {
  switch (c) {
    case 'K': case 'N': case 'R': case 'S': case 'T': case 'X': case 'Y': case 'Z':
      return true;
    default:
      return false;
  }
}

bool IsInCharacterSet(unsigned char c) {
  return IsDigitOrPoint(c) || IsBinaryOperator(c) || c == '(' || c == ')' || IsNameLetter(c);
}

// What a maximal run of name letters stands for.
struct Name {
  enum Kind { Bad, Variable, PiConstant, Function } kind = Bad;
  unsigned char code = 0;  // the variable letter, or the function code
};

Name ClassifyName(std::string_view run) {
  if (run.size() == 1) {
    const auto c = static_cast<unsigned char>(run[0]);
    return IsVariable(c) ? Name{Name::Variable, c} : Name{};
  }
  if (run == "PI") return Name{Name::PiConstant, KindPi};
  // Only the first thirteen entries are function names; "E" is one letter and never matches here.
  for (std::size_t i = 0; i + 1 < FunctionNames.size(); ++i) {
    if (run == FunctionNames[i]) return Name{Name::Function, FunctionCodes[i]};
  }
  return Name{};
}

std::size_t NameRunLength(std::string_view s, std::size_t from) {
  std::size_t end = from;
  while (end < s.size() && IsNameLetter(static_cast<unsigned char>(s[end]))) ++end;
  return end - from;
}

// Operator classes and which pending classes an incoming operator moves to
// the output before it is pushed.  The unary minus binds more loosely than
// * / ^ but more tightly than binary + and -; functions bind tightest.
enum OperatorClass : unsigned { ClassNone = 0, ClassAddSub = 1, ClassMulDiv = 2, ClassPower = 4, ClassUnaryMinus = 8,
                                ClassFunction = 16 };

struct MoveRule {
  OperatorClass incoming;
  unsigned moves;
};
constexpr std::array<MoveRule, 5> MoveRules = {{
    {ClassAddSub, ClassAddSub | ClassMulDiv | ClassPower | ClassUnaryMinus | ClassFunction},
    {ClassMulDiv, ClassMulDiv | ClassPower | ClassFunction},
    {ClassPower, ClassPower | ClassFunction},
    {ClassUnaryMinus, ClassAddSub | ClassMulDiv | ClassPower | ClassFunction},
    {ClassFunction, ClassFunction},
}};

OperatorClass ClassOf(unsigned char kind) {
  if (kind == '+' || kind == '-') return ClassAddSub;
  if (kind == '*' || kind == '/') return ClassMulDiv;
  if (kind == '^') return ClassPower;
  if (kind == CodeUnaryMinus) return ClassUnaryMinus;
  if (IsFunctionCode(kind)) return ClassFunction;
  return ClassNone;  // '(' and anything else stops a move
}

unsigned MovesFor(OperatorClass incoming) {
  for (const MoveRule& rule : MoveRules) {
    if (rule.incoming == incoming) return rule.moves;
  }
  return 0;
}

// The run of digits and points as a 64-bit real, independent of the C locale.
// A run whose value lies below the smallest real is 0; one above the largest
// does not convert.
bool ConvertNumber(std::string_view run, double& value) {
  const char* const first = run.data();
  const char* const last = first + run.size();
  double parsed = 0.0;
  const auto [end, ec] = FromChars(first, last, parsed, std::chars_format::fixed);
  if (end != last) return false;  // a second point, or no digit at all
  if (ec == std::errc::result_out_of_range) {
    const std::string_view whole = run.substr(0, run.find('.'));
    if (whole.find_first_not_of('0') != std::string_view::npos) return false;  // too large
    value = 0.0;  // too small: rounds to zero
    return true;
  }
  if (ec != std::errc{}) return false;
  value = parsed;
  return true;
}

// Nearest integer, halves to the even neighbour, independent of the FPU's
// rounding mode.  Infinities and NaN come back unchanged.
double NearestInteger(double x) {
  if (!std::isfinite(x)) return x;
  const double below = std::floor(x);
  const double fraction = x - below;  // exact
  if (fraction < 0.5) return below;
  if (fraction > 0.5) return below + 1.0;
  return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

bool IsWholeNumber(double x) { return std::isfinite(x) && x == NearestInteger(x); }

}  // namespace

// Tokenize reads, after upper-casing a..z and turning every comma into a point:
//   text     = { "(" | ")" | operator | number | name }, with as many "(" as ")"
//   operator = "+" | "-" | "*" | "/" | "^", never followed by ")" or an operator
//   number   = digits and points, each point between two digits or points
//   name     = maximal run of A B C E F I K L N O P Q R S T X Y Z, not beginning
//              with B I O Q: a variable K N R S T X Y Z, "PI", or a function
//              name followed at once by "("
// and rewrites it: a leading "+" (first or after "(") is dropped, such a "-"
// becomes CodeUnaryMinus, PI becomes "P", a function name becomes its code.
std::string Tokenize(std::string_view text) {
  const std::string bad(evalmsg::BadExpression);
  if (text.empty()) return bad;

  std::string s(text);
  for (char& ch : s) {
    auto c = static_cast<unsigned char>(ch);
    if (c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 'a' + 'A');
    if (c == ',') c = '.';
    if (!IsInCharacterSet(c)) return bad;  // also every byte above 127
    ch = static_cast<char>(c);
  }

  const std::size_t n = s.size();
  auto at = [&s](std::size_t i) { return static_cast<unsigned char>(s[i]); };

  // Structure.
  std::size_t opening = 0;
  std::size_t closing = 0;
  for (std::size_t i = 0; i < n;) {
    const unsigned char c = at(i);
    if (c == '(') {
      ++opening;
      ++i;
    } else if (c == ')') {
      ++closing;
      ++i;
    } else if (IsBinaryOperator(c)) {
      if (i + 1 < n && (at(i + 1) == ')' || IsBinaryOperator(at(i + 1)))) return bad;
      ++i;
    } else if (c == '.') {
      if (i == 0 || i + 1 == n || !IsDigitOrPoint(at(i - 1)) || !IsDigitOrPoint(at(i + 1))) return bad;
      ++i;
    } else if (IsDigit(c)) {
      ++i;
    } else if (CanBeginName(c)) {
      const std::size_t length = NameRunLength(s, i);
      const Name name = ClassifyName(std::string_view(s).substr(i, length));
      if (name.kind == Name::Bad) return bad;
      if (name.kind == Name::Function && (i + length == n || at(i + length) != '(')) return bad;
      i += length;
    } else {
      return bad;  // B I O Q cannot begin a name
    }
  }
  if (opening != closing) return bad;

  // Rewrite.
  std::string out;
  out.reserve(n);
  for (std::size_t i = 0; i < n;) {
    const unsigned char c = at(i);
    const bool leading = i == 0 || at(i - 1) == '(';
    if (c == '+' && leading) {
      ++i;
    } else if (c == '-' && leading) {
      out.push_back(static_cast<char>(CodeUnaryMinus));
      ++i;
    } else if (CanBeginName(c)) {
      const std::size_t length = NameRunLength(s, i);
      out.push_back(static_cast<char>(ClassifyName(std::string_view(s).substr(i, length)).code));
      i += length;
    } else {
      out.push_back(static_cast<char>(c));
      ++i;
    }
  }
  return out;
}

// ReadNumberToken reads one token of a rewritten text:
//   number = maximal run of digits and points -> '$' with its value, or '#'
//   other  = one character, returned as its own kind
NumberToken ReadNumberToken(std::string_view text, int position) {
  NumberToken token;
  if (position < 1 || static_cast<std::size_t>(position) > text.size()) return token;
  const std::size_t from = static_cast<std::size_t>(position) - 1;
  const auto c = static_cast<unsigned char>(text[from]);
  token.found = true;
  if (!IsDigitOrPoint(c)) {
    token.kind = c;
    token.length = 1;
    return token;
  }
  std::size_t end = from;
  while (end < text.size() && IsDigitOrPoint(static_cast<unsigned char>(text[end]))) ++end;
  token.length = static_cast<int>(std::min<std::size_t>(end - from, std::numeric_limits<int>::max()));
  double value = 0.0;
  if (ConvertNumber(text.substr(from, end - from), value)) {
    token.kind = KindNumber;
    token.value = value;
  } else {
    token.kind = KindBadNumber;
  }
  return token;
}

// ToPostfix reads the rewritten text token by token (shunting yard):
//   number, PI, variable -> output
//   "("                  -> push
//   ")"                  -> move to the output down to the matching "(", drop it
//   operator or function -> move the pending operators its MoveRules entry
//                           names, then push it
// At the end every pending operator is moved.  At most 255 tokens fit before
// the end mark and at most 255 operators may be pending.
void ToPostfix(std::string_view text, std::string& error, PostfixSequence& sequence) {
  const std::string rewritten = Tokenize(text);
  if (rewritten == evalmsg::BadExpression || rewritten == evalmsg::BadNumber) {
    error = rewritten;
    return;
  }

  // Positions are ints: a text this long is refused like one with too many tokens.
  if (rewritten.size() >= static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    sequence.fill(EvalToken{KindEnd, 0.0});
    error = evalmsg::MissingOperator;
    return;
  }

  // Entry 0 too: a text without any token ("()", "+") must not leave a stale
  // entry from an earlier conversion in front.
  sequence.fill(EvalToken{KindEnd, 0.0});
  int outputCount = 0;
  std::array<unsigned char, OperatorStackRoom> stack{};
  int depth = 0;

  // The arrays are full: the expression is too long or too deeply nested.
  // The sequence is left empty, so that computing it reports the same.
  auto overflow = [&] {
    sequence.fill(EvalToken{KindEnd, 0.0});
    error = evalmsg::MissingOperator;
  };
  auto emit = [&](EvalToken token) {
    if (outputCount >= MaxPostfixTokens) return false;
    sequence[static_cast<std::size_t>(outputCount++)] = token;
    return true;
  };
  auto push = [&](unsigned char kind) {
    if (depth >= OperatorStackRoom) return false;
    stack[static_cast<std::size_t>(depth++)] = kind;
    return true;
  };
  auto moveTop = [&] {
    return emit(EvalToken{stack[static_cast<std::size_t>(--depth)], 0.0});
  };

  int position = 1;
  for (;;) {
    const NumberToken token = ReadNumberToken(rewritten, position);
    if (!token.found) break;
    const unsigned char kind = token.kind;

    if (kind == KindBadNumber) {
      error = evalmsg::BadNumber;
      return;
    }
    if (kind == KindNumber) {
      if (!emit(EvalToken{KindNumber, token.value})) return overflow();
      position += token.length;
      continue;
    }

    if (IsVariable(kind)) {
      if (!emit(EvalToken{kind, 0.0})) return overflow();
    } else if (kind == KindPi) {
      if (!emit(EvalToken{KindNumber, Pi})) return overflow();
    } else if (kind == '(') {
      if (!push('(')) return overflow();
    } else if (kind == ')') {
      while (depth > 0 && stack[static_cast<std::size_t>(depth - 1)] != '(') {
        if (!moveTop()) return overflow();
      }
      if (depth == 0) {
        error = evalmsg::BadExpression;
        return;
      }
      --depth;  // drop the "("
    } else if (const OperatorClass incoming = ClassOf(kind); incoming != ClassNone) {
      const unsigned moves = MovesFor(incoming);
      while (depth > 0 && (ClassOf(stack[static_cast<std::size_t>(depth - 1)]) & moves) != 0) {
        if (!moveTop()) return overflow();
      }
      if (!push(kind)) return overflow();
    } else {
      error = evalmsg::BadExpression;  // Tokenize lets nothing else through
      return;
    }
    ++position;
  }

  while (depth > 0 && stack[static_cast<std::size_t>(depth - 1)] != '(') {
    if (!moveTop()) return overflow();
  }
  error = depth > 0 ? std::string(evalmsg::BadExpression) : std::string();
}

// EvaluatePostfix computes the sequence on a value stack up to the end mark:
//   number, variable -> push its value
//   binary operator  -> pop b, pop a, push a op b
//   unary minus, function -> replace the top value
// The first error ends the computation.  More than one value left at the end
// mark means an operator is missing; the top value is still returned then.
double EvaluatePostfix(const PostfixSequence& sequence, std::string& error, const EvalVariables& vars) {
  if (error == evalmsg::BadExpression || error == evalmsg::BadNumber) return 0.0;
  error.clear();

  auto fail = [&error](std::string_view message) {
    error = message;
    return 0.0;
  };

  // One value per entry at most, so the stack cannot overflow.
  std::array<double, PostfixCapacity> stack{};
  std::size_t depth = 0;

  for (const EvalToken& token : sequence) {
    const unsigned char kind = token.kind;
    if (kind == KindEnd) break;

    if (kind == KindNumber || IsVariable(kind)) {
      double value = token.value;
      switch (kind) {
        case 'X': value = vars.X; break;
        case 'Y': value = vars.Y; break;
        case 'T': value = vars.T; break;
        case 'R': value = vars.R; break;
        case 'S': value = vars.S; break;
        case 'Z': value = vars.Z; break;
        case 'K': value = vars.K; break;
        case 'N': value = vars.N; break;
        default: break;
      }
      stack[depth++] = value;
      continue;
    }

    if (IsBinaryOperator(kind)) {
      if (depth < 2) return fail(evalmsg::MissingOperator);
      const double b = stack[--depth];
      const double a = stack[depth - 1];
      double result = 0.0;
      switch (kind) {
        case '+': result = a + b; break;
        case '-': result = a - b; break;
        case '*': result = a * b; break;
        case '/':
          if (std::fabs(b) < ZeroLimit) return fail(evalmsg::DivisionByZero);
          result = a / b;
          break;
        default: {  // '^'
          if (std::fabs(a) < ZeroLimit && b < 0) return fail(evalmsg::BadPowerBase);
          if (IsWholeNumber(b)) {
            const double n = NearestInteger(b);
            // Beyond 2^62 every real is an even whole number and std::pow is
            // exact in sign; below that IntPower takes it as an integer.
            result = std::fabs(n) <= 0x1p62 ? IntPower(static_cast<int64_t>(n), a) : std::pow(a, n);
          } else if (a > ZeroLimit) {
            result = std::exp(b * std::log(a));
          } else {
            return fail(evalmsg::BadPowerBase);
          }
          break;
        }
      }
      stack[depth - 1] = result;
      continue;
    }

    if (kind == CodeUnaryMinus || IsFunctionCode(kind)) {
      if (depth < 1) return fail(evalmsg::MissingOperator);
      const double x = stack[depth - 1];
      double result = 0.0;
      switch (kind) {
        case CodeUnaryMinus: result = -x; break;
        case CodeSin: result = std::sin(x); break;
        case CodeCos: result = std::cos(x); break;
        case CodeExp: result = std::exp(x); break;
        case CodeArctan: result = std::atan(x); break;
        case CodeSqr: result = x * x; break;
        case CodeAbs: result = std::fabs(x); break;
        case CodeLn:
          if (x <= ZeroLimit) return fail(evalmsg::BadLogArgument);
          result = std::log(x);
          break;
        case CodeTan: {
          const double c = std::cos(x);
          if (std::fabs(c) <= ZeroLimit) return fail(evalmsg::UndefinedTangent);
          result = std::sin(x) / c;
          break;
        }
        case CodeSqrt:
          if (x < 0) return fail(evalmsg::NegativeRoot);
          result = std::sqrt(x);
          break;
        case CodeArcsin:
          if (std::fabs(x) < 1) {
            result = std::atan(x / std::sqrt(1 - x * x));
          } else if (x == -1) {
            result = -HalfPi;
          } else if (x == 1) {
            result = HalfPi;
          } else {
            return fail(evalmsg::BadArcsin);
          }
          break;
        case CodeArccos:
          if (std::fabs(x) < 1) {
            result = HalfPi - std::atan(x / std::sqrt(1 - x * x));
          } else if (x == -1) {
            result = Pi;
          } else if (x == 1) {
            result = 0.0;
          } else {
            return fail(evalmsg::BadArccos);
          }
          break;
        default: {  // CodeFactorial
          if (!(x >= 0) || !IsWholeNumber(x)) return fail(evalmsg::BadFactorial);
          // Clamped before the conversion: anything above 170 overflows anyway.
          const double f = Factorial(static_cast<int64_t>(std::min(NearestInteger(x), 171.0)));
          if (std::isinf(f)) return fail(evalmsg::BadFactorial);
          result = f;
          break;
        }
      }
      stack[depth - 1] = result;
      continue;
    }

    return fail(evalmsg::MissingOperator);  // '(' or a kind no conversion writes
  }

  if (depth == 0) return fail(evalmsg::MissingOperator);
  if (depth > 1) error = evalmsg::MissingOperator;
  return stack[depth - 1];
}

double Evaluate(std::string_view text, std::string& error, const EvalVariables& vars) {
  PostfixSequence sequence;
  ToPostfix(text, error, sequence);
  if (!error.empty()) {
    error = TranslateKey("g2d::Evaluator", error);
    return 0.0;
  }
  const double value = EvaluatePostfix(sequence, error, vars);
  const double result = error.empty() || error == evalmsg::MissingOperator ? value : 0.0;
  if (!error.empty()) error = TranslateKey("g2d::Evaluator", error);
  return result;
}

double Factorial(int64_t n) {
  if (n < 2) return 1.0;
  if (n > 170) return std::numeric_limits<double>::infinity();  // 171! exceeds the largest real
  double product = 1.0;
  for (int64_t k = 2; k <= n; ++k) product *= static_cast<double>(k);
  return product;
}

double IntPower(int64_t n, double x) {
  // Repeated multiplication, rounding after every product, up to 2^16 factors;
  // beyond that std::pow, so that 2^1E15 does not take ages.  The count as a
  // real may lose its lowest bit, so the sign comes from the integer.
  constexpr uint64_t RepeatLimit = uint64_t{1} << 16;
  const uint64_t count = n < 0 ? uint64_t{0} - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
  double product = 1.0;
  if (count <= RepeatLimit) {
    for (uint64_t i = 0; i < count; ++i) product *= x;
  } else {
    product = std::pow(std::fabs(x), static_cast<double>(count));
    if (std::signbit(x) && (count & 1U) != 0) product = -product;
  }
  return n < 0 ? 1.0 / product : product;
}

}  // namespace g2d
