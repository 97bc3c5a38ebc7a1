/*
 * Wide-string helpers for substring tests, replacement, searching, field splitting and a
 * file-existence check. With the case flag false, each text helper lowers both texts with
 * LowerText and matches on the lowered copies. PFind counts positions from 1 with 0 for none,
 * while PNSplit numbers fields from 0.
 */
#pragma once
// Interim stand-ins for the string library and the path test until they land from their own
// branches; private names so nothing clashes, removed at the merge.
#include <windows.h>
#include <shlwapi.h>

#include <cstdint>
#include <string>

#include "engine/text_case.h"

namespace engine::interim {

// Checks the length first, so compare never runs past the end; an empty f matches at any i up to
// the size.
inline bool At(const std::wstring& t, size_t i, const std::wstring& f) {
  return i + f.size() <= t.size() && t.compare(i, f.size(), f) == 0;
}

inline bool PContains(const std::wstring& find, const std::wstring& text, bool cs) {
  const std::wstring f = cs ? find : LowerText(find), t = cs ? text : LowerText(text);
  if (f.size() > t.size()) return false;
  for (size_t i = 0; i + f.size() <= t.size() && i < t.size(); ++i)
    if (At(t, i, f)) return true;
  return false;
}

inline std::wstring PReplaceAll(const std::wstring& text, const std::wstring& find, const std::wstring& rep, bool cs) {
  if (find.empty()) return text;
  const std::wstring f = cs ? find : LowerText(find), t = cs ? text : LowerText(text);
  std::wstring out;
  for (size_t p = 0; p < t.size(); ++p) {
    // Matches on the lowered copy but copies characters from the original, so unmatched text keeps
    // its case; the -1 offsets the loop's ++p.
    if (At(t, p, f)) { out += rep; p += f.size() - 1; }
    else out += text[p];
  }
  return out;
}

inline std::int32_t PFind(const std::wstring& text, const std::wstring& find, std::int16_t code, std::int32_t start,
                          bool cs) {
  if (start > static_cast<std::int32_t>(text.size()) || start < 1 || find.empty()) return 0;
  const std::wstring f = cs ? find : LowerText(find), t = cs ? text : LowerText(text);
  std::int32_t count = 0, result = 0;
  for (size_t i = start - 1; i < t.size(); ++i)
    if (At(t, i, f)) {
      ++count;
      // For "a\b\c" and "\": code -1 gives 2, -2 gives 4 (the last match), 0 gives 2 (the count),
      // 2 gives 4 and 3 gives 0.
      if (code == -1) return static_cast<std::int32_t>(i + 1);
      if (code == -2) result = static_cast<std::int32_t>(i + 1);
      else if (code == 0) result = count;
      else if (code > 0 && count == code) return static_cast<std::int32_t>(i + 1);
    }
  return code == -2 || code == 0 ? result : 0;
}

inline std::wstring PNSplit(const std::wstring& text, const std::wstring& d, std::int64_t k, bool cs) {
  const std::wstring f = cs ? d : LowerText(d), t = cs ? text : LowerText(text);
  if (k < 0 || f.empty()) return L"";
  std::int64_t counter = 0;
  size_t fieldStart = 0, fieldEnd = std::wstring::npos;
  bool any = false;
  for (size_t j = 0; j < t.size(); ++j) {
    if (!At(t, j, f)) continue;
    // Field 0 is the text before the first delimiter; in "A\B\C" field 1 is "B", field 2 runs to
    // the end as "C" and field 3 is empty.
    if (k == 0 && !any) return text.substr(0, j);
    any = true;
    ++counter;
    if (counter == k) fieldStart = j + f.size();
    if (counter == k + 1) { fieldEnd = j; break; }
  }
  // A text with no delimiter at all yields empty, even for k 0.
  if (!any) return L"";
  if (fieldEnd == std::wstring::npos) return k == counter ? text.substr(fieldStart) : L"";
  return text.substr(fieldStart, fieldEnd - fieldStart);
}

inline bool CheckPathExist(const std::wstring& path) {
  return !path.empty() && PathFileExistsW(path.c_str()) != FALSE;
}

}  // namespace engine::interim
