#pragma once
// A virtual report list whose rows carry a check box, an icon and a text colour, all answered by a
// model: the list only mirrors it. A check turns over only when the user asks for it: a click on
// the box itself (not on the row's text: a full-row hit test reports every part of the row), Space
// on the focused row, or the owner's commands through the model. A column click may sort an
// index of the rows, never the rows themselves.
#include <windows.h>
#include <commctrl.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/buffered_paint.h"
#include "ui/gdi.h"
#include "ui/image32.h"
#include "ui/list_columns.h"
#include "ui/proc_hook.h"
#include "ui/themed_frame.h"

namespace ui {

// What the list shows of its rows; rows are numbered as the model holds them.
class CheckListModel {
 public:
  virtual ~CheckListModel() = default;
  virtual std::size_t RowCount() const = 0;
  // A cell's text; a reference that may only live until the next call.
  virtual const std::wstring& CellText(std::size_t row, int column) = 0;
  // The row's icon in the list's small images, or I_IMAGENONE.
  virtual int RowIcon(std::size_t row) const = 0;
  virtual bool RowChecked(std::size_t row) const = 0;
  // The user turns a row's check over; false when the model refuses (an action is running).
  virtual bool ToggleRow(std::size_t row) = 0;
  // The row's text colour, or CLR_DEFAULT for the list's own.
  virtual COLORREF RowTextColour(std::size_t row) const = 0;
  // Sort order of two rows by a column (<0, 0, >0); equal rows keep the model's order.
  virtual int CompareRows(std::size_t a, std::size_t b, int column) { return 0; }
  // Type-ahead: the text a typed prefix is matched against.
  virtual const std::wstring& FindText(std::size_t row) { return CellText(row, 0); }
};

// Copies text into a list view's item buffer, cut to its size; nothing when it has none.
void CopyItemText(LVITEMW& item, const std::wstring& text);
// A list with rows and no focused row gets its first row focused, not selected: Space and the
// arrows act from there as soon as the keyboard reaches the list, as on Windows.
void FocusFirstRow(HWND list);
// Before the list handles a key that moves the focus and selects (its LVN_KEYDOWN: Home, End, Up,
// Down, Page Up, Page Down, without Ctrl): a focused row that is not selected becomes selected, so
// the key ends on a selected row even where the focus cannot move (End on the last row, Up on the
// first), as on Windows; Wine's list would leave none selected.
void SelectFocusedRowBeforeMove(HWND list, WORD key);
// The two state images of a list's check boxes: 1 unchecked, 2 checked.
ImageList CheckBoxImages();
// The risk icons of the result lists (low, medium, high), 16 pixels on white with a mask.
ImageList RiskImageList(const Image32 (&pictures)[3]);

class CheckListView {
 public:
  static constexpr std::size_t kNoRow = static_cast<std::size_t>(-1);
  // The background of a selected row: light enough for every outcome colour to read on it.
  static constexpr COLORREF kSelectedBack = RGB(204, 228, 252);

  CheckListView() = default;
  ~CheckListView();
  CheckListView(const CheckListView&) = delete;
  CheckListView& operator=(const CheckListView&) = delete;

  // A report list in parent with the row icons of icons (not owned) and check boxes of its own.
  HWND Create(HWND parent, int id, HIMAGELIST icons, DWORD style, DWORD exStyle);
  HWND hWnd() const { return hwnd_; }
  void Attach(CheckListModel* model) { model_ = model; }

  // The items follow the model: new rows join at the end as found; fewer rows start the order
  // anew. Whatever is on screen is drawn again.
  void Sync(bool scrollToEnd = false);
  // No items and no order.
  void Clear();
  // Checks, colours or texts changed: the lines are erased and drawn again.
  void Refresh();
  // Each column as wide as its widest text, the header's included; nothing when no row and no
  // text changed since the last fit. found: the longest texts of the model's rows, when known.
  void FitColumns(int columns, const ColumnFit& fit, const LongestTexts* found = nullptr);
  // While held the list draws nothing: a large fill (columns, count, widths, scroll) costs one
  // paint at its end, when the hold is let go, instead of one per step.
  void HoldRedraw(bool hold);

  // Sorts by a column through the model; the same column again sorts the other way round. The
  // selected and the focused row keep their state on the lines they move to.
  void Sort(int column);
  std::size_t ItemCount() const { return order_.size(); }
  // The row shown at a position, or kNoRow.
  std::size_t RowAt(int position) const;
  int PositionOf(std::size_t row) const;
  // The row of the selected line, or -1.
  int SelectedRow() const;
  // The user turned the check of the line at position over.
  void ToggleAt(int position);

  // The notifications the list sends its parent; true when handled.
  bool Notify(NMHDR* hdr, LRESULT* result);

 private:
  static LRESULT CALLBACK ListProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
  static LRESULT CALLBACK HeaderProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
  // The position whose check box is under a point of the client area, or -1.
  int CheckBoxAt(POINT pt) const;
  void FillItem(LVITEMW& item);
  void PrePaintItem(NMLVCUSTOMDRAW& draw) const;
  void PostPaintItem(const NMLVCUSTOMDRAW& draw);
  void MakeRowImages(HIMAGELIST icons);
  void FindImagesLeft();

  HWND hwnd_ = nullptr;
  ImageList checkImages_;
  CheckListModel* model_ = nullptr;
  std::vector<std::uint32_t> order_;  // position -> row
  int sortColumn_ = -1;
  bool sortDescending_ = false;
  std::size_t fittedRows_ = 0;  // the row count the column widths were fitted to; 0: fit anew
  bool held_ = false;
  bool scrollToEndHeld_ = false;  // a Sync while held asked for the last row in view
  // The list and its header paint through buffers of their own; while the list's own paint runs
  // it draws no row images: they are blended from rowImages_ after each line.
  static constexpr int kImageSize = 16;
  BackBuffer buffer_, headerBuffer_;
  BackBuffer rowImages_;  // the two boxes, then the icons
  int iconCount_ = 0;
  bool painting_ = false;
  int imagesLeft_ = 0;      // where the lines' boxes start in this paint
  ThemedFrame frame_;  // the list's edge and scroll bars
  ProcHook listHook_, headerHook_;  // last: put back before the rest goes
};

}  // namespace ui
