#include "ui/check_list_view.h"

#include <algorithm>

#include <windowsx.h>

#include "platform/dib.h"

namespace ui {

void CopyItemText(LVITEMW& item, const std::wstring& text) {
  if (!(item.mask & LVIF_TEXT) || !item.pszText || item.pszText == LPSTR_TEXTCALLBACKW || item.cchTextMax <= 0)
    return;
  const std::size_t n = std::min(text.size(), static_cast<std::size_t>(item.cchTextMax - 1));
  text.copy(item.pszText, n);
  item.pszText[n] = L'\0';
}

// Drawn with lines, not a font, so they look the same on every machine.
ImageList CheckBoxImages() {
  constexpr int size = 16;
  ImageList list(ImageList_Create(size, size, ILC_COLOR24, 2, 0));
  WindowDC screen;
  MemoryDC mem(CreateCompatibleDC(screen));
  Pen frame = SolidPen(RGB(28, 81, 128)), tick = SolidPen(RGB(33, 161, 33), 2);
  for (bool checked : {false, true}) {
    Bitmap bitmap(CreateCompatibleBitmap(screen, size, size));
    {
      SelectScope drawn(mem, bitmap);
      RECT all{0, 0, size, size};
      FillRect(mem, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
      SelectScope pen(mem, frame), brush(mem, GetStockObject(WHITE_BRUSH));
      Rectangle(mem, 2, 2, 15, 15);
      if (checked) {
        SelectScope mark(mem, tick);
        const POINT points[] = {{5, 8}, {7, 11}, {12, 5}};
        Polyline(mem, points, 3);
      }
    }
    ImageList_Add(list, bitmap, nullptr);
  }
  return list;
}

// On the lists' white with a one-bit mask: a list draws an alpha icon through a blend per line,
// which costs more than the rest of the line under Wine.
ImageList RiskImageList(const Image32 (&pictures)[3]) {
  constexpr int size = 16;
  ImageList list(ImageList_Create(size, size, ILC_COLOR24 | ILC_MASK, 3, 0));
  for (const Image32& picture : pictures) {
    void* bits = nullptr;
    Bitmap colour = platform::TopDownDib(size, size, &bits);
    if (!colour) continue;
    {
      MemoryDC mem(CreateCompatibleDC(nullptr));
      SelectScope selected(mem, colour);
      picture.Render(mem, 0, 0, size, size);
      GdiFlush();
    }
    // Premultiplied pixels over white where the picture shows; black under the mask elsewhere.
    WORD maskRows[size] = {};
    auto* pixel = static_cast<DWORD*>(bits);
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        DWORD& p = pixel[y * size + x];
        const DWORD a = p >> 24;
        if (a < 128) {
          p = 0;
          maskRows[y] |= static_cast<WORD>(0x8000u >> x);
        } else {
          const DWORD r = std::min<DWORD>(255, ((p >> 16) & 0xFF) + 255 - a);
          const DWORD g = std::min<DWORD>(255, ((p >> 8) & 0xFF) + 255 - a);
          const DWORD b = std::min<DWORD>(255, (p & 0xFF) + 255 - a);
          p = (r << 16) | (g << 8) | b;
        }
      }
    }
    // Monochrome rows are words, most significant bit first, in byte order.
    BYTE maskBytes[size * 2];
    for (int y = 0; y < size; ++y) {
      maskBytes[2 * y] = static_cast<BYTE>(maskRows[y] >> 8);
      maskBytes[2 * y + 1] = static_cast<BYTE>(maskRows[y] & 0xFF);
    }
    Bitmap mask(CreateBitmap(size, size, 1, 1, maskBytes));
    ImageList_Add(list, colour, mask);
  }
  return list;
}

CheckListView::~CheckListView() {
  // The window may outlive this object: it keeps neither the procedure nor the boxes.
  if (hwnd_ && IsWindow(hwnd_)) {
    headerHook_.Remove();
    listHook_.Remove();
    ListView_SetImageList(hwnd_, nullptr, LVSIL_STATE);
  }
}

HWND CheckListView::Create(HWND parent, int id, HIMAGELIST icons, DWORD style, DWORD exStyle) {
  // The icons are the owner's, the check boxes this object's: the window frees neither.
  hwnd_ = CreateWindowExW(exStyle, WC_LISTVIEWW, L"",
                          style | WS_CHILD | WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS | LVS_SINGLESEL |
                              LVS_OWNERDATA | LVS_SHAREIMAGELISTS,
                          0, 0, 10, 10, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                          GetModuleHandleW(nullptr), nullptr);
  if (!hwnd_) return nullptr;
  ListView_SetExtendedListViewStyle(hwnd_, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  ListView_SetImageList(hwnd_, icons, LVSIL_SMALL);
  checkImages_ = CheckBoxImages();
  MakeRowImages(icons);
  ListView_SetImageList(hwnd_, checkImages_.get(), LVSIL_STATE);
  // The check boxes of a virtual list come from the state images and the model's answer.
  ListView_SetCallbackMask(hwnd_, LVIS_STATEIMAGEMASK);
  // Both paint through buffers of their own: the list's rows and the header's themed parts cost
  // a fraction on a memory surface of what they cost on the window's.
  listHook_.Install(hwnd_, ListProc, this);
  if (HWND header = ListView_GetHeader(hwnd_)) headerHook_.Install(header, HeaderProc, this);
  return hwnd_;
}

// One strip of premultiplied pixels: the two boxes, then the icons. Drawn with one blend each
// from a DC kept for the list's life, where an image list makes a DC and a bitmap per drawing.
void CheckListView::MakeRowImages(HIMAGELIST icons) {
  iconCount_ = icons ? ImageList_GetImageCount(icons) : 0;
  const int count = 2 + iconCount_;
  void* bits = nullptr;
  Bitmap strip = platform::TopDownDib(count * kImageSize, kImageSize, &bits);
  if (!strip) return;
  auto* pixels = static_cast<DWORD*>(bits);
  const int stride = count * kImageSize;
  // Each image drawn once on black and once on white: where the two differ it is transparent.
  auto take = [&](HIMAGELIST list, int index, int slot) {
    MemoryDC mem(CreateCompatibleDC(nullptr));
    void* onBlack = nullptr;
    void* onWhite = nullptr;
    Bitmap black = platform::TopDownDib(kImageSize, kImageSize, &onBlack);
    Bitmap white = platform::TopDownDib(kImageSize, kImageSize, &onWhite);
    if (!black || !white) return;
    RECT all{0, 0, kImageSize, kImageSize};
    for (auto [bitmap, brush] : {std::pair{HBITMAP(black), BLACK_BRUSH}, std::pair{HBITMAP(white), WHITE_BRUSH}}) {
      SelectScope selected(mem, bitmap);
      FillRect(mem, &all, static_cast<HBRUSH>(GetStockObject(brush)));
      ImageList_Draw(list, index, mem, 0, 0, ILD_NORMAL);
    }
    GdiFlush();
    const auto* b = static_cast<const DWORD*>(onBlack);
    const auto* w = static_cast<const DWORD*>(onWhite);
    for (int y = 0; y < kImageSize; ++y)
      for (int x = 0; x < kImageSize; ++x) {
        const DWORD pb = b[y * kImageSize + x], pw = w[y * kImageSize + x];
        // Opaque where both agree; a one-bit mask leaves nothing in between.
        pixels[y * stride + slot * kImageSize + x] = (pb & 0xFFFFFF) == (pw & 0xFFFFFF) ? (pb & 0xFFFFFF) | 0xFF000000u : 0;
      }
  };
  take(checkImages_.get(), 0, 0);
  take(checkImages_.get(), 1, 1);
  for (int i = 0; i < iconCount_; ++i) take(icons, i, 2 + i);
  rowImages_.Hold(std::move(strip), count * kImageSize, kImageSize);
}

// The list keeps the images' room in a row whether it draws them or not: asked where its small
// icon goes, the box is the image before it.
void CheckListView::FindImagesLeft() {
  const int top = ListView_GetTopIndex(hwnd_);
  if (top < 0 || static_cast<std::size_t>(top) >= order_.size()) return;
  const bool painting = painting_;
  painting_ = false;
  RECT icon{};
  if (ListView_GetItemRect(hwnd_, top, &icon, LVIR_ICON)) imagesLeft_ = icon.left - kImageSize;
  painting_ = painting;
}

int CheckListView::CheckBoxAt(POINT pt) const {
  LVHITTESTINFO hit{};
  hit.pt = pt;
  const int position = ListView_HitTest(hwnd_, &hit);
  // LVHT_ONITEM holds the state icon's bit: only that bit alone is the box.
  if (position < 0 || (hit.flags & LVHT_ONITEM) != LVHT_ONITEMSTATEICON) return -1;
  return position;
}

// A press on the box turns it over as it goes down, as a check box does; the rest of the press
// (selection, focus) is the list's own. A release without its press does nothing.
LRESULT CALLBACK CheckListView::ListProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  auto* list = ProcHook::Object<CheckListView>(hwnd);
  switch (msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      const int position = list->CheckBoxAt(POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)});
      if (position >= 0) list->ToggleAt(position);
      break;
    }
    case WM_ERASEBKGND:
      return 1;  // the paint erases in its buffer
    case WM_PAINT:
      if (wp) break;
      PaintControlThrough(hwnd, list->buffer_, true, ListView_GetHeader(hwnd), [list, hwnd](UINT m, HDC dc) {
        list->painting_ = m == WM_PAINT;
        list->listHook_.CallOld(hwnd, m, reinterpret_cast<WPARAM>(dc), 0);
        list->painting_ = false;
      });
      return 0;
    case WM_NCPAINT:
      if (list->frame_.Paint(hwnd)) return 0;
      break;
    case WM_THEMECHANGED:
      list->frame_.Forget();
      break;
    case WM_NCDESTROY:
      list->listHook_.Remove();
      break;
    default: break;
  }
  return list->listHook_.CallOld(hwnd, msg, wp, lp);
}

LRESULT CALLBACK CheckListView::HeaderProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  auto* list = ProcHook::Object<CheckListView>(hwnd);
  switch (msg) {
    case WM_ERASEBKGND:
      return 1;  // the paint erases in its buffer
    case WM_PAINT:
      if (wp) break;
      PaintControlThrough(hwnd, list->headerBuffer_, true, nullptr, [list, hwnd](UINT m, HDC dc) {
        list->headerHook_.CallOld(hwnd, m, reinterpret_cast<WPARAM>(dc), 0);
      });
      return 0;
    case WM_NCDESTROY:
      list->headerHook_.Remove();
      break;
    default: break;
  }
  return list->headerHook_.CallOld(hwnd, msg, wp, lp);
}

void FocusFirstRow(HWND list) {
  if (list && ListView_GetItemCount(list) > 0 && ListView_GetNextItem(list, -1, LVNI_FOCUSED) < 0)
    ListView_SetItemState(list, 0, LVIS_FOCUSED, LVIS_FOCUSED);
}

void SelectFocusedRowBeforeMove(HWND list, WORD key) {
  // Only the keys with which a report list moves and selects: Left and Right scroll it sideways,
  // and with Ctrl the keys move the focus alone.
  switch (key) {
    case VK_HOME: case VK_END: case VK_UP: case VK_DOWN: case VK_PRIOR: case VK_NEXT:
      break;
    default:
      return;
  }
  if (GetKeyState(VK_CONTROL) < 0) return;
  if (ListView_GetNextItem(list, -1, LVNI_SELECTED) >= 0) return;
  const int focused = ListView_GetNextItem(list, -1, LVNI_FOCUSED);
  if (focused >= 0) ListView_SetItemState(list, focused, LVIS_SELECTED, LVIS_SELECTED);
}

void CheckListView::Sync(bool scrollToEnd) {
  if (!hwnd_) return;
  const std::size_t n = model_ ? model_->RowCount() : 0;
  if (n < order_.size()) {
    order_.clear();
    sortColumn_ = -1;
    sortDescending_ = false;
  }
  if (n != order_.size()) {
    for (std::size_t row = order_.size(); row < n; ++row) order_.push_back(static_cast<std::uint32_t>(row));
    ListView_SetItemCountEx(hwnd_, static_cast<int>(n), LVSICF_NOINVALIDATEALL | LVSICF_NOSCROLL);
  }
  FocusFirstRow(hwnd_);
  Refresh();
  // A held list keeps its old scroll range: it scrolls when let go.
  if (scrollToEnd && n > 0) {
    if (held_)
      scrollToEndHeld_ = true;
    else
      ListView_EnsureVisible(hwnd_, static_cast<int>(n) - 1, FALSE);
  }
}

void CheckListView::Clear() {
  fittedRows_ = 0;
  order_.clear();
  order_.shrink_to_fit();
  sortColumn_ = -1;
  sortDescending_ = false;
  if (hwnd_) ListView_SetItemCountEx(hwnd_, 0, 0);
}

void CheckListView::Refresh() {
  // Erased too: over a background picture the texts are drawn transparent, and a new text
  // drawn over an old one unerased shows both.
  fittedRows_ = 0;
  if (hwnd_) InvalidateRect(hwnd_, nullptr, TRUE);
}

void CheckListView::FitColumns(int columns, const ColumnFit& fit, const LongestTexts* found) {
  if (!hwnd_ || !model_) return;
  if (!found && fittedRows_ != 0 && fittedRows_ == model_->RowCount()) return;
  fittedRows_ = model_->RowCount();
  auto textOf = [this](std::size_t row, int column) -> const std::wstring& { return model_->CellText(row, column); };
  if (found)
    FitListColumns(hwnd_, columns, *found, fit, textOf);
  else
    FitListColumns(hwnd_, columns, model_->RowCount(), fit, textOf);
  if (!held_) RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void CheckListView::HoldRedraw(bool hold) {
  if (!hwnd_ || hold == held_) return;
  held_ = hold;
  if (hold) {
    SendMessageW(hwnd_, WM_SETREDRAW, FALSE, 0);
    return;
  }
  // Let go hidden: the scroll bars that come with the rows, the scroll to the end and the frame
  // then draw nothing each (the scroll alone would draw the whole list), and the list is drawn
  // once when shown again.
  const bool shown = IsWindowVisible(hwnd_) != FALSE;
  const bool focused = GetFocus() == hwnd_;
  if (shown) ShowWindow(hwnd_, SW_HIDE);
  SendMessageW(hwnd_, WM_SETREDRAW, TRUE, 0);
  if (scrollToEndHeld_ && !order_.empty()) ListView_EnsureVisible(hwnd_, static_cast<int>(order_.size()) - 1, FALSE);
  scrollToEndHeld_ = false;
  // The list works out its line metrics and sets its scroll bars on its first paint with rows,
  // and a scroll bar set on a shown list is drawn at once, apart from the frame. A print into a
  // memory DC does that work now, while the list is hidden (itself, or its window held): the
  // bars are then drawn once, with the frame.
  if (HDC scratch = CreateCompatibleDC(nullptr)) {
    SendMessageW(hwnd_, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(scratch), PRF_CLIENT);
    DeleteDC(scratch);
  }
  if (shown) ShowWindow(hwnd_, SW_SHOWNA);
  if (focused && GetFocus() != hwnd_) SetFocus(hwnd_);
  // Shown again, the whole list, its header and its frame wait to be drawn: drawn now, once.
  RedrawWindow(hwnd_, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void CheckListView::Sort(int column) {
  if (!model_ || column < 0) return;
  // The list holds its selection and focus by line: they are taken along with their rows, or
  // Space and the commands would act on whatever row the sort put on the old line.
  const std::size_t selected = RowAt(hwnd_ ? ListView_GetNextItem(hwnd_, -1, LVNI_SELECTED) : -1);
  const std::size_t focused = RowAt(hwnd_ ? ListView_GetNextItem(hwnd_, -1, LVNI_FOCUSED) : -1);
  sortDescending_ = column == sortColumn_ ? !sortDescending_ : false;
  sortColumn_ = column;
  const bool descending = sortDescending_;
  std::sort(order_.begin(), order_.end(), [&](std::uint32_t a, std::uint32_t b) {
    int result = model_->CompareRows(a, b, column);
    if (result == 0) result = a < b ? -1 : a > b ? 1 : 0;
    return descending ? result > 0 : result < 0;
  });
  if (hwnd_ && (selected != kNoRow || focused != kNoRow)) {
    ListView_SetItemState(hwnd_, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    if (selected != kNoRow) {
      const int line = PositionOf(selected);
      ListView_SetItemState(hwnd_, line, LVIS_SELECTED, LVIS_SELECTED);
      ListView_SetSelectionMark(hwnd_, line);
    }
    const int focus = PositionOf(focused != kNoRow ? focused : selected);
    if (focused != kNoRow) ListView_SetItemState(hwnd_, focus, LVIS_FOCUSED, LVIS_FOCUSED);
    ListView_EnsureVisible(hwnd_, focus, FALSE);
  }
  Refresh();
}

std::size_t CheckListView::RowAt(int position) const {
  if (position < 0 || static_cast<std::size_t>(position) >= order_.size()) return kNoRow;
  return order_[static_cast<std::size_t>(position)];
}

int CheckListView::PositionOf(std::size_t row) const {
  auto it = std::find(order_.begin(), order_.end(), static_cast<std::uint32_t>(row));
  return it == order_.end() ? -1 : static_cast<int>(it - order_.begin());
}

int CheckListView::SelectedRow() const {
  const std::size_t row = RowAt(hwnd_ ? ListView_GetNextItem(hwnd_, -1, LVNI_SELECTED) : -1);
  return row == kNoRow ? -1 : static_cast<int>(row);
}

void CheckListView::ToggleAt(int position) {
  const std::size_t row = RowAt(position);
  if (!model_ || row == kNoRow || row >= model_->RowCount()) return;
  if (!model_->ToggleRow(row)) return;
  ListView_RedrawItems(hwnd_, position, position);
}

void CheckListView::FillItem(LVITEMW& item) {
  const std::size_t row = RowAt(item.iItem);
  if (!model_ || row == kNoRow || row >= model_->RowCount()) return;
  if (item.mask & LVIF_TEXT) CopyItemText(item, model_->CellText(row, item.iSubItem));
  // While the list paints, the row's images are drawn after it, from rowImages_.
  const bool own = painting_ && rowImages_.dc();
  if ((item.mask & LVIF_IMAGE) && item.iSubItem == 0) item.iImage = own ? I_IMAGENONE : model_->RowIcon(row);
  if ((item.mask & LVIF_STATE) && item.iSubItem == 0) {
    item.state = (item.state & ~LVIS_STATEIMAGEMASK) |
                 INDEXTOSTATEIMAGEMASK(own ? 0 : model_->RowChecked(row) ? 2 : 1);
    item.stateMask |= LVIS_STATEIMAGEMASK;
  }
}

// A selected row keeps its colour: the list is told the row is not selected, and gets the
// selection's background from here.
void CheckListView::PrePaintItem(NMLVCUSTOMDRAW& draw) const {
  const std::size_t row = RowAt(static_cast<int>(draw.nmcd.dwItemSpec));
  if (!model_ || row == kNoRow || row >= model_->RowCount()) return;
  const COLORREF colour = model_->RowTextColour(row);
  if (colour != CLR_DEFAULT) draw.clrText = colour;
  // Asked of the line itself: the list's search for the selected line walks every row.
  const int line = static_cast<int>(draw.nmcd.dwItemSpec);
  if ((draw.nmcd.uItemState & CDIS_SELECTED) || (ListView_GetItemState(hwnd_, line, LVIS_SELECTED) & LVIS_SELECTED)) {
    draw.nmcd.uItemState &= ~static_cast<UINT>(CDIS_SELECTED);
    draw.clrTextBk = kSelectedBack;
    if (colour == CLR_DEFAULT) draw.clrText = GetSysColor(COLOR_WINDOWTEXT);
  }
}

void CheckListView::PostPaintItem(const NMLVCUSTOMDRAW& draw) {
  const std::size_t row = RowAt(static_cast<int>(draw.nmcd.dwItemSpec));
  if (!model_ || row == kNoRow || row >= model_->RowCount()) return;
  const int top = draw.nmcd.rc.top + (draw.nmcd.rc.bottom - draw.nmcd.rc.top - kImageSize) / 2;
  const int left = imagesLeft_;
  const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  HDC dc = draw.nmcd.hdc;
  GdiAlphaBlend(dc, left, top, kImageSize, kImageSize, rowImages_.dc(), (model_->RowChecked(row) ? 1 : 0) * kImageSize, 0,
                kImageSize, kImageSize, blend);
  const int icon = model_->RowIcon(row);
  if (icon >= 0 && icon < iconCount_)
    GdiAlphaBlend(dc, left + kImageSize, top, kImageSize, kImageSize, rowImages_.dc(), (2 + icon) * kImageSize, 0,
                  kImageSize, kImageSize, blend);
}

bool CheckListView::Notify(NMHDR* hdr, LRESULT* result) {
  *result = 0;
  if (!model_) return false;
  switch (hdr->code) {
    case LVN_GETDISPINFOW:
      FillItem(reinterpret_cast<NMLVDISPINFOW*>(hdr)->item);
      return true;
    case LVN_ODFINDITEMW: {
      // Typing jumps to the next line whose first column starts with the typed text.
      const auto* find = reinterpret_cast<NMLVFINDITEMW*>(hdr);
      *result = -1;
      if (!(find->lvfi.flags & (LVFI_STRING | LVFI_PARTIAL)) || !find->lvfi.psz) return true;
      const std::wstring typed = find->lvfi.psz;
      const int count = static_cast<int>(order_.size());
      for (int i = 0; i < count; ++i) {
        const int position = (std::max(0, find->iStart) + i) % count;
        const std::wstring& text = model_->FindText(RowAt(position));
        if (text.size() >= typed.size() &&
            CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, text.c_str(), static_cast<int>(typed.size()),
                           typed.c_str(), static_cast<int>(typed.size())) == CSTR_EQUAL) {
          *result = position;
          break;
        }
      }
      return true;
    }
    case LVN_ODCACHEHINT:
      return true;
    case LVN_KEYDOWN: {
      const WORD key = reinterpret_cast<NMLVKEYDOWN*>(hdr)->wVKey;
      if (key == VK_SPACE) ToggleAt(ListView_GetNextItem(hwnd_, -1, LVNI_FOCUSED));
      SelectFocusedRowBeforeMove(hwnd_, key);
      return true;
    }
    case NM_CUSTOMDRAW: {
      auto* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(hdr);
      if (draw->nmcd.dwDrawStage == CDDS_PREPAINT) {
        if (painting_) FindImagesLeft();
        *result = CDRF_NOTIFYITEMDRAW;
      } else {
        if (draw->nmcd.dwDrawStage == CDDS_ITEMPREPAINT) {
          PrePaintItem(*draw);
          *result = painting_ && rowImages_.dc() ? CDRF_NOTIFYPOSTPAINT : CDRF_DODEFAULT;
        } else {
          if (draw->nmcd.dwDrawStage == CDDS_ITEMPOSTPAINT) PostPaintItem(*draw);
          *result = CDRF_DODEFAULT;
        }
      }
      return true;
    }
    default: return false;
  }
}

}  // namespace ui
