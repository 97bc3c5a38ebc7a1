#pragma once
// The caption-texts file: an INI file beside the language file ("English.lng.t") with the row
// captions, the on-screen help and the questions of the tweaks window.
#include <string>
#include <vector>

namespace tweaks {

class CaptionIni {
 public:
  // Names the file every member reads and writes; a missing file is created empty.
  void SetFileName(const std::wstring& path);
  const std::wstring& FileName() const { return file_; }

  // The trimmed text of the key, at most 499 characters; `fallback` when there is none.
  std::wstring GetValue(const std::wstring& section, const std::wstring& key, const std::wstring& fallback = L"") const;
  bool WriteValue(const std::wstring& section, const std::wstring& key, const std::wstring& value) const;
  std::vector<std::wstring> GetAllSections() const;
  std::vector<std::wstring> GetAllKeys(const std::wstring& section) const;
  bool DeleteSection(const std::wstring& section) const;
  bool DeleteKey(const std::wstring& section, const std::wstring& key) const;

 private:
  std::vector<std::wstring> List(const wchar_t* section) const;
  std::wstring file_;
};

// The one caption reader of the program.
CaptionIni& Captions();

// The language file name to use for a stored "Lang" setting: a bare "*.lng" name as it is,
// anything else (empty, a path, another extension) "English.lng".
std::wstring SafeLanguageFile(const std::wstring& stored);
// program folder + "\Lang\" + file name + ".t".
std::wstring CaptionFileFor(const std::wstring& programFolder, const std::wstring& languageFile);

}  // namespace tweaks
