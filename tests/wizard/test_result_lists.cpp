// The result lists as controls: the image lists they are given stay their owner's.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include "ui/gdi.h"
#include "wizard/error_list_view.h"
#include "wizard/fix_list_view.h"

using namespace wizard;

namespace {

TEST(ResultListControls, ListsLeaveTheirImageListsToTheOwner) {
  INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&icc);
  HWND parent = CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPED, 0, 0, 200, 200, nullptr, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(parent, nullptr);
  ui::ImageList errorIcons(ImageList_Create(16, 16, ILC_COLOR24, 3, 0)), fixIcons(ImageList_Create(16, 16, ILC_COLOR24, 3, 0));
  for (HIMAGELIST list : {errorIcons.get(), fixIcons.get()}) ImageList_SetImageCount(list, 3);
  {
    ErrorListView errors;
    FixListView fix;
    ASSERT_NE(errors.Create(parent, 1, errorIcons), nullptr);
    ASSERT_NE(fix.Create(parent, 2, fixIcons), nullptr);
    HIMAGELIST checks = ListView_GetImageList(fix.hWnd(), LVSIL_STATE);
    ASSERT_NE(checks, nullptr);
    // The window goes first, as in a closing scan window; the list objects after it.
    DestroyWindow(parent);
    EXPECT_EQ(ImageList_GetImageCount(checks), 2) << "the check boxes are the fix list's own until it goes";
  }
  EXPECT_EQ(ImageList_GetImageCount(errorIcons), 3) << "freed by the error list's window";
  EXPECT_EQ(ImageList_GetImageCount(fixIcons), 3) << "freed by the fix list's window";
}

}  // namespace
