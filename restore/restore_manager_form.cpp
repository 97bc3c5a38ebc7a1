#include "restore/restore_manager_form.h"

#include <commctrl.h>

#include <algorithm>
#include <atomic>
#include <optional>

#include "controls/link_label.h"
#include "engine/app_paths.h"
#include "engine/product_info.h"
#include "platform/dib.h"
#include "platform/language.h"
#include "platform/program_folder.h"
#include "platform/window_utils.h"
#include "platform/worker_thread.h"
#include "restore/backup_selection.h"
#include "restore/form_parts.h"
#include "restore/restore_texts.h"
#include "ui/check_list_view.h"
#include "ui/dialog_keys.h"
#include "ui/held_redraw.h"
#include "ui/modal.h"
#include "ui/pump.h"
#include "ui/twips.h"

namespace restore {

namespace {

constexpr UINT_PTR kShowRestTimer = 1;
constexpr UINT kShowRestInterval = 200;
// While the reading runs the bar moves on at least this often.
constexpr DWORD kWorkSliceMs = 15;
// Design size of the window and the places of the bottom strip's parts, in twips.
constexpr int kFormWidth = 8295, kFormHeight = 5745;
constexpr int kStripHeight = 375, kBarHeight = 260, kLinkGap = 500;

struct LinkRow {
  int id;
  int caption;
  int tip;  // a language entry; 0: the fixed tip of its row
  const wchar_t* fixedTip;
};
// The fixed tips of the two check links are texts of their own.
constexpr LinkRow kLinks[] = {
    {kCheckAllLCB, texts::kCheckAll, 0, L"Check all the errors in the list"},
    {kUnCheckAllLCB, texts::kUncheckAll, 0, L"Uncheck all the errors in the list"},
    {kRestoreLCB, texts::kRestore, texts::kRestoreTip, nullptr},
    {kFinishLCB, texts::kFinish, texts::kFinishTip, nullptr},
    {kExitLCB, texts::kExit, texts::kExitTip, nullptr},
};

ui::FontSpec LinkFont() {
  ui::FontSpec f;
  f.weight = FW_BOLD;
  f.underline = true;
  return f;
}

}  // namespace

// What the reading thread owns: the GUI side reads the counts while it runs and the rows after
// it has been joined.
struct ResListForm::Reading {
  std::atomic<std::int32_t> keysCount{0};
  std::atomic<std::int32_t> rows{0};
  std::optional<RestoreManagerModel::Read> result;
  std::optional<ui::LongestTexts> longest;  // of result's columns, when found
  bool abandoned = false;  // the window went while ShowRestore waited
  platform::WorkerThread worker;  // last member, first to go: joined before the rest is freed
};

ResListForm::ResListForm()
    : close_([this] { PostUnload(); }, [this] { return model_.Running(); }) {}

ResListForm::~ResListForm() = default;

ui::WindowClass ResListForm::Class() {
  ui::WindowClass cls{L"ClerovanResListForm"};
  cls.icon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1));
  return cls;
}

ResListForm* ResListForm::Load(HWND owner) {
  const int width = ui::TwipsToPixelsX(kFormWidth), height = ui::TwipsToPixelsY(kFormHeight);
  // Centred on the screen.
  const POINT centre = platform::CentredOnScreen(width, height);
  ui::Placement at{owner, 0, centre.x, centre.y, width, height, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN};
  std::unique_ptr<ResListForm> object(new ResListForm());
  // Making the window takes about as long as reading a large backup: both run at once.
  object->StartReading();
  ResListForm* form = Create(std::move(object), at);
  if (!form) return nullptr;
  form->CreateControls();
  form->LoadRestFormLang();
  form->Layout();
  form->SetCommandsEnabled(false);  // until the rows are in
  ui::SetFirstFocus(form->hwnd_, form->list_.hWnd());
  SetTimer(form->hwnd_, kShowRestTimer, kShowRestInterval, nullptr);
  return form;
}

void ResListForm::ShowModalOver(HWND owner) {
  if (ResListForm* form = Load(owner)) ui::ShowModal(form->hwnd(), owner);
}

HWND ResListForm::Control(int id) const {
  if (id == kFinalReportFrame) return report_ ? report_->hwnd() : nullptr;
  return GetDlgItem(hwnd_, id);
}

controls::LinkLabel* ResListForm::Link(int id) const { return controls::LinkLabel::FromHandle(Control(id)); }

void ResListForm::CreateControls() {
  const std::wstring graphics = platform::ProgramFolder() + L"\\Graphics\\";
  strip_.LoadFile(graphics + L"restore_strip.png");
  const wchar_t* risk[] = {L"risk_low.png", L"risk_medium.png", L"risk_high.png"};
  for (int k = 0; k < 3; ++k) riskPictures_[k].LoadFile(graphics + risk[k], 16, 16);
  riskImages_ = ui::RiskImageList(riskPictures_);

  list_.Attach(&model_);
  list_.Create(hwnd_, kRestoreLV, riskImages_);
  // The list's fixed background picture, tiled under its rows.
  ui::Image32 back;
  if (back.LoadFile(graphics + L"restore_list.png")) {
    ui::Bitmap picture = platform::TopDownDib(back.Width(), back.Height());
    if (picture) {
      {
        ui::MemoryDC mem(CreateCompatibleDC(nullptr));
        ui::SelectScope select(mem, picture);
        RECT all{0, 0, back.Width(), back.Height()};
        FillRect(mem, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        back.Render(mem, 0, 0);
      }
      LVBKIMAGEW image{};
      image.ulFlags = LVBKIF_SOURCE_HBITMAP | LVBKIF_STYLE_TILE;
      image.hbm = picture;  // the list owns it from here
      if (SendMessageW(list_.hWnd(), LVM_SETBKIMAGEW, 0, reinterpret_cast<LPARAM>(&image))) {
        picture.Release();
        ListView_SetTextBkColor(list_.hWnd(), CLR_NONE);  // the picture shows under the texts
      }
    }
  }

  controls::RegisterXPProgressBar();
  bar_ = controls::XPProgressBar::Create(hwnd_, kProgBar, 0, 0, 10, 10, WS_CHILD);
  bar_.SetColor(RGB(0, 128, 0));

  for (const LinkRow& row : kLinks) {
    controls::LinkLabel* link = controls::LinkLabel::Create(hwnd_, row.id, 0, 0, 10, 10);
    if (!link) continue;
    link->SetBackStyle(0);
    link->SetFont(LinkFont());
    link->SetForeColor(RGB(0, 0, 255));
    link->SetAutoSize(true);
    const int id = row.id;
    link->Click = [this, id] { OnCommand(id); };
    ShowWindow(link->Handle(), SW_HIDE);
  }
  report_ = ReportFrame::Create(hwnd_, kFinalReportFrame, &fonts_);
  BuildMenu();
}

void ResListForm::BuildMenu() {
  options_ = CreatePopupMenu();
  auto item = [&](int id) { AppendMenuW(options_, MF_STRING, id, L""); };
  item(kCheckItemMC);
  item(kUnCheckItemMC);
  AppendMenuW(options_, MF_SEPARATOR, 0, nullptr);
  item(kCheckAllMC);
  item(kUnCheckAllMC);
  AppendMenuW(options_, MF_SEPARATOR, 0, nullptr);
  item(kRestoreMC);
  AppendMenuW(options_, MF_SEPARATOR, 0, nullptr);
  item(kJumpRegEditMC);
  AppendMenuW(options_, MF_SEPARATOR, 0, nullptr);
  item(kExitMC);
  HMENU bar = CreateMenu();
  AppendMenuW(bar, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(options_), L"");
  SetMenu(hwnd_, bar);  // the bar owns the menu now; both go with the window
}

void ResListForm::LoadRestFormLang() {
  const engine::ProductInfo& g = engine::Product();
  const std::wstring caption = g.AppName + L" - " + platform::Lang(texts::kRestoreManager) + L" " + g.RestoreManagerVersion;
  SetWindowTextW(hwnd_, caption.c_str());
  for (const LinkRow& row : kLinks) {
    if (controls::LinkLabel* link = Link(row.id)) {
      link->SetCaption(platform::Lang(row.caption));
      link->SetToolTipText(row.tip ? platform::Lang(row.tip) : std::wstring(row.fixedTip));
    }
  }
  auto setItem = [&](int id, const std::wstring& text) { SetMenuText(options_, id, FALSE, text); };
  setItem(kCheckItemMC, platform::Lang(texts::kCheckItem));
  setItem(kUnCheckItemMC, platform::Lang(texts::kUncheckItem));
  setItem(kCheckAllMC, platform::Lang(texts::kCheckAll));
  setItem(kUnCheckAllMC, platform::Lang(texts::kUncheckAll));
  setItem(kRestoreMC, platform::Lang(texts::kRestoreChecked));
  setItem(kJumpRegEditMC, platform::Lang(texts::kJumpToRegEdit));
  setItem(kExitMC, platform::Lang(texts::kExit));
  if (HMENU bar = GetMenu(hwnd_)) {
    SetMenuText(bar, 0, TRUE, platform::Lang(texts::kOptions));
    DrawMenuBar(hwnd_);
  }
  list_.SetColumnCaptions();
  if (report_) report_->SetCaptions();
  Layout();
}

void ResListForm::Layout() {
  RECT client;
  GetClientRect(hwnd_, &client);
  const int stripHeight = ui::TwipsToPixelsY(kStripHeight), barHeight = ui::TwipsToPixelsY(kBarHeight);
  const int stripTop = client.bottom - stripHeight;
  if (bar_) MoveWindow(bar_.hWnd(), 0, stripTop - barHeight, client.right - ui::TwipsToPixelsX(30), barHeight, TRUE);
  const int listHeight = stripTop - (barShown_ ? barHeight : 0);
  if (list_.hWnd()) MoveWindow(list_.hWnd(), 0, 0, client.right, std::max(0, listHeight), TRUE);
  list_.FitColumns();
  // The links on the strip: the three of the first stage side by side, Finish and Exit in one place.
  const int linkTop = stripTop + ui::TwipsToPixelsY(90);
  int left = ui::TwipsToPixelsX(120);
  for (int id : {kCheckAllLCB, kUnCheckAllLCB, kRestoreLCB}) {
    if (controls::LinkLabel* link = Link(id)) {
      RECT r;
      GetWindowRect(link->Handle(), &r);
      SetWindowPos(link->Handle(), nullptr, left, linkTop, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      left += (r.right - r.left) + ui::TwipsToPixelsX(kLinkGap);
    }
  }
  // Finish and Exit share one place; where the hidden mode shows them beside the others (or
  // each other), they move along so no link covers another.
  auto shown = [&](int id) { return (GetWindowLongW(Control(id), GWL_STYLE) & WS_VISIBLE) != 0; };
  int next = ui::TwipsToPixelsX(2520);
  if (shown(kCheckAllLCB) || shown(kUnCheckAllLCB) || shown(kRestoreLCB)) next = std::max(next, left);
  for (int id : {kFinishLCB, kExitLCB}) {
    controls::LinkLabel* link = Link(id);
    if (!link) continue;
    SetWindowPos(link->Handle(), nullptr, next, linkTop, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (shown(id)) {
      RECT r;
      GetWindowRect(link->Handle(), &r);
      next += (r.right - r.left) + ui::TwipsToPixelsX(kLinkGap);
    }
  }
  InvalidateRect(hwnd_, nullptr, TRUE);
}

void ResListForm::OnPaint(HDC dc) {
  RECT client;
  GetClientRect(hwnd_, &client);
  FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  RECT strip = client;
  strip.top = client.bottom - ui::TwipsToPixelsY(kStripHeight);
  if (!strip_.Render(dc, 0, strip.top, client.right, strip.bottom - strip.top)) {
    ui::Brush grey = ui::SolidBrush(RGB(236, 240, 246));
    FillRect(dc, &strip, grey);
  }
}

void ResListForm::ShowLink(int id, bool show) {
  HWND link = Control(id);
  if (!link || ((GetWindowLongW(link, GWL_STYLE) & WS_VISIBLE) != 0) == show) return;
  ShowWindow(link, show ? SW_SHOW : SW_HIDE);
  Layout();
}

void ResListForm::ShowReadProgress(std::int32_t count) {
  if (count <= 0 || !bar_) return;
  barShown_ = true;
  barShownValue_ = 0;
  bar_.SetMin(1);
  bar_.SetMax(barMax_ = count);
  ShowWindow(bar_.hWnd(), SW_SHOW);
  Layout();
}

// The bar draws itself on every change: it moves on at most every few time slices, not per row.
// Called per row, it asks the bar nothing: each question is a window lookup.
void ResListForm::AdvanceBar(std::int32_t value) {
  constexpr ULONGLONG kBarSliceMs = 40;
  if (value > barMax_) return;
  const ULONGLONG now = GetTickCount64();
  if (value != barMax_ && value >= barShownValue_ && now - barShownAt_ < kBarSliceMs) return;
  barShownAt_ = now;
  barShownValue_ = value;
  bar_.SetValue(value);
}

void ResListForm::SetCommandsEnabled(bool enabled) {
  for (const LinkRow& row : kLinks)
    if (controls::LinkLabel* link = Link(row.id)) link->SetEnabled(enabled);
  if (HMENU bar = GetMenu(hwnd_)) {
    EnableMenuItem(bar, 0, MF_BYPOSITION | (enabled ? MF_ENABLED : MF_GRAYED));
    DrawMenuBar(hwnd_);
  }
}

void ResListForm::StartReading() {
  if (!model_.BeginLoad(engine::Paths().RegBackupsPath, Selection().SelectedBackupFile)) return;
  auto reading = std::make_shared<Reading>();
  Reading* r = reading.get();  // lives until the thread is joined
  auto read = [r, path = model_.DataPath()] {
    std::optional<ui::LongestTextsFinder> finder;
    BackupFormat columns = BackupFormat::None;
    std::size_t seen = 0;
    r->result = RestoreManagerModel::ReadRows(path, [&](const BackupFile& sofar) {
      r->keysCount.store(sofar.keysCount, std::memory_order_relaxed);
      r->rows.store(static_cast<std::int32_t>(sofar.rows.size()), std::memory_order_relaxed);
      // The columns' widths need every row's texts: taken here, while each row is fresh, they
      // cost the window nothing.
      for (; seen < sofar.rows.size(); ++seen) {
        if (!finder) finder.emplace(RestoreListView::LongestTextsOf(columns = sofar.format));
        RestoreListView::AddLongest(*finder, seen, sofar.rows[seen], columns);
      }
    });
    if (r->result && finder && columns == r->result->format) r->longest = finder->Take();
  };
  if (!r->worker.Start(read)) read();  // no thread to be had: read here and now
  reading_ = std::move(reading);
}

void ResListForm::AbandonReading() {
  if (!reading_) return;
  reading_->abandoned = true;
  reading_->worker.Join();
  reading_.reset();
  model_.FinishLoad(std::nullopt);
}

bool ResListForm::ShowRestore() {
  KillTimer(hwnd_, kShowRestTimer);
  if (readStarted_) return model_.Format() != BackupFormat::None;
  readStarted_ = true;
  bool read = false;
  std::optional<ui::LongestTexts> longest;
  // The commands, the bar, the links and the list change at once after the reading: the window
  // is drawn once, when all of them have (each drew itself before, and the menu bar its frame).
  std::optional<ui::HeldRedraw> held;
  // Held by this frame as well: the window may go while it waits. The commands are off since Load.
  if (std::shared_ptr<Reading> reading = reading_) {
    close_.BeginWork();
    bool barAsked = false;
    auto progress = [&] {
      const std::int32_t count = reading->keysCount.load(std::memory_order_relaxed);
      if (!barAsked && count > 0) {
        barAsked = true;
        ShowReadProgress(count);
      }
      if (barShown_) AdvanceBar(reading->rows.load(std::memory_order_relaxed));
    };
    reading->worker.WaitPumping(kWorkSliceMs, progress);
    if (reading->abandoned) return false;  // nothing of the window is left to touch
    reading_.reset();
    progress();  // a short reading may end before the first look
    read = model_.FinishLoad(std::move(reading->result));
    longest = std::move(reading->longest);
    if (read) held.emplace(hwnd_);
    SetCommandsEnabled(true);
    close_.EndWork();
  }
  if (!read) {
    Message(texts::kBackupUnreadable, MB_OK | MB_ICONERROR);
    Unload();
    return false;
  }
  if (barShown_) bar_.SetValue(std::min(model_.RowCount(), bar_.Max()));
  // Columns, rows, widths and the scroll to the end cost one paint of the list, not one each.
  list_.HoldRedraw(true);
  list_.MakeColumns();
  list_.Sync(held ? held->Shown() : IsWindowVisible(hwnd_) != FALSE);
  list_.FitColumns(longest ? &*longest : nullptr);
  for (int id : {kCheckAllLCB, kUnCheckAllLCB, kRestoreLCB}) ShowWindow(Control(id), SW_SHOW);
  Layout();
  list_.HoldRedraw(false);
  return true;
}

void ResListForm::Unload() {
  if (!hwnd_) return;
  if (close_.Request()) return;
  // The work's end closes it.
}

void ResListForm::OnKey(UINT vk) {
  if (vk == kHiddenModeKeys[0]) {
    hiddenStep1_ = 1;
    hiddenStep2_ = 0;
  } else if (vk == kHiddenModeKeys[1] && hiddenStep1_) {
    hiddenStep2_ = 1;
  } else if (vk == kHiddenModeKeys[2] && hiddenStep1_ && hiddenStep2_) {
    RevealHiddenCommands();
  } else {
    hiddenStep1_ = hiddenStep2_ = 0;
  }
}

void ResListForm::RevealHiddenCommands() {
  if (!revealed_) {
    revealed_ = true;
    // After the restore item: the two hidden commands, captions that stay as they are.
    const int count = GetMenuItemCount(options_);
    int after = -1;
    for (int k = 0; k < count; ++k)
      if (GetMenuItemID(options_, k) == static_cast<UINT>(kRestoreMC)) after = k;
    InsertMenuW(options_, after + 1, MF_BYPOSITION | MF_STRING, kDeleteMC, L"&Delete Checked Items");
    InsertMenuW(options_, after + 2, MF_BYPOSITION | MF_STRING, kDelUpdateMC, L"&Delete && Update");
    // The rewrite needs the six-field format and every row's typed data sound.
    if (!model_.CanRewritePair()) EnableMenuItem(options_, kDelUpdateMC, MF_BYCOMMAND | MF_GRAYED);
  }
  for (const LinkRow& row : kLinks) ShowLink(row.id, true);
  Layout();
}

void ResListForm::ShowPopupMenu() {
  ui::DoEvents();
  if (!IsWindow(hwnd_) || !IsWindowVisible(Control(kCheckAllLCB))) return;
  POINT at;
  GetCursorPos(&at);
  TrackPopupMenu(options_, TPM_LEFTALIGN | TPM_RIGHTBUTTON, at.x, at.y, 0, hwnd_, nullptr);
}

void ResListForm::OnListNotify(NMHDR* hdr, LRESULT* result) {
  if (hdr->code == LVN_KEYDOWN) {
    const WORD vk = reinterpret_cast<NMLVKEYDOWN*>(hdr)->wVKey;
    OnKey(vk);
  }
  if (hdr->code == NM_RCLICK) {
    ShowPopupMenu();
    return;
  }
  list_.Notify(hdr, result);
}

LRESULT ResListForm::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_TIMER:
      if (wp == kShowRestTimer) {
        KillTimer(hwnd_, kShowRestTimer);
        ShowRestore();
      }
      return 0;
    case WM_SIZE:
      Layout();
      return 0;
    case WM_COMMAND:
      if (HIWORD(wp) == 0 || HIWORD(wp) == 1) OnCommand(LOWORD(wp));
      return 0;
    case WM_NOTIFY: {
      auto* hdr = reinterpret_cast<NMHDR*>(lp);
      LRESULT result = 0;
      if (hdr->idFrom == static_cast<UINT_PTR>(kRestoreLV)) {
        OnListNotify(hdr, &result);
        return result;
      }
      return Default(msg, wp, lp);
    }
    case WM_KEYDOWN:
      OnKey(static_cast<UINT>(wp));
      return 0;
    case WM_SYSKEYDOWN:
      OnKey(static_cast<UINT>(wp));
      return Default(msg, wp, lp);
    case WM_CLOSE:
      Unload();
      return 0;
    case WM_DESTROY:
      KillTimer(hwnd_, kShowRestTimer);
      AbandonReading();
      model_.Clear();  // the next load starts clean
      return 0;
    default:
      return Default(msg, wp, lp);
  }
}

}  // namespace restore
