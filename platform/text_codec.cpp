#include "platform/text_codec.h"

#include <windows.h>

namespace platform {

std::string ToAnsi(const std::wstring& text, bool* lossless) {
  if (lossless) *lossless = true;
  if (text.empty()) return {};
  BOOL usedDefault = FALSE;
  const int n = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text.data(), static_cast<int>(text.size()),
                                    nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text.data(), static_cast<int>(text.size()), out.data(), n,
                      nullptr, &usedDefault);
  if (lossless) *lossless = !usedDefault && FromAnsi(out) == text;
  return out;
}

std::wstring FromAnsi(const std::string& bytes) {
  if (bytes.empty()) return {};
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
