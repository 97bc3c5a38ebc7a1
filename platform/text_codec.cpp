/*
 * Converts between wide text and the ANSI code page. Pure ASCII text takes a plain character copy;
 * other text goes through WideCharToMultiByte and MultiByteToWideChar. ToAnsi reports loss through
 * the default-character flag and a round trip through FromAnsi, and FitsAnsi is that check alone.
 */
#include "platform/text_codec.h"

#include <windows.h>

#include <type_traits>

namespace platform {

namespace {

// Every ANSI code page keeps the ASCII characters as they are, so text made of them alone needs
// no conversion call: a large backup file is mostly such text.
template <typename Char>
bool IsAscii(const std::basic_string<Char>& text) {
  // The OR of all code units stays below 0x80 only when every unit does.
  unsigned bits = 0;
  for (const Char c : text) bits |= static_cast<unsigned>(static_cast<std::make_unsigned_t<Char>>(c));
  return bits < 0x80;
}

}  // namespace

std::string ToAnsi(const std::wstring& text, bool* lossless) {
  if (lossless) *lossless = true;
  if (text.empty()) return {};
  if (IsAscii(text)) {
    std::string out(text.size(), '\0');
    for (size_t i = 0; i < text.size(); ++i) out[i] = static_cast<char>(text[i]);
    return out;
  }
  BOOL usedDefault = FALSE;
  // The first call sizes the output and the second fills it. WC_NO_BEST_FIT_CHARS turns an
  // unmappable character into the default one instead of a look-alike, so usedDefault reports it.
  const int n = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text.data(), static_cast<int>(text.size()),
                                    nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text.data(), static_cast<int>(text.size()), out.data(), n,
                      nullptr, &usedDefault);
  // Lossless also requires that converting back gives exactly the input.
  if (lossless) *lossless = !usedDefault && FromAnsi(out) == text;
  return out;
}

std::wstring FromAnsi(const std::string& bytes) {
  if (bytes.empty()) return {};
  // For ASCII bytes, widening each byte is exact, so no conversion call is needed.
  if (IsAscii(bytes)) return std::wstring(bytes.begin(), bytes.end());
  const int n = MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
  std::wstring out(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()), out.data(), n);
  return out;
}

bool FitsAnsi(const std::wstring& text) {
  bool lossless = true;
  ToAnsi(text, &lossless);
  return lossless;
}

}  // namespace platform
