/*
 * Builds a window's controls from a table of rows, places each one by converting twips to pixels,
 * and later sets their captions and tips. SetCaptions finds each control again with GetDlgItem on
 * host.parent by the row's id, so CreateControls must have made the controls as direct children of
 * that parent first.
 */
#include "ui/control_table.h"

#include "ui/twips.h"

namespace ui {

void PlaceTwips(HWND control, int left, int top, int width, int height) {
  if (!control) return;
  SetWindowPos(control, nullptr, TwipsToPixelsX(left), TwipsToPixelsY(top), TwipsToPixelsX(width),
               TwipsToPixelsY(height), SWP_NOZORDER | SWP_NOACTIVATE);
}

void CreateControls(std::span<const ControlRow> rows, const ControlHost& host) {
  for (const ControlRow& row : rows) {
    HWND made = nullptr;
    if (row.kind == ControlKind::Custom) {
      if (host.makeCustom) made = host.makeCustom(host.parent, row);
    } else {
      // Every non-Custom row becomes a STATIC; SS_NOPREFIX shows an ampersand as it is, and only a
      // LinkLabel gets SS_NOTIFY so that its clicks reach the parent.
      const DWORD style = WS_CHILD | (row.visible ? WS_VISIBLE : 0) | SS_LEFT | SS_NOPREFIX |
                          (row.kind == ControlKind::LinkLabel ? SS_NOTIFY : 0);
      // Made at zero size; PlaceTwips below gives the real rectangle after the font is set.
      made = CreateWindowExW(0, L"STATIC", L"", style, 0, 0, 0, 0, host.parent,
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(row.id)), GetModuleHandleW(nullptr),
                             nullptr);
    }
    // A failed creation, or a Custom row when the host has no factory, gets no font, place or
    // colour.
    if (!made) continue;
    if (host.fonts)
      SendMessageW(made, WM_SETFONT, reinterpret_cast<WPARAM>(host.fonts->Get(row.font)), FALSE);
    PlaceTwips(made, row.left, row.top, row.width, row.height);
    if (host.colours && row.colour != kNoColour) host.colours->SetText(made, row.colour);
  }
}

void SetCaptions(std::span<const ControlRow> rows, const ControlHost& host,
                 const std::function<std::wstring(int entry)>& text) {
  for (const ControlRow& row : rows) {
    HWND control = GetDlgItem(host.parent, row.id);
    if (!control) continue;
    // A caption entry of 0 leaves the control's current text as it is.
    if (row.caption) SetWindowTextW(control, text(row.caption).c_str());
    if (row.tip && host.tips) host.tips->Set(control, text(row.tip));
  }
}

const ControlRow* RowOf(std::span<const ControlRow> rows, int id) {
  for (const ControlRow& row : rows)
    if (row.id == id) return &row;
  return nullptr;
}

}  // namespace ui
