/*
 * Tests the string helpers in platform/pstring.h, all of which take 1-based positions, and pins
 * the stop boxes some of them raise on bad arguments. The boxes are recorded by Fake() from the
 * test support code. ExpectNoBox checks that none was raised. ExpectOneBox checks exactly one box
 * with the given title and text and the MB_OK | MB_ICONSTOP type, then resets the record so each
 * box is matched once. The last test checks that case-insensitive calls return positions and
 * pieces of the caller's own letters.
 */
#include <gtest/gtest.h>

#include "platform/pstring.h"
#include "support/fake_services.h"

using namespace platform;
using testsupport::Fake;

namespace {

const UINT kStopBox = MB_OK | MB_ICONSTOP;

void ExpectNoBox() { EXPECT_TRUE(Fake().messages.empty()) << testing::PrintToString(Fake().messages.size()); }

void ExpectOneBox(const std::wstring& title, const std::wstring& text) {
  // ASSERT stops here on a wrong count, so the indexing below never reads an absent record.
  ASSERT_EQ(Fake().messages.size(), 1u);
  EXPECT_EQ(Fake().messages[0].title, title);
  EXPECT_EQ(Fake().messages[0].text, text);
  EXPECT_EQ(Fake().messages[0].type, kStopBox);
  Fake().Reset();
}

// kBelowZero is raised for a field index under 0. BeyondLast(n) is raised past the last field and
// names the last valid index n, which is 2 for "a,b,c".
const std::wstring kBelowZero = L"Number of position is out of script!\nThe split text number postition can not less than 0";
std::wstring BeyondLast(int n) {
  return L"Number of position is out of script!\nThe maixmum split text number is: " + std::to_wstring(n);
}

}  // namespace

TEST(PString, FindCodesPositionsAndCounts) {
  struct Case { std::wstring text, find; std::int16_t code; std::int32_t start; bool cs; std::int32_t result; };
  // Occurrences are counted at or after start and may overlap. Code 0 returns how many there are
  // (2 for "aa" in "aaa"), -1 the first position, -2 the last, and a positive n the nth. No match,
  // an unknown negative code and an empty or longer find text all give 0.
  const Case cases[] = {
      {L"aaa", L"aa", 0, 1, true, 2},        // overlapping occurrences count
      {L"aaa", L"aa", -2, 1, true, 2},
      {L"aaa", L"aa", -1, 1, true, 1},
      {L"aXa", L"a", 2, 1, true, 3},
      {L"a.b.c", L".", 3, 1, true, 0},       // only two occurrences
      {L"a.b.c", L".", -1, 3, true, 4},      // at or after the start
      {L"a.b.c", L".", 0, 3, true, 1},
      {L"a.b.c", L".", -2, 3, true, 4},      // the last one at or after the start
      {L"a.b.c", L".", -2, 5, true, 0},      // none at or after it
      {L"a.b.c", L".", -5, 1, true, 0},      // an unknown negative code
      {L"ABC", L"b", -1, 1, false, 2},
      {L"ABC", L"b", -1, 1, true, 0},
      {L"abc", L"", -1, 1, true, 0},         // empty find text, no box
      {L"abc", L"abcd", -1, 1, true, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PFind(c.text, c.find, c.code, c.start, c.cs), c.result)
        << testing::PrintToString(c.text) << " " << testing::PrintToString(c.find) << " code " << c.code;
  }
  ExpectNoBox();
}

TEST(PString, FindRejectsStartOutsideTheText) {
  EXPECT_EQ(PFind(L"", L"x", -1, 1, true), 0);  // the beyond-the-text test comes first
  ExpectOneBox(L"PFind - Function Error", L"Start position can not be larger than the text you are searching in.");
  EXPECT_EQ(PFind(L"abc", L"b", -1, 4, true), 0);
  ExpectOneBox(L"PFind - Function Error", L"Start position can not be larger than the text you are searching in.");
  // Start 0 gets its own box, different from the beyond-the-text one.
  EXPECT_EQ(PFind(L"abc", L"b", -1, 0, true), 0);
  ExpectOneBox(L"PFind - Function Error", L"Start position can not be less than integer \u00AB1\u00BB");
}

TEST(PString, ContainsRecordsHits) {
  struct Case { std::wstring find, text; bool cs, result; double hits; std::int32_t first, last; };
  // An empty find text hits at every position of a non-empty text: "abc" gives 3 hits, first 1,
  // last 3. In empty text it hits nothing. Hits may overlap, so "aa" in "aaaa" gives 3.
  const Case cases[] = {
      {L"", L"abc", true, true, 3, 1, 3},
      {L"", L"", true, false, 0, 0, 0},
      {L"aa", L"aaaa", true, true, 3, 1, 3},
      {L"dll", L"C:\\A.DLL and b.dll", false, true, 2, 6, 16},
      {L"dll", L"C:\\A.DLL and b.dll", true, true, 1, 16, 16},
      {L"abcd", L"abc", true, false, 0, 0, 0},
      {L"x", L"abc", true, false, 0, 0, 0},
  };
  for (const auto& c : cases) {
    PContains(L"a", L"a", true);  // earlier hits never leak into the next call
    EXPECT_EQ(PContains(c.find, c.text, c.cs), c.result) << testing::PrintToString(c.text);
    EXPECT_EQ(LastPContainsHits().HitCount, c.hits);
    EXPECT_EQ(LastPContainsHits().FirstHitPos, c.first);
    EXPECT_EQ(LastPContainsHits().LastHitPos, c.last);
  }
  ExpectNoBox();
}

TEST(PString, ReplaceLimitsFirstOccurrenceAndStart) {
  struct Case {
    std::wstring text, find, repl;
    std::int32_t start, limit, first;
    bool cs;
    std::wstring result;
  };
  // Start is 1-based, and occurrences beginning before it are left alone. Limit caps the number of
  // replacements, with 0 meaning no cap. First names the first occurrence to replace, with 0
  // meaning the first one. "a-b-c-d" with first 2 and limit 1 therefore becomes "a-b+c-d".
  const Case cases[] = {
      {L"a\\\\b\\c", L"\\\\", L"\\", 0, 0, 0, true, L"a\\b\\c"},
      {L"xAx", L"a", L"-", 0, 0, 0, false, L"x-x"},
      {L"xAx", L"a", L"-", 0, 0, 0, true, L"xAx"},
      {L"a-b-c-d", L"-", L"+", 0, 2, 0, true, L"a+b+c-d"},
      {L"a-b-c-d", L"-", L"+", 0, 0, 2, true, L"a-b+c+d"},
      {L"a-b-c-d", L"-", L"+", 0, 1, 2, true, L"a-b+c-d"},
      {L"xaby", L"ab", L"Z", 3, 0, 0, true, L"xaby"},        // the occurrence begins inside the prefix
      {L"xabyab", L"ab", L"Z", 2, 0, 0, true, L"xZyZ"},
      {L"ab.ab", L"ab", L"X", 0, 1, 0, true, L"X.ab"},      // beyond the limit: copied whole
      {L"aaaa", L"aa", L"b", 0, 0, 0, true, L"bb"},          // goes on behind each occurrence
      {L"ABab", L"ab", L"", 0, 0, 0, false, L""},
      {L"abc", L"", L"x", 0, 0, 0, true, L"abc"},            // empty find text: unchanged
      {L"", L"a", L"x", 0, 0, 0, true, L""},
      {L"abc", L"c", L"x", 9, 0, 0, true, L"abc"},           // start beyond the text
  };
  for (const auto& c : cases) {
    std::int32_t start = c.start;
    EXPECT_EQ(PReplace(c.text, c.find, c.repl, start, c.limit, c.first, c.cs), c.result)
        << testing::PrintToString(c.text) << " " << testing::PrintToString(c.find);
    EXPECT_EQ(start, c.start == 0 ? 1 : c.start);  // 0 is raised to 1 in the caller's variable
  }
  // PReplaceAll here matches case-insensitively, so both spellings of the variable are expanded.
  EXPECT_EQ(PReplaceAll(L"%WinDir%\\a;%windir%\\b", L"%windir%", L"C:\\windows", false),
            L"C:\\windows\\a;C:\\windows\\b");
  ExpectNoBox();
}

TEST(PString, NSplitFields) {
  struct Case { std::wstring text, delim; std::int64_t index; bool cs; std::wstring result; };
  // Index is 0-based over the fields between delimiters. A delimiter may span several characters
  // and match case-insensitively.
  const Case cases[] = {
      {L"a,b,c", L",", 0, true, L"a"},
      {L"a,b,c", L",", 1, true, L"b"},
      {L"a,b,c", L",", 2, true, L"c"},
      {L"abc", L",", 0, true, L""},    // no delimiter in the text
      {L"abc", L",", 5, true, L""},    // no delimiter: no box either
      {L"a,", L",", 1, true, L""},     // the last field is empty
      {L",a", L",", 0, true, L""},
      {L"one'/@\\'two'/@\\'", L"'/@\\'", 1, true, L"two"},
      {L"xSEPySePz", L"sep", 2, false, L"z"},
      {L"xSEPySePz", L"sep", 1, false, L"y"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PNSplit(c.text, c.delim, c.index, c.cs), c.result) << testing::PrintToString(c.text) << " " << c.index;
  ExpectNoBox();

  // "a,b,c" has fields 0 to 2, so index 3 raises the beyond-last box naming 2.
  EXPECT_EQ(PNSplit(L"a,b,c", L",", 3, true), L"");
  ExpectOneBox(L"PNSplit - Function Error", BeyondLast(2));
  EXPECT_EQ(PNSplit(L"a,b,c", L",", -1, true), L"");
  ExpectOneBox(L"PNSplit - Function Error", kBelowZero);
}

TEST(PString, SplitByDirectionAndPart) {
  struct Case { std::int32_t direction, part, n; std::wstring result; };
  // Direction -1 counts field n from the left and 1 from the right. Part -1 returns the text from
  // the start through field n, 1 from field n to the end, and 0 field n alone. Example: direction
  // 1, part -1, n 1 picks "b", the second field from the right, and returns "a,b".
  const Case cases[] = {
      {-1, -1, 0, L"a"},     {-1, -1, 1, L"a,b"}, {-1, -1, 2, L"a,b,c"},
      {-1, 1, 0, L"a,b,c"},  {-1, 1, 1, L"b,c"},  {-1, 1, 2, L"c"},
      {-1, 0, 0, L"a"},      {-1, 0, 1, L"b"},    {-1, 0, 2, L"c"},
      {1, -1, 0, L"a,b,c"},  {1, -1, 1, L"a,b"},  {1, -1, 2, L"a"},
      {1, 1, 0, L"c"},       {1, 1, 1, L"b,c"},   {1, 1, 2, L"a,b,c"},
      {1, 0, 0, L"c"},       {1, 0, 1, L"b"},     {1, 0, 2, L"a"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PSplit(L"a,b,c", L",", c.n, c.direction, c.part, true), c.result)
        << "direction " << c.direction << " part " << c.part << " n " << c.n;
  }
  EXPECT_EQ(PSplit(L"HKEY_LOCAL_MACHINE\\SOFTWARE\\Key", L"\\", 1, -1, 1, true), L"SOFTWARE\\Key");
  EXPECT_EQ(PSplit(L"xSEPy", L"sep", 1, -1, 1, false), L"y");
  // Case-sensitive "sep" does not occur in "xSEPy", so there is no field to pick and the result is
  // empty.
  EXPECT_EQ(PSplit(L"xSEPy", L"sep", 1, -1, 1, true), L"");
  // Text without the delimiter gives empty for every direction and part, with no box.
  for (std::int32_t direction : {-1, 1})
    for (std::int32_t part : {-1, 0, 1}) EXPECT_EQ(PSplit(L"abc", L",", 0, direction, part, true), L"");
  ExpectNoBox();

  // n 3 raises one box for each of the six direction and part pairs.
  for (std::int32_t direction : {-1, 1}) {
    for (std::int32_t part : {-1, 0, 1}) {
      EXPECT_EQ(PSplit(L"a,b,c", L",", 3, direction, part, true), L"");
      ExpectOneBox(L"PSplit - Function Error", BeyondLast(2));
    }
  }
  EXPECT_EQ(PSplit(L"a,b,c", L",", -1, -1, 1, true), L"");
  ExpectOneBox(L"PSplit - Function Error", kBelowZero);
}

TEST(PString, CutAtNull) {
  // The explicit length 16 keeps the embedded NULs; CutAtNull keeps only what comes before the
  // first one.
  const std::wstring withNul(L"C:\\WINDOWS\0junk\0", 16);
  EXPECT_EQ(CutAtNull(withNul), L"C:\\WINDOWS");
  EXPECT_EQ(CutAtNull(L"C:\\WINDOWS"), L"C:\\WINDOWS");
  EXPECT_EQ(CutAtNull(L""), L"");
  EXPECT_EQ(CutAtNull(std::wstring(3, L'\0')), L"");
}

TEST(PString, CaseFoldingKeepsTheCallersLetters) {
  // Lowercasing is per character, so positions in the working copies match the caller's text.
  EXPECT_EQ(PFind(L"\u0391\u0392\u0393", L"\u03B2", -1, 1, false), 2);
  EXPECT_EQ(PNSplit(L"Start\u00C4Mitte\u00E4Ende", L"\u00E4", 1, false), L"Mitte");
  std::int32_t start = 0;
  // Start is a variable because PReplace takes it by reference. Both spellings match the find
  // text, and each is replaced in the caller's text.
  EXPECT_EQ(PReplace(L"Gr\u00DCN-gr\u00FCn", L"gr\u00FCn", L"x", start, 0, 0, false), L"x-x");
}
