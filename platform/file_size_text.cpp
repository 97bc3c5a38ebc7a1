/*
 * Turns a byte count into a short display text and reads a file's length for it. The unit is
 * chosen by range, and RoundHalfEven does all rounding in integers, so no floating-point error
 * reaches the shown digits.
 */
#include "platform/file_size_text.h"

#include <windows.h>

namespace platform {

// numerator / denominator rounded to the nearest whole number, a half to the even neighbour.
static std::uint64_t RoundHalfEven(std::uint64_t numerator, std::uint64_t denominator) {
  const std::uint64_t q = numerator / denominator;
  const std::uint64_t twiceRest = (numerator % denominator) * 2;
  // Example: 1536 bytes in KB gives q 1 and rest 512, so twice the rest is 1024, a tie with an odd
  // q, giving 2. 2560 bytes ties with q 2 and stays 2.
  if (twiceRest > denominator || (twiceRest == denominator && (q & 1))) return q + 1;
  return q;
}

static std::wstring DecimalSeparator() {
  wchar_t sep[8] = {};
  // The returned count includes the terminating null, so more than 1 means at least one character
  // came back.
  if (GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, sep, 8) > 1) return sep;
  return L".";
}

std::wstring FileSizeText(std::uint64_t bytes) {
  constexpr std::uint64_t kKB = 1024, kMB = 1024 * 1024;
  if (bytes < kKB) return std::to_wstring(bytes) + L" Byte";
  if (bytes < kMB) return std::to_wstring(RoundHalfEven(bytes, kKB)) + L" KB";
  // Hundredths of a megabyte; exact in integers up to sizes no disk holds.
  const std::uint64_t hundredths = bytes <= UINT64_MAX / 100 ? RoundHalfEven(bytes * 100, kMB)
                                                             : RoundHalfEven(bytes, kMB) * 100;
  std::wstring text = std::to_wstring(hundredths / 100);
  const unsigned fraction = static_cast<unsigned>(hundredths % 100);
  if (fraction != 0) {
    text += DecimalSeparator();
    // Example: 3,407,872 bytes gives 325 hundredths, shown as 3, the separator, 2 and 5. 310
    // hundredths shows as 3.1, with the zero dropped.
    text += static_cast<wchar_t>(L'0' + fraction / 10);
    if (fraction % 10 != 0) text += static_cast<wchar_t>(L'0' + fraction % 10);
  }
  return text + L" MB";
}

std::optional<std::wstring> GetFileSizeText(const std::wstring& path) {
  if (path.empty()) return std::nullopt;
  // The wide share mode still lets the file be opened while other processes hold it for writing or
  // deleting.
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  LARGE_INTEGER size{};
  const BOOL ok = GetFileSizeEx(file, &size);
  CloseHandle(file);
  if (!ok) return std::nullopt;
  return FileSizeText(static_cast<std::uint64_t>(size.QuadPart));
}

}  // namespace platform
