#include "controls/ani_gif.h"
#include "ui/dib.h"

#include "wizard/custom_control.h"

namespace controls {
namespace {

constexpr UINT_PTR kFrameTimer = 1;

struct GifState {
  AniGifModel model;
  bool early = false;
  bool timerRunning = false;
  int timerInterval = 0;
};

LRESULT CALLBACK GifProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);

GifState* State(HWND hwnd) { return wizard::detail::StateOf<GifState>(hwnd, GifProc); }

// Makes the window timer follow the model: running or not, at the model's interval.
void SyncTimer(HWND hwnd, GifState& s) {
  if (s.model.TimerStatus()) {
    const int interval = s.model.TimerInterval();
    if (!s.timerRunning || interval != s.timerInterval) {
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
    BITMAPINFO bi = ui::TopDownBitmapInfo(canvas.Width(), canvas.Height());
    SetDIBitsToDevice(dc, 0, 0, canvas.Width(), canvas.Height(), 0, 0, 0, canvas.Height(), canvas.Pixels().data(),
                      &bi, DIB_RGB_COLORS);
  }
  if (bmp) {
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
  nm.Shift = static_cast<short>(((keys & MK_SHIFT) ? 1 : 0) | ((keys & MK_CONTROL) ? 2 : 0) |
                                ((GetKeyState(VK_MENU) < 0) ? 4 : 0));
  nm.x = static_cast<float>(static_cast<short>(LOWORD(lp)));
  nm.y = static_cast<float>(static_cast<short>(HIWORD(lp)));
  SendMessageW(parent, WM_NOTIFY, nm.hdr.idFrom, reinterpret_cast<LPARAM>(&nm));
}

LRESULT CALLBACK GifProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  GifState* s = State(hwnd);
  LRESULT result = 0;
  if (wizard::detail::HandleCommon(hwnd, msg, wp, s, [hwnd](GifState& st, HDC dc) { Paint(hwnd, st, dc); }, &result))
    return result;
  if (msg == WM_NCCREATE) {
    // The class name tells the revision.
    wchar_t cls[32] = {};
    GetClassNameW(hwnd, cls, 32);
    if (GifState* fresh = State(hwnd)) fresh->early = lstrcmpiW(cls, kAniGifEarlyClass) == 0;
  }
  switch (msg) {
    case WM_DESTROY:
      KillTimer(hwnd, kFrameTimer);
      if (s) s->timerRunning = false;
      break;
    case WM_TIMER:
      if (s && wp == kFrameTimer) {
        s->model.Tick();
        SyncTimer(hwnd, *s);
        InvalidateRect(hwnd, nullptr, FALSE);
      }
      return 0;
    case WM_LBUTTONUP: NotifyMouseUp(hwnd, 1, wp, lp); return 0;
    case WM_RBUTTONUP: NotifyMouseUp(hwnd, 2, wp, lp); return 0;
    case WM_MBUTTONUP: NotifyMouseUp(hwnd, 4, wp, lp); return 0;
    case WM_SYSCOLORCHANGE:
    case WM_SETTINGCHANGE:
      if (s && !s->early) InvalidateRect(hwnd, nullptr, FALSE);
      break;
  }
  return DefWindowProcW(hwnd, msg, wp, lp);
}

HWND CreateGif(const wchar_t* cls, HWND parent, int id, int x, int y, int w, int h, DWORD style) {
  return RegisterAniGif() ? wizard::detail::CreateControl(cls, parent, id, x, y, w, h, style) : nullptr;
}

// Runs `f` on the model, then brings the timer and the screen up to date.
template <class F>
void Act(HWND hwnd, F&& f) {
  GifState* s = State(hwnd);
  if (!s) return;
  f(s->model);
  SyncTimer(hwnd, *s);
  InvalidateRect(hwnd, nullptr, FALSE);
}

template <class T, class F>
T Read(HWND hwnd, T fallback, F&& f) {
  return wizard::detail::ReadState<GifState>(hwnd, GifProc, fallback, [&f](const GifState& s) { return f(s.model); });
}

// After a load the control takes the picture's size.
void FitToPicture(HWND hwnd, int frames) {
  const GifState* s = State(hwnd);
  if (!s || frames <= 0) return;
  const GifAnimation& a = s->model.Animation();
  SetWindowPos(hwnd, nullptr, 0, 0, a.width, a.height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

bool RegisterAniGif() {
  return wizard::detail::RegisterControlClass(kAniGifClass, GifProc) && wizard::detail::RegisterControlClass(kAniGifEarlyClass, GifProc);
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

}  // namespace controls
