// UTF-8 as the file readers check it, and Windows-1252 turned into UTF-8.
#include <gtest/gtest.h>

#include <string>

#include "Graph2d/core/TextEncoding.h"

namespace {

TEST(TextEncoding, Utf8SequencesAreTakenOnlyWhenWellFormed) {
  struct Case {
    const char* text;
    size_t length;
    char32_t code;
  };
  // Each accepted sequence must decode to its code point and encode back to the same bytes.
  // Overlong forms, surrogates, values past U+10FFFF, truncated sequences, a lone continuation
  // byte and a lead byte followed by ASCII all give length 0.
  for (const Case& c : {Case{"A", 1, U'A'}, Case{"\xc3\xa9", 2, U'é'}, Case{"\xe2\x82\xac", 3, U'€'},
                        Case{"\xf0\x9f\x8c\xbf", 4, U'\U0001F33F'},
                        Case{"\xc0\xaf", 0, 0},          // overlong '/'
                        Case{"\xe0\x80\xaf", 0, 0},      // overlong in three bytes
                        Case{"\xed\xa0\x80", 0, 0},      // a surrogate
                        Case{"\xf4\x90\x80\x80", 0, 0},  // past U+10FFFF
                        Case{"\xe2\x82", 0, 0},          // cut short
                        Case{"\x80", 0, 0}, Case{"\xc3(", 0, 0}}) {
    char32_t code = 0;
    EXPECT_EQ(g2d::Utf8SequenceAt(c.text, 0, &code), c.length) << c.text;
    if (c.length > 0) {
      EXPECT_EQ(code, c.code) << c.text;
      std::string back;
      g2d::AppendUtf8(back, code);
      EXPECT_EQ(back, c.text);
    }
  }
  // An index equal to the length reads nothing and gives 0.
  EXPECT_EQ(g2d::Utf8SequenceAt("ab", 2), 0u);  // past the end
}

TEST(TextEncoding, Windows1252BecomesUtf8AndUtf8StaysAsItIs) {
  // 0x80, 0x8A and 0x9E become €, Š and ž. 0x81 has no character in Windows-1252 and comes out as
  // U+0081.
  EXPECT_EQ(g2d::FromWindows1252("kaprad\xed \x80 \x8a\x9e \x81"), "kapradí € Šž \xc2\x81");
  EXPECT_EQ(g2d::Utf8OrWindows1252("kaprad\xc3\xad"), "kapradí");
  // A lone 0xED is not valid UTF-8, so the whole text is read as Windows-1252.
  EXPECT_EQ(g2d::Utf8OrWindows1252("kaprad\xed"), "kapradí");
  EXPECT_EQ(g2d::Utf8OrWindows1252(""), "");
  // Even bytes with no Windows-1252 character must come out as valid UTF-8.
  EXPECT_TRUE(g2d::IsUtf8(g2d::FromWindows1252(std::string("\x80\x81\x8d\x8f\x90\x9d\xff", 7))));
}

}  // namespace
