#pragma once
// A window's controls as one table: per control its id, kind, place in twips, font, text colour,
// and the language entries of its caption and tip. The table creates the controls in its order
// (the Tab order) and, whenever the language changes, sets their captions and tips.
#include <windows.h>

#include <functional>
#include <span>
#include <string>

#include "ui/fonts.h"
#include "ui/label_colours.h"
#include "ui/tool_tips.h"

namespace ui {

enum class ControlKind {
  Label,      // a static text
  LinkLabel,  // a static text that reports clicks
  Custom,     // made by the host's factory (a control of controls/)
};

inline constexpr COLORREF kNoColour = CLR_INVALID;

struct ControlRow {
  int id;
  ControlKind kind;
  int left, top, width, height;  // twips of the parent's client area
  FontSpec font;
  COLORREF colour = kNoColour;  // a label's text colour
  int caption = 0;              // language entries; 0: none
  int tip = 0;
  bool visible = true;
};

// Where the table's controls go and what they share.
struct ControlHost {
  HWND parent = nullptr;
  FontCache* fonts = nullptr;
  LabelColours* colours = nullptr;
  ToolTips* tips = nullptr;
  // Makes a Custom control (hidden or not as the row says); nullptr when it cannot.
  std::function<HWND(HWND parent, const ControlRow& row)> makeCustom;
};

// Moves (and sizes) a control to a rectangle in twips.
void PlaceTwips(HWND control, int left, int top, int width, int height);

// Creates every row's control with its font, place and colour; a control that cannot be made is
// left out.
void CreateControls(std::span<const ControlRow> rows, const ControlHost& host);

// Sets the rows' captions and tips; text(entry) gives a language entry's text.
void SetCaptions(std::span<const ControlRow> rows, const ControlHost& host,
                 const std::function<std::wstring(int entry)>& text);

// The row of a control id; nullptr when the table has none.
const ControlRow* RowOf(std::span<const ControlRow> rows, int id);

}  // namespace ui
