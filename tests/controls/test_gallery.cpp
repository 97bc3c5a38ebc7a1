/*
 * Creates the button gallery, counts its child windows that StylerButton::FromHandle recognises,
 * pumps messages for an optional hold time, and then checks that the window is visible and that
 * DestroyWindow removes it.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <string>

#include "controls/button_gallery.h"
#include "controls/styler_button.h"
#include "ui/pump.h"

namespace {
BOOL CALLBACK CountButtons(HWND child, LPARAM lp) {
  // Only children that FromHandle maps to a StylerButton are counted; returning TRUE keeps the
  // enumeration going over every descendant.
  if (controls::StylerButton::FromHandle(child)) ++*reinterpret_cast<int*>(lp);
  return TRUE;
}
}  // namespace

// Set SUITE_GALLERY_HOLD_MS to keep the gallery on screen for a screenshot.
TEST(ButtonGallery, ShowsLiveButtonsBesideTheThemeGrid) {
  HWND gallery = controls::CreateButtonGallery();
  ASSERT_TRUE(gallery);
  int buttons = 0;
  EnumChildWindows(gallery, CountButtons, reinterpret_cast<LPARAM>(&buttons));
  EXPECT_GE(buttons, 12);
  wchar_t hold[16] = {};
  // When the variable is unset the call returns 0, so ms is 0.
  const DWORD ms = GetEnvironmentVariableW(L"SUITE_GALLERY_HOLD_MS", hold, 16) ? wcstoul(hold, nullptr, 10) : 0;
  const ULONGLONG end = GetTickCount64() + ms;
  // A do-while pumps at least once even when ms is 0, so pending messages are handled before
  // visibility is checked.
  do {
    ui::DoEvents();
    Sleep(10);
  } while (GetTickCount64() < end);
  EXPECT_TRUE(IsWindowVisible(gallery));
  DestroyWindow(gallery);
  EXPECT_FALSE(IsWindow(gallery));
}
