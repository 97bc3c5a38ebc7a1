/*
 * Builds the scan window's left column and places its controls. Create stores the parts and
 * commands, makes the column panel (whose messages go to Message), then has MakeControls create
 * each control and register it in the parts index under its QCtl id, with the styled buttons also
 * kept in buttons_. Place runs later: it moves the column, the logo and each button to a fixed
 * twip row from kButtonTops, and several buttons share top 700, so they lie on one spot. Message
 * runs the game button's command and sends owner-drawn items to DrawItem, which paints the logo or
 * a risk icon from the shared pictures.
 */
#include "wizard/command_column.h"

#include <utility>

namespace wizard {

namespace {
// Used by the panel's fill, the labels' parent back and DrawItem's fill, so text labels and
// owner-drawn pictures show the same colour as the column.
constexpr COLORREF kColumnBack = RGB(222, 231, 245);

// One place per button, a later page's over an earlier one's; Restart lies below the column.
constexpr std::pair<QCtl, int> kButtonTops[] = {{QCtl::HomeCB, 120},       {QCtl::StopScanCB, 700},
                                                {QCtl::NextCB, 700},       {QCtl::FixProblemCB, 700},
                                                {QCtl::FinishCB, 700},     {QCtl::XPButton1, 1280},
                                                {QCtl::StartScanCB, 84000}};

// The id becomes the control id, so this button's WM_COMMAND reaches Message carrying it. The twip
// rectangle goes through PX and PY to pixels, and the font is set without a redraw.
HWND MakeButtonControl(HWND parent, QCtl id, DWORD style, const TwipRect& at, HFONT font) {
  HWND w = CreateWindowExW(0, L"BUTTON", L"", WS_CHILD | style, PX(at.left), PY(at.top), PX(at.width), PY(at.height),
                           parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr),
                           nullptr);
  SendMessageW(w, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return w;
}
}  // namespace

void CommandColumn::Create(HWND window, ScanWindowParts& parts, ColumnCommands commands) {
  parts_ = &parts;
  // MakeControls copies these functions into the buttons' Click handlers, so commands_ must be
  // filled before it runs. Only playGame is read from commands_ at click time.
  commands_ = std::move(commands);
  // The brush must exist before the panel first paints, because both the paint lambda and DrawItem
  // fill with it.
  back_ = ui::SolidBrush(kColumnBack);
  // The column has key 0 in the window's index.
  column_ = parts.MakePanel(
      window, static_cast<QCtl>(0), WS_VISIBLE, 10, 10,
      [this](HWND panel, HDC dc) {
        RECT rc;
        GetClientRect(panel, &rc);
        FillRect(dc, &rc, back_);
      },
      [this](HWND, UINT msg, WPARAM wp, LPARAM lp, LRESULT* result) { return Message(msg, wp, lp, result); },
      WS_EX_CONTROLPARENT);
  // Labels on the column take its colour as their background.
  parts.labels.SetParentBack(column_, kColumnBack);
  MakeControls();
}

void CommandColumn::MakeControls() {
  ScanWindowParts& parts = *parts_;
  MakeButton(QCtl::HomeCB, 4)->SetFocusDottedRect(false);
  MakeButton(QCtl::StopScanCB, 4)->SetFocusDottedRect(false);
  MakeButton(QCtl::StartScanCB, 5)->SetCaptionEffect(4);
  // Next keeps icon alignment 2, which the icon loop below tests to skip the caption offset.
  controls::StylerButton* next = MakeButton(QCtl::NextCB, 4);
  next->SetFocusDottedRect(false);
  next->SetIconAlignment(2);
  MakeButton(QCtl::XPButton1, 4);
  MakeButton(QCtl::FixProblemCB, 4)->SetFocusDottedRect(false);
  MakeButton(QCtl::FinishCB, 4)->SetCaptionEffect(4);
  const std::pair<QCtl, const wchar_t*> icons[] = {{QCtl::NextCB, L"next.png"},
                                                    {QCtl::StopScanCB, L"stop.png"},
                                                    {QCtl::HomeCB, L"previous.png"},
                                                    {QCtl::XPButton1, L"radio-button_on.png"},
                                                    {QCtl::FixProblemCB, L"options.png"}};
  // Only the five buttons listed get a picture; StartScanCB and FinishCB stay without one.
  for (const auto& [id, file] : icons) {
    controls::StylerButton* b = buttons_[id];
    b->SetIconSource(Graphic(file));
    b->SetIcon(true);
    // A caption beside a picture on the left is centred in the room right of it.
    if (b->IconAlignment() != 2) b->SetCaptionOffsetX(14);
  }
  const std::pair<QCtl, std::function<void()>*> clicks[] = {
      {QCtl::HomeCB, &commands_.home},        {QCtl::StopScanCB, &commands_.stop},
      {QCtl::StartScanCB, &commands_.restart}, {QCtl::NextCB, &commands_.next},
      {QCtl::XPButton1, &commands_.selectAll}, {QCtl::FixProblemCB, &commands_.fixErrors},
      {QCtl::FinishCB, &commands_.finish}};
  // Each Click is a copy of the command as it stands now; changing commands_ later does not reach
  // these buttons.
  for (const auto& [id, click] : clicks) buttons_[id]->Click = *click;

  picture_ = controls::AniGif::Create(column_, static_cast<int>(QCtl::AniGif1), PX(110), PY(1900), PX(480), PY(480));
  parts.Put(QCtl::AniGif1, picture_.hWnd());
  parts.Put(QCtl::ShutDownCh, MakeButtonControl(column_, QCtl::ShutDownCh,
                                                WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX | BS_MULTILINE,
                                                TwipRect{150, 2500, 2100, 600}, parts.font));
  // Three lines of the box's caption in every language, then the status.
  HWND status = parts.MakeLabel(column_, QCtl::lblStatus);
  MoveTwips(status, TwipRect{150, 3150, 2100, 1050});
  SendMessageW(status, WM_SETFONT, reinterpret_cast<WPARAM>(parts.boldFont), FALSE);
  const std::pair<QCtl, QCtl> legend[] = {{QCtl::HighDamICO, QCtl::HighDamINDL},
                                          {QCtl::MedDamICO, QCtl::MedDamINDL},
                                          {QCtl::LowDamICO, QCtl::LowDamINDL}};
  for (int i = 0; i < 3; ++i) {
    // Legend rows step 330 twips, with each label 20 twips below its icon: i = 0 puts the icon at
    // 4300 and the label at 4320, and i = 2 puts them at 4960 and 4980. The icons are owner-drawn,
    // so DrawItem paints them.
    MoveTwips(parts.MakeLabel(column_, legend[i].first, SS_OWNERDRAW), TwipRect{150, 4300 + 330 * i, 240, 240});
    MoveTwips(parts.MakeLabel(column_, legend[i].second), TwipRect{450, 4320 + 330 * i, 1800, 255});
  }
  // The logo gets no place here; Place moves it.
  parts.MakeLabel(column_, QCtl::Logo, SS_OWNERDRAW);
  // The play button lies left of the visible area and is never moved.
  parts.Put(QCtl::PlayGameCB, MakeButtonControl(column_, QCtl::PlayGameCB, WS_VISIBLE | BS_PUSHBUTTON,
                                                TwipRect{-6480, 6000, 2000, 400}, parts.font));
}

// Every styled button starts at 2160 x 495 twips at the column's origin, and Place later gives it
// its row. When creation fails it returns nullptr, and the id goes into neither the parts index
// nor buttons_.
controls::StylerButton* CommandColumn::MakeButton(QCtl id, int theme) {
  controls::StylerButton* b = controls::StylerButton::Create(column_, static_cast<int>(id), 0, 0, PX(2160), PY(495));
  if (!b) return nullptr;
  b->SetTheme(theme);
  b->SetCaptionDisableColor(RGB(183, 182, 186));
  b->SetCaptionEffectColor(RGB(255, 255, 255));
  parts_->Put(id, b->Handle());
  buttons_[id] = b;
  return b;
}

controls::StylerButton* CommandColumn::Button(QCtl id) const {
  // find instead of operator[], so asking for an unknown id adds no null entry to the map.
  auto b = buttons_.find(id);
  return b == buttons_.end() ? nullptr : b->second;
}

void CommandColumn::Place(const TwipRect& column, const TwipRect& logo) {
  MoveTwips(column_, column);
  MoveTwips(parts_->Get(QCtl::Logo), logo);
  // Every button sits at left 110 with the full button size. StartScanCB's top of 84000 puts it
  // far below the column.
  for (const auto& [id, top] : kButtonTops) MoveTwips(parts_->Get(id), TwipRect{110, top, 2160, 495});
}

bool CommandColumn::Message(UINT msg, WPARAM wp, LPARAM lp, LRESULT* result) {
  switch (msg) {
    case WM_COMMAND:
      // Every WM_COMMAND is marked as handled with result 0, but only a BN_CLICKED from PlayGameCB
      // runs anything, and only when playGame is set.
      if (LOWORD(wp) == static_cast<int>(QCtl::PlayGameCB) && HIWORD(wp) == BN_CLICKED && commands_.playGame)
        commands_.playGame();
      *result = 0;
      return true;
    case WM_DRAWITEM:
      DrawItem(reinterpret_cast<const DRAWITEMSTRUCT*>(lp));
      *result = TRUE;
      return true;
    // Any other message goes back to the panel's default handling.
    default: return false;
  }
}

void CommandColumn::DrawItem(const DRAWITEMSTRUCT* item) const {
  RECT rc = item->rcItem;
  // The background is filled first, so an item with no picture, or an empty one, still shows the
  // column colour.
  FillRect(item->hDC, &rc, back_);
  const ScanPictures& pictures = parts_->pictures;
  const ui::Image32* picture = nullptr;
  switch (static_cast<QCtl>(item->CtlID)) {
    case QCtl::Logo: picture = &pictures.logo; break;
    // risks is indexed from low (0) to high (2).
    case QCtl::HighDamICO: picture = &pictures.risks[2]; break;
    case QCtl::MedDamICO: picture = &pictures.risks[1]; break;
    case QCtl::LowDamICO: picture = &pictures.risks[0]; break;
    default: break;
  }
  if (picture && !picture->Empty()) picture->Render(item->hDC, rc.left, rc.top);
}

}  // namespace wizard
