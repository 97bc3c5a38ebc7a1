/*
 * Lower-cases text with CharLowerBuffW and trims spaces at both ends.
 */
#include "platform/text_case.h"

#include <windows.h>

namespace platform {

std::wstring LowerText(std::wstring text) {
  // The length is passed explicitly, so embedded NULs do not stop the folding.
  if (!text.empty()) CharLowerBuffW(text.data(), static_cast<DWORD>(text.size()));
  return text;
}

std::wstring TrimBlanks(const std::wstring& text) {
  const auto first = text.find_first_not_of(L' ');
  if (first == std::wstring::npos) return {};
  const auto last = text.find_last_not_of(L' ');
  return text.substr(first, last - first + 1);
}

}  // namespace platform
