/*
 * Tests platform::LanguageTable, which loads numbered text entries from .lng files whose text is
 * ANSI, and the process-wide table behind Lang, LoadLanguageFile and InitLanguageTable. Each test
 * writes fixture files into its own temporary folder, loads them and reads entries back by key. A
 * load returns 0 on success and 1 on failure, and a failed load keeps whatever the table held
 * before. Entry 0 must end up holding the fixed banner, taken from the file or from an earlier
 * load. Keys above the table's bound are refused. Further tests cover which names count as a bare
 * .lng file name and how FillPlaceholders fills %1 and %2.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "platform/language.h"
#include "platform/program_folder.h"
#include "platform/text_codec.h"

using platform::kLanguageBanner;
using platform::LanguageTable;

namespace {

// A folder of fixture files under the temp folder, removed at the end of the test.
class FixtureFolder {
 public:
  // MAX_PATH + 1 matches the buffer size GetTempPathW is told about; the process id and the name
  // keep fixture folders apart.
  explicit FixtureFolder(const std::wstring& name = L"lng") {
    wchar_t temp[MAX_PATH + 1];
    GetTempPathW(MAX_PATH + 1, temp);
    dir_ = std::wstring(temp) + L"suite-lang-" + std::to_wstring(GetCurrentProcessId()) + L"-" + name;
    CreateDirectoryW(dir_.c_str(), nullptr);
  }
  // Each file's attributes are reset to normal first because DeleteFileW refuses read-only files.
  // Then "sub", the only subfolder a test makes, is removed before its parent, which must be empty
  // to go.
  ~FixtureFolder() {
    WIN32_FIND_DATAW fd;
    HANDLE h = FindFirstFileW((dir_ + L"\\*").c_str(), &fd);
    if (h != INVALID_HANDLE_VALUE) {
      do {
        const std::wstring f = dir_ + L"\\" + fd.cFileName;
        SetFileAttributesW(f.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(f.c_str());
      } while (FindNextFileW(h, &fd));
      FindClose(h);
    }
    RemoveDirectoryW((dir_ + L"\\sub").c_str());
    RemoveDirectoryW(dir_.c_str());
  }
  // Writes the bytes as they stand and returns the file's path.
  std::wstring Write(const std::wstring& name, const std::string& bytes) const {
    // CREATE_ALWAYS truncates, so rewriting a name such as entry.lng in a loop replaces the
    // earlier fixture. A failed create is reported, but the path is still returned.
    const std::wstring path = dir_ + L"\\" + name;
    HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    EXPECT_NE(h, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(h);
    return path;
  }
  const std::wstring& Dir() const { return dir_; }

 private:
  std::wstring dir_;
};

// Builds key 0, three spaces, the ANSI form of kLanguageBanner and CRLF. Most fixtures start with
// it because a table with no banner fails to load, as the "no banner" case shows.
std::string Banner() { return "0   " + platform::ToAnsi(platform::kLanguageBanner) + "\r\n"; }

}  // namespace

// Entry 5, set before the load and absent from the file, survives it.
TEST(Language, BannerAloneLoadsAndChangesOnlyEntryZero) {
  FixtureFolder dir;
  platform::LanguageTable t;
  t.Set(5, L"kept");
  EXPECT_EQ(t.Load(dir.Write(L"banner.lng", Banner())), 0);
  EXPECT_EQ(t[0], platform::kLanguageBanner);
  EXPECT_EQ(t[5], L"kept");
}

TEST(Language, EntryLines) {
  FixtureFolder dir;
  struct Case { const char* line; int key; std::wstring text; };
  // The key is the leading digits, with an optional '+', and the text is what follows after the
  // spaces. Each underscore becomes CR, as "12  Open_File" gives "Open\rFile". Only spaces are
  // stripped, so tabs stay.
  const Case cases[] = {
      {"1024Fonts", 1024, L"Fonts"},
      {"12  Open_File", 12, L"Open\rFile"},
      {"7", 7, L""},                                // a key and no text
      {"8   trailing_  ", 8, L"trailing\r"},        // only spaces are stripped
      {"  30   spaced out  ", 30, L"spaced out"},   // the line is stripped before the key is read
      {"31  \ttab\t", 31, L"\ttab\t"},
      {"32  a\nb", 32, L"a\nb"},                    // a lone LF stays in its line
      {"+33 plus", 33, L"plus"},
      {"1900last", 1900, L"last"},
  };
  // A fresh table for each row, so one row's entries cannot satisfy another row's check.
  for (const auto& c : cases) {
    platform::LanguageTable t;
    EXPECT_EQ(t.Load(dir.Write(L"entry.lng", Banner() + c.line + "\r\n")), 0) << c.line;
    EXPECT_EQ(t[c.key], c.text) << c.line;
  }
}

TEST(Language, SkippedLinesAndLineEnds) {
  FixtureFolder dir;
  // Lines holding only tabs, spaces or a lone LF are skipped, and so are lines starting with ';'
  // after blanks. CR alone or CRLF ends a line, and the last line needs no line end.
  const std::string body = Banner() +
                           "  ; 5   a comment after blanks\r\n"
                           ";5   comment\r\n"
                           "\t\r\n"
                           "\n\r\n"
                           "   \r\n"
                           "\r\n"
                           "5   first\r"        // CR alone ends a line too
                           "6   six\r\n"
                           "5   second\r\n"     // the later line wins
                           "9   no line end";
  platform::LanguageTable t;
  EXPECT_EQ(t.Load(dir.Write(L"skip.lng", body)), 0);
  // Key 5 appears twice, and the later line overwrites the earlier one.
  EXPECT_EQ(t[5], L"second");
  EXPECT_EQ(t[6], L"six");
  EXPECT_EQ(t[9], L"no line end");
}

TEST(Language, BadLinesFailButKeepWhatWasStored) {
  FixtureFolder dir;
  struct Case { const char* what; std::string body; int key; std::wstring text; };
  // Every body makes Load return 1, yet parsing goes on past the bad line, so entries after it
  // still load.
  const Case cases[] = {
      // Letters as the key: the text goes to the key of the line before.
      {"letters", Banner() + "40  forty\r\nabcdreplaced\r\n41  next\r\n", 40, L"replaced"},
      {"letters before any key", "xxxxtext\r\n" + Banner(), 0, platform::kLanguageBanner},
      {"key beyond the bound", Banner() + "1901beyond\r\n42  kept\r\n", 42, L"kept"},
      {"negative key", Banner() + "-5  minus\r\n43  kept\r\n", 43, L"kept"},
      {"key with a tab", Banner() + "4\t  tab\r\n44  kept\r\n", 44, L"kept"},
      {"over-long line", Banner() + "45  " + std::string(32764, 'x') + "\r\n46  kept\r\n", 46, L"kept"},
      {"truncated banner", "0   OLVAREN File LANGUAGE ENGINE VER\r\n47  kept\r\n", 47, L"kept"},
      {"no banner", "48  kept\r\n", 48, L"kept"},
      {"lower-case banner", "0   " + platform::ToAnsi(kLanguageBanner).replace(0, 7, "olvaren") + "\r\n49  kept\r\n",
       49, L"kept"},
  };
  for (const auto& c : cases) {
    platform::LanguageTable t;
    t.Set(100, L"untouched");
    EXPECT_EQ(t.Load(dir.Write(L"bad.lng", c.body)), 1) << c.what;
    EXPECT_EQ(t[c.key], c.text) << c.what;
    // Entry 100 was set before each failing load and is never cleared by it.
    EXPECT_EQ(t[100], L"untouched") << c.what;
    // 1901 is above the default bound, so it reads back empty whatever a row wrote.
    EXPECT_EQ(t[1901], L"");
  }
  // The longest line allowed still loads.
  platform::LanguageTable t;
  // 32763 characters of text plus the four-character key prefix make a 32767-character line, the
  // longest that loads; one more character is the over-long row above, which fails.
  EXPECT_EQ(t.Load(dir.Write(L"long.lng", Banner() + "45  " + std::string(32763, 'x') + "\r\n")), 0);
  EXPECT_EQ(t[45].size(), 32763u);
}

TEST(Language, BoundDependsOnTheProgram) {
  FixtureFolder dir;
  // kCleanerLanguageBound is 1900, as checked further down, so the cleaner table refuses key 1901
  // and its load fails. The launcher table takes both 1901 and 2600.
  const std::wstring path = dir.Write(L"bound.lng", Banner() + "1901launcher\r\n2600top\r\n");
  platform::LanguageTable cleaner(platform::kCleanerLanguageBound), launcher(platform::kLauncherLanguageBound);
  EXPECT_EQ(cleaner.Load(path), 1);
  EXPECT_EQ(cleaner[1901], L"");
  EXPECT_EQ(launcher.Load(path), 0);
  EXPECT_EQ(launcher[1901], L"launcher");
  EXPECT_EQ(launcher[2600], L"top");
}

TEST(Language, MissingFilesLeaveTheTableAlone) {
  FixtureFolder dir;
  const std::wstring hidden = dir.Write(L"hidden.lng", Banner());
  SetFileAttributesW(hidden.c_str(), FILE_ATTRIBUTE_HIDDEN);
  CreateDirectoryW((dir.Dir() + L"\\sub").c_str(), nullptr);
  // Empty path, missing file, folder and hidden file all fail. The hidden file holds a valid
  // banner, so only its attribute makes it fail.
  const std::wstring paths[] = {L"", dir.Dir() + L"\\missing.lng", dir.Dir() + L"\\sub", hidden};
  for (const auto& p : paths) {
    platform::LanguageTable t;
    t.Set(0, L"before");
    EXPECT_EQ(t.Load(p), 1) << testing::PrintToString(p);
    EXPECT_EQ(t[0], L"before");
  }
}

TEST(Language, LaterLoadOverlaysEarlierOne) {
  FixtureFolder dir;
  platform::LanguageTable t;
  const std::wstring noBanner = dir.Write(L"nobanner.lng", "10  second\r\n");
  EXPECT_EQ(t.Load(noBanner), 1);  // first load of the table: no banner yet
  EXPECT_EQ(t.Load(dir.Write(L"first.lng", Banner() + "10  first\r\n11  eleven\r\n")), 0);
  // The same file now loads because entry 0 already holds the banner from the load before. Its
  // entry 10 replaces "first", and 11 stays.
  EXPECT_EQ(t.Load(noBanner), 0);  // entry 0 still holds the banner
  EXPECT_EQ(t[10], L"second");
  EXPECT_EQ(t[11], L"eleven");
}

TEST(Language, AnsiTextAndUnicodePath) {
  // Non-ANSI folder and file names check that such a path still loads, while the entry's high
  // bytes must come back as FromAnsi converts them.
  FixtureFolder dir(L"\u0393\u03BB\u03CE\u03C3\u03C3\u03B1-\u8BED\u8A00");
  platform::LanguageTable t;
  EXPECT_EQ(t.Load(dir.Write(L"\u0394\u03BF\u03BA\u03B9\u03BC\u03AE.lng", Banner() + "50  Gr\xFC\xDF" "e\r\n")), 0);
  EXPECT_EQ(t[50], platform::FromAnsi("Gr\xFC\xDF" "e"));
}

TEST(Language, ProcessTableAndShippedFiles) {
  // Sets the bound of the process-wide table; the two shipped files are then loaded into it in
  // turn.
  platform::InitLanguageTable(platform::kCleanerLanguageBound);
  EXPECT_EQ(platform::LanguageTexts().Bound(), 1900);
  for (const wchar_t* file : {L"German.lng", L"English.lng"}) {
    EXPECT_EQ(platform::LoadLanguageFile(platform::ProgramFolder() + L"\\Lang\\" + file), 0) << file;
    EXPECT_EQ(platform::Lang(0), platform::kLanguageBanner);
    for (int n : {22, 137, 143, 189, 196, 197, 198}) EXPECT_FALSE(platform::Lang(n).empty()) << file << " " << n;
  }
  // English.lng was loaded last, so these are its texts. Keys -1 and 1901 lie outside the bound
  // and read back empty.
  EXPECT_EQ(platform::Lang(196), L"High");
  EXPECT_EQ(platform::Lang(198), L"Low");
  EXPECT_EQ(platform::Lang(-1), L"");
  EXPECT_EQ(platform::Lang(1901), L"");
  EXPECT_EQ(platform::LoadLanguageFile(platform::ProgramFolder() + L"\\Lang\\German.lng"), 0);
  EXPECT_EQ(platform::Lang(189), platform::FromAnsi("\xDC" "berpr\xFC" "fung l\xE4" "uft"));
  // A larger bound keeps the loaded entries.
  platform::InitLanguageTable(platform::kLauncherLanguageBound);
  EXPECT_EQ(platform::Lang(196), L"Hoch");
  platform::InitLanguageTable(platform::kCleanerLanguageBound);
}

TEST(Language, OnlyABareLngFileNameIsSafe) {
  // A safe name has a non-empty stem and ends in .lng in any case. It holds no separator of either
  // kind, no "..", no drive colon, no leading space and no control character. 196 letters plus
  // ".lng", 200 characters in all, is the longest accepted.
  const struct {
    std::wstring name;
    bool safe;
  } cases[] = {
      {L"German.lng", true},         {L"My Language.LNG", true},       {L".lng", false},
      {L"German.txt", false},        {L"..\\x.lng", false},            {L"a..b.lng", false},
      {L"C:x.lng", false},           {L"sub/x.lng", false},            {L" x.lng", false},
      {L"x\x01.lng", false},         {std::wstring(196, L'a') + L".lng", true},
      {std::wstring(197, L'a') + L".lng", false},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::IsBareLanguageFileName(c.name), c.safe) << testing::PrintToString(c.name);
}

TEST(Language, PlaceholdersAreFilledOnceAndInPlace) {
  const struct {
    std::wstring text;
    std::wstring want;
  } cases[] = {
      {L"delete %1 under %2", L"delete V_1 under HKEY_CURRENT_USER\\A_B"},
      {L"%2 then %1 then %2", L"HKEY_CURRENT_USER\\A_B then V_1 then HKEY_CURRENT_USER\\A_B"},
      {L"%3 and %0 stay, as does 100% and a last %", L"%3 and %0 stay, as does 100% and a last %"},
      {L"", L""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(platform::FillPlaceholders(c.text, {L"V_1", L"HKEY_CURRENT_USER\\A_B"}), c.want) << testing::PrintToString(c.text);
  // An argument's own placeholder is not filled again.
  EXPECT_EQ(platform::FillPlaceholders(L"%1|%2", {L"%2", L"x"}), L"%2|x");
}
