#pragma once
// The numbered language table that every visible text comes from, filled from Lang\*.lng.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Every language file carries this line whole as entry 0.
extern const wchar_t* const kLanguageBanner;

inline constexpr int kCleanerLanguageBound = 1900;
inline constexpr int kLauncherLanguageBound = 2600;
inline constexpr int kTweakLanguageBound = 1800;

class LanguageTable {
 public:
  explicit LanguageTable(int bound = kCleanerLanguageBound);
  int Bound() const { return bound_; }
  // Entry n; the empty text outside 0..bound.
  const std::wstring& operator[](int n) const;
  void Set(int n, std::wstring text);
  // Changes the upper index; entries below both bounds are kept.
  void SetBound(int bound);
  // 0: loaded and valid; 1: failed. Never empties the table: a later load overlays an earlier one.
  short Load(const std::wstring& path);

 private:
  int bound_;
  std::vector<std::wstring> texts_;
};

// The process's table. Each program sets its bound once at start-up (the cleaner's by default);
// LoadLanguageFile and Lang work on it.
LanguageTable& LanguageTexts();
void InitLanguageTable(int bound);
short LoadLanguageFile(const std::wstring& path);
// A plain file name ending in ".lng" (any case), safe to join to the Lang folder: no folder,
// drive, stream, wildcard or ".." part, no leading dot or blank, no control character, at most
// 200 characters.
bool IsBareLanguageFileName(const std::wstring& name);
// Shorthand for LanguageTexts()[n].
const std::wstring& Lang(int n);

// The text with each placeholder %1 .. %9 replaced by that argument, in one pass (an argument's own
// "%2" stays as it is); a placeholder without an argument stays too. Texts that hold an underscore,
// which a language file would turn into a line break, come in this way.
std::wstring FillPlaceholders(const std::wstring& text, std::initializer_list<std::wstring_view> args);

}  // namespace platform
