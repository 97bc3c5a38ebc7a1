/*
 * Makes a hidden popup start window with six caption labels and four version labels, fills them
 * from the "home" section of the caption file, then opens the tweaks window. The caption reader is
 * pointed at the chosen caption file on both branches, so it is set even when the start window
 * cannot be made. The start window is destroyed once the tweaks window has been opened or has
 * failed to open.
 */
#include "tweaks/home_window.h"

#include <memory>
#include <string>

#include "tweaks/caption_ini.h"
#include "tweaks/language_choice.h"
#include "tweaks/visual_window.h"

namespace tweaks {

namespace {

// The home labels use control IDs 100 to 105 and the version labels 110 to 113.
constexpr int kHomeLabel = 100;    // + 0..5
constexpr int kVersionLabel = 110;  // + 0..3

void LoadHomeCaptions(HWND home) {
  Captions().SetFileName(LangIniPath());
  // The keys "0" to "5" of section "home" fill the labels. A missing key gives an empty label.
  for (int i = 0; i < 6; ++i) SetDlgItemTextW(home, kHomeLabel + i, Captions().GetValue(L"home", std::to_wstring(i)).c_str());
  for (int i = 0; i < 4; ++i) SetDlgItemTextW(home, kVersionLabel + i, L"");
}

}  // namespace

VisualWindow* StartTool() {
  ui::Placement at;
  at.style = WS_POPUP;
  at.text = L"Fendrask";
  HomeWindow* home = ui::Window<HomeWindow>::Create(std::make_unique<HomeWindow>(), at);
  if (home) {
    for (int i = 0; i < 6; ++i)
      CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, home->hwnd(),
                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(kHomeLabel + i)), GetModuleHandleW(nullptr), nullptr);
    for (int i = 0; i < 4; ++i)
      CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, home->hwnd(),
                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(kVersionLabel + i)), GetModuleHandleW(nullptr),
                      nullptr);
    LoadHomeCaptions(home->hwnd());
  } else {
    Captions().SetFileName(LangIniPath());
  }
  VisualWindow* visual = VisualWindow::Open();
  if (home) DestroyWindow(home->hwnd());
  return visual;
}

}  // namespace tweaks
