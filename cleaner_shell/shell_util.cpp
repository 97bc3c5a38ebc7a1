#include "cleaner_shell/shell_util.h"

#include <mmsystem.h>

#include <string>

#include "engine/check_path.h"
#include "engine/program_folder.h"
#include "ui/services.h"

namespace cleaner {

namespace {
void PlaySoundFile(const wchar_t* name) {
  const std::wstring path = engine::ProgramFolder() + L"\\Sounds\\" + name;
  if (engine::CheckPathExist(path)) ui::Services().PlayWave(path, SND_FILENAME | SND_NOWAIT);
}
}  // namespace

void PlayFormLoadSound() { PlaySoundFile(L"FormLoad.wav"); }
void PlayClickSound() { PlaySoundFile(L"Click.wav"); }

bool SetWindowAlpha(HWND window, int alpha) {
  if (!window || alpha < 0 || alpha > 255) return false;
  const LONG_PTR ex = GetWindowLongPtrW(window, GWL_EXSTYLE);
  SetWindowLongPtrW(window, GWL_EXSTYLE, ex | WS_EX_LAYERED);
  return SetLayeredWindowAttributes(window, 0, static_cast<BYTE>(alpha), LWA_ALPHA) != FALSE;
}

void SetFormOnTop(HWND window, bool onTop) {
  SetWindowPos(window, onTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

HICON ProgramIcon(bool small) {
  return ProgramIconOfSize(GetSystemMetrics(small ? SM_CXSMICON : SM_CXICON));
}

HICON ProgramIconOfSize(int pixels) {
  HANDLE icon = LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1), IMAGE_ICON, pixels, pixels, LR_SHARED);
  if (!icon) icon = LoadImageW(nullptr, IDI_APPLICATION, IMAGE_ICON, pixels, pixels, LR_SHARED);
  return static_cast<HICON>(icon);
}

}  // namespace cleaner
