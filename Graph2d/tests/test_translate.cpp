// The texts' lookup without Qt: arguments into %1..%9, the source standing
// until a language is chosen, plural counts, and the evaluator's messages,
// which stay keys inside and come out translated.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Graph2d/core/Evaluator.h"
#include "Graph2d/core/Translate.h"

namespace g2d {
namespace {

TEST(FormatText, PutsArgumentsInTheirPlaces) {
  struct Case {
    const char* text;
    std::initializer_list<std::string_view> args;
    const char* expected;
  } const cases[] = {
      {"%1: %2", {"file.ifs", "bad"}, "file.ifs: bad"},
      {"%2 before %1", {"a", "b"}, "b before a"},                      // a translation may reorder
      {"%1 and %1", {"x"}, "x and x"},
      {"%3 left alone", {"a"}, "%3 left alone"},                       // no such argument
      {"100 %, %1", {"2 s"}, "100 %, 2 s"},                            // a lone % stays
      {"%1", {"%2"}, "%2"},                                            // an argument is not read again
      {"ends with %", {}, "ends with %"},
      {"%9%1", {"1", "2", "3", "4", "5", "6", "7", "8", "9"}, "91"},
      {"„%1“", {"ž"}, "„ž“"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatText(c.text, c.args), c.expected) << c.text;
}

bool Pretend(const char* context, const char* source, const char* comment, int n, std::string& translation) {
  if (std::strcmp(context, "g2d::Evaluator") == 0 && std::strcmp(source, "Dělení nulou") == 0) {
    translation = "Division by zero";
    return true;
  }
  if (std::strcmp(source, "%n discs") == 0) {
    translation = n == 1 ? "%n disc" : "%n discs";
    return true;
  }
  if (comment != nullptr && std::strcmp(comment, "second") == 0) {
    translation = "the second meaning";
    return true;
  }
  return false;
}

class TranslateTest : public ::testing::Test {
 protected:
  void TearDown() override { SetTranslateFunction(nullptr); }
};

TEST_F(TranslateTest, SourceStandsUntilALanguageIsChosen) {
  EXPECT_EQ(Translate("g2d::Evaluator", "Dělení nulou"), "Dělení nulou");
  EXPECT_EQ(Translate("ctx", "%n discs", nullptr, 3), "3 discs");
  SetTranslateFunction(&Pretend);
  EXPECT_EQ(Translate("g2d::Evaluator", "Dělení nulou"), "Division by zero");
  EXPECT_EQ(Translate("other", "Dělení nulou"), "Dělení nulou");  // context matters; not found: the source
  EXPECT_EQ(Translate("ctx", "%n discs", nullptr, 1), "1 disc");
  EXPECT_EQ(Translate("ctx", "%n discs", nullptr, 12), "12 discs");
  EXPECT_EQ(Translate("ctx", "same", "second"), "the second meaning");
  EXPECT_EQ(Translate("ctx", "same"), "same");
}

TEST_F(TranslateTest, EvaluatorComparesKeysAndGivesTranslatedMessages) {
  std::string error;
  EXPECT_EQ(Evaluate("1/0", error), 0.0);
  EXPECT_EQ(error, evalmsg::DivisionByZero);
  SetTranslateFunction(&Pretend);
  EXPECT_EQ(Evaluate("1/0", error), 0.0);
  EXPECT_EQ(error, "Division by zero");
  // A missing operator still gives the value, whatever the language.
  EXPECT_EQ(Evaluate("2(3)", error), 3.0);
  EXPECT_EQ(error, evalmsg::MissingOperator);  // untranslated by Pretend: the key itself
}

}  // namespace
}  // namespace g2d
