/*
 * Implements an animated picture control as one window procedure registered under two class names;
 * in GifProc the early class differs only in ignoring system colour and setting changes. Each
 * window keeps a heap GifState in its extra bytes, made at WM_NCCREATE and freed at WM_NCDESTROY.
 * The wrapper classes hold only the handle and reach that state through State. Each command goes
 * through Act, which changes the model, brings the frame timer in line and repaints. Reads go
 * through Read with a fallback, and loads resize the control to the picture.
 */
#include "wizard/ani_gif.h"

#include <new>

namespace wizard {
namespace {

// The only timer id the control sets; WM_TIMER with any other id is ignored.
constexpr UINT_PTR kFrameTimer = 1;

struct GifState {
  AniGifModel model;
  // Decided once at WM_NCCREATE from the class name, compared without regard to case.
  bool early = false;
  // What was last asked of the system timer, so SyncTimer calls SetTimer only when the model's
  // running state or interval has changed.
  bool timerRunning = false;
  int timerInterval = 0;
};

LRESULT CALLBACK GifProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);

GifState* State(HWND hwnd) {
  // The window procedure is checked before the extra bytes are read, so a handle of any other
  // class yields nullptr.
  if (!hwnd || reinterpret_cast<WNDPROC>(GetWindowLongPtrW(hwnd, GWLP_WNDPROC)) != GifProc) return nullptr;
  return reinterpret_cast<GifState*>(GetWindowLongPtrW(hwnd, 0));
}

// Makes the window timer follow the model: running or not, at the model's interval.
void SyncTimer(HWND hwnd, GifState& s) {
  if (s.model.TimerStatus()) {
    const int interval = s.model.TimerInterval();
    if (!s.timerRunning || interval != s.timerInterval) {
      // SetTimer on an id that already runs replaces its interval, e.g. 100 ms then 50 ms resets
      // the same timer; if SetTimer fails, timerRunning stays false and the next sync tries again.
      s.timerRunning = SetTimer(hwnd, kFrameTimer, static_cast<UINT>(interval), nullptr) != 0;
      s.timerInterval = interval;
    }
  } else if (s.timerRunning) {
    KillTimer(hwnd, kFrameTimer);
    s.timerRunning = false;
  }
}

void Paint(HWND hwnd, const GifState& s, HDC target) {
  RECT rc{0, 0, 0, 0};
  GetClientRect(hwnd, &rc);
  // A zero-size client area has nothing to paint and would need a zero-size bitmap.
  if (rc.right <= 0 || rc.bottom <= 0) return;
  const GifCanvas& canvas = s.model.Canvas();
  HDC mem = CreateCompatibleDC(target);
  HBITMAP bmp = mem ? CreateCompatibleBitmap(target, rc.right, rc.bottom) : nullptr;
  HDC dc = bmp ? mem : target;  // without memory for a buffer, straight onto the window
  HGDIOBJ old = bmp ? SelectObject(mem, bmp) : nullptr;
  HBRUSH back = CreateSolidBrush(canvas.BackColor());
  if (back) {
    FillRect(dc, &rc, back);
    DeleteObject(back);
  }
  if (canvas.Width() > 0 && canvas.Height() > 0) {
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
    bi.bmiHeader.biWidth = canvas.Width();
    bi.bmiHeader.biHeight = -canvas.Height();  // top row first
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    // The canvas is drawn at its own size at the top-left corner; the rest of the client area
    // keeps the background fill.
    SetDIBitsToDevice(dc, 0, 0, canvas.Width(), canvas.Height(), 0, 0, 0, canvas.Height(), canvas.Pixels().data(),
                      &bi, DIB_RGB_COLORS);
  }
  if (bmp) {
    // The frame reaches the window in one copy, so the fill and the picture never show separately.
    BitBlt(target, 0, 0, rc.right, rc.bottom, mem, 0, 0, SRCCOPY);
    SelectObject(mem, old);
    DeleteObject(bmp);
  }
  if (mem) DeleteDC(mem);
}

void NotifyMouseUp(HWND hwnd, short button, WPARAM keys, LPARAM lp) {
  HWND parent = GetParent(hwnd);
  if (!parent) return;
  NMANIGIFMOUSE nm{};
  nm.hdr.hwndFrom = hwnd;
  nm.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(hwnd));
  nm.hdr.code = AGN_MOUSEUP;
  nm.Button = button;
  // Shift is a bit set: 1 Shift and 2 Ctrl from the message's key flags, 4 Alt from the keyboard
  // state because mouse messages carry no Alt flag; Ctrl+Alt gives 6.
  nm.Shift = static_cast<short>(((keys & MK_SHIFT) ? 1 : 0) | ((keys & MK_CONTROL) ? 2 : 0) |
                                ((GetKeyState(VK_MENU) < 0) ? 4 : 0));
  // Coordinates are signed 16-bit client values; going through short keeps points left of or above
  // the control negative.
  nm.x = static_cast<float>(static_cast<short>(LOWORD(lp)));
  nm.y = static_cast<float>(static_cast<short>(HIWORD(lp)));
  SendMessageW(parent, WM_NOTIFY, nm.hdr.idFrom, reinterpret_cast<LPARAM>(&nm));
}

LRESULT CALLBACK GifProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  GifState* s = State(hwnd);
  switch (msg) {
    case WM_NCCREATE: {
      auto* fresh = new (std::nothrow) GifState;
      // Returning FALSE from WM_NCCREATE makes CreateWindowEx fail, so no window of these classes
      // runs without a GifState.
      if (!fresh) return FALSE;
      wchar_t cls[32] = {};
      GetClassNameW(hwnd, cls, 32);
      fresh->early = lstrcmpiW(cls, kAniGifEarlyClass) == 0;
      SetWindowLongPtrW(hwnd, 0, reinterpret_cast<LONG_PTR>(fresh));
      break;
    }
    case WM_NCDESTROY:
      // The slot is zeroed after the delete so that State returns nullptr for any message that
      // still arrives.
      delete s;
      SetWindowLongPtrW(hwnd, 0, 0);
      break;
    case WM_DESTROY:
      KillTimer(hwnd, kFrameTimer);
      // Cleared so that a later SyncTimer does not take the killed timer for a running one.
      if (s) s->timerRunning = false;
      break;
    case WM_TIMER:
      if (s && wp == kFrameTimer) {
        s->model.Tick();
        SyncTimer(hwnd, *s);
        // FALSE skips the erase, because Paint fills the whole client area itself.
        InvalidateRect(hwnd, nullptr, FALSE);
      }
      return 0;
    case WM_ERASEBKGND:
      return 1;  // the paint covers everything
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, &ps);
      // EndPaint runs even without a DC or state, so the update region is validated every time.
      if (dc && s) Paint(hwnd, *s, dc);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_PRINTCLIENT:
      if (s) Paint(hwnd, *s, reinterpret_cast<HDC>(wp));
      return 0;
    case WM_LBUTTONUP: NotifyMouseUp(hwnd, 1, wp, lp); return 0;
    case WM_RBUTTONUP: NotifyMouseUp(hwnd, 2, wp, lp); return 0;
    case WM_MBUTTONUP: NotifyMouseUp(hwnd, 4, wp, lp); return 0;
    case WM_SYSCOLORCHANGE:
    case WM_SETTINGCHANGE:
      // Only the newer class repaints on these broadcasts; the message still goes on to
      // DefWindowProc.
      if (s && !s->early) InvalidateRect(hwnd, nullptr, FALSE);
      break;
  }
  return DefWindowProcW(hwnd, msg, wp, lp);
}

HWND CreateGif(const wchar_t* cls, HWND parent, int id, int x, int y, int w, int h, DWORD style) {
  // Both classes are registered on first use, so creation needs no earlier RegisterAniGif call.
  if (!RegisterAniGif()) return nullptr;
  return CreateWindowExW(0, cls, L"", style, x, y, w, h, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                         GetModuleHandleW(nullptr), nullptr);
}

// Runs `f` on the model, then brings the timer and the screen up to date.
template <class F>
void Act(HWND hwnd, F&& f) {
  GifState* s = State(hwnd);
  if (!s) return;
  // The model changes first so that SyncTimer sees its new timer state; a handle without gif state
  // is ignored.
  f(s->model);
  SyncTimer(hwnd, *s);
  InvalidateRect(hwnd, nullptr, FALSE);
}

template <class T, class F>
T Read(HWND hwnd, T fallback, F&& f) {
  const GifState* s = State(hwnd);
  return s ? f(s->model) : fallback;
}

// After a load the control takes the picture's size.
void FitToPicture(HWND hwnd, int frames) {
  const GifState* s = State(hwnd);
  // A result of 0 or fewer frames leaves the control's size unchanged.
  if (!s || frames <= 0) return;
  const GifAnimation& a = s->model.Animation();
  // Only the size changes, to the picture's width and height; position, z-order and activation
  // stay as they were.
  SetWindowPos(hwnd, nullptr, 0, 0, a.width, a.height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

bool RegisterAniGif() {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  for (const wchar_t* name : {kAniGifClass, kAniGifEarlyClass}) {
    WNDCLASSEXW wc{sizeof(wc)};
    // A class this module already has is kept, so the function can be called any number of times.
    if (GetClassInfoExW(instance, name, &wc)) continue;
    wc = WNDCLASSEXW{sizeof(wc)};
    wc.lpfnWndProc = GifProc;
    // One pointer of extra window memory, at offset 0, holds the GifState.
    wc.cbWndExtra = sizeof(GifState*);
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = name;
    if (!RegisterClassExW(&wc) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) return false;
  }
  return true;
}

void AniGifBase::CopyTransImage() const { Act(hwnd_, [](AniGifModel& m) { m.CopyTransImage(); }); }
void AniGifBase::StopAnimate(bool StopAtFirstFrame, bool StopAtOnce) const {
  Act(hwnd_, [=](AniGifModel& m) { m.StopAnimate(StopAtFirstFrame, StopAtOnce); });
}
void AniGifBase::RestartAnimate() const { Act(hwnd_, [](AniGifModel& m) { m.RestartAnimate(); }); }
void AniGifBase::NextFrame() const { Act(hwnd_, [](AniGifModel& m) { m.NextFrame(); }); }
void AniGifBase::SetBackColor(COLORREF color) const { Act(hwnd_, [=](AniGifModel& m) { m.SetBackColor(color); }); }
void AniGifBase::FinishCycleFast() const { Act(hwnd_, [](AniGifModel& m) { m.FinishCycleFast(); }); }
bool AniGifBase::TimerStatus() const {
  return Read(hwnd_, false, [](const AniGifModel& m) { return m.TimerStatus(); });
}
int AniGifBase::Picture() const { return Read(hwnd_, 0, [](const AniGifModel& m) { return m.Picture(); }); }
int AniGifBase::CurrentFrame() const {
  return Read(hwnd_, 0, [](const AniGifModel& m) { return m.CurrentFrame(); });
}
COLORREF AniGifBase::PixelAt(int x, int y) const {
  return Read(hwnd_, COLORREF{0}, [=](const AniGifModel& m) { return m.Canvas().PixelAt(x, y); });
}

AniGif AniGif::Create(HWND parent, int id, int x, int y, int width, int height, DWORD style) {
  return AniGif(CreateGif(kAniGifClass, parent, id, x, y, width, height, style));
}

void AniGif::PlayGif() const {
  int frames = 0;
  // Act runs the lambda at once, so frames is set by the time FitToPicture reads it; it stays 0
  // when the handle has no state.
  Act(hwnd_, [&](AniGifModel& m) { frames = m.PlayGif(); });
  FitToPicture(hwnd_, frames);
}

std::wstring AniGif::FileName() const {
  return Read(hwnd_, std::wstring(), [](const AniGifModel& m) { return m.FileName(); });
}

void AniGif::SetFileName(const std::wstring& path) const {
  Act(hwnd_, [&](AniGifModel& m) { m.SetFileName(path); });
}

AniGifEarly AniGifEarly::Create(HWND parent, int id, int x, int y, int width, int height, DWORD style) {
  return AniGifEarly(CreateGif(kAniGifEarlyClass, parent, id, x, y, width, height, style));
}

void AniGifEarly::LoadFile(const std::wstring& FileName, bool DoNotStart) const {
  int frames = 0;
  Act(hwnd_, [&](AniGifModel& m) { frames = m.LoadFile(FileName, DoNotStart); });
  FitToPicture(hwnd_, frames);
}

}  // namespace wizard
