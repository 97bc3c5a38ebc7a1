#pragma once
// Handles that free themselves: GDI objects (fonts, brushes, pens, bitmaps, regions), icons,
// cursors and image lists, a memory DC and a window's DC, an object selected for a scope, and a
// file search. Each frees exactly what it made, on every path.
#include <windows.h>
#include <commctrl.h>

#include <string>
#include <utility>

namespace platform {

// Sole owner of one handle; Free is the function that releases it.
template <class H, auto Free>
class Owned {
 public:
  Owned() = default;
  explicit Owned(H handle) : handle_(handle) {}
  ~Owned() { Reset(); }
  Owned(const Owned&) = delete;
  Owned& operator=(const Owned&) = delete;
  Owned(Owned&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  Owned& operator=(Owned&& other) noexcept {
    if (this != &other) Reset(std::exchange(other.handle_, nullptr));
    return *this;
  }

  H get() const { return handle_; }
  operator H() const { return handle_; }
  explicit operator bool() const { return handle_ != nullptr; }
  // Frees the held handle and holds `handle` instead.
  void Reset(H handle = nullptr) {
    if (handle_ && handle_ != handle) Free(handle_);
    handle_ = handle;
  }
  // Gives the handle up without freeing it.
  H Release() { return std::exchange(handle_, nullptr); }

 private:
  H handle_ = nullptr;
};

namespace detail {
inline void FreeGdi(HGDIOBJ h) { DeleteObject(h); }
inline void FreeIcon(HICON h) { DestroyIcon(h); }
inline void FreeImageList(HIMAGELIST h) { ImageList_Destroy(h); }
inline void FreeDC(HDC h) { DeleteDC(h); }
inline void FreeCursor(HCURSOR h) { DestroyCursor(h); }
}  // namespace detail

using Font = Owned<HFONT, detail::FreeGdi>;
using Brush = Owned<HBRUSH, detail::FreeGdi>;
using Pen = Owned<HPEN, detail::FreeGdi>;
using Bitmap = Owned<HBITMAP, detail::FreeGdi>;
using Region = Owned<HRGN, detail::FreeGdi>;
using Icon = Owned<HICON, detail::FreeIcon>;
using ImageList = Owned<HIMAGELIST, detail::FreeImageList>;
using MemoryDC = Owned<HDC, detail::FreeDC>;  // from CreateCompatibleDC
using Cursor = Owned<HCURSOR, detail::FreeCursor>;  // made, not loaded from a resource

// An object selected into a DC for the scope's life; the previous one comes back at its end.
class SelectScope {
 public:
  SelectScope(HDC dc, HGDIOBJ object) : dc_(dc), previous_(dc && object ? SelectObject(dc, object) : nullptr) {}
  ~SelectScope() {
    if (previous_) SelectObject(dc_, previous_);
  }
  SelectScope(const SelectScope&) = delete;
  SelectScope& operator=(const SelectScope&) = delete;

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

// GetDC to ReleaseDC; the screen's DC for nullptr.
class WindowDC {
 public:
  explicit WindowDC(HWND hwnd = nullptr) : hwnd_(hwnd), dc_(GetDC(hwnd)) {}
  ~WindowDC() {
    if (dc_) ReleaseDC(hwnd_, dc_);
  }
  WindowDC(const WindowDC&) = delete;
  WindowDC& operator=(const WindowDC&) = delete;
  HDC dc() const { return dc_; }
  operator HDC() const { return dc_; }

 private:
  HWND hwnd_;
  HDC dc_;
};

// FindFirstFileW to FindClose.
class FileFind {
 public:
  FileFind(const std::wstring& pattern, WIN32_FIND_DATAW* found) : handle_(FindFirstFileW(pattern.c_str(), found)) {}
  ~FileFind() {
    if (handle_ != INVALID_HANDLE_VALUE) FindClose(handle_);
  }
  FileFind(const FileFind&) = delete;
  FileFind& operator=(const FileFind&) = delete;
  // Whether the first file was found.
  explicit operator bool() const { return handle_ != INVALID_HANDLE_VALUE; }
  bool Next(WIN32_FIND_DATAW* found) const { return FindNextFileW(handle_, found) != FALSE; }

 private:
  HANDLE handle_;
};

}  // namespace platform
