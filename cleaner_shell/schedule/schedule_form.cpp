/*
 * Builds the schedule window from table rows laid out in twips converted to pixels, and keeps it
 * as a view of a ScheduleDialogModel. WM_CREATE creates the controls, sets their language texts,
 * fills the model from the schedule and calls Sync, which pushes values, enabled states, label
 * colours and picker values into the controls. User changes arrive as WM_COMMAND value-change
 * codes or DTN_DATETIMECHANGE notifications, go into the model and are followed by a full Sync.
 * The syncing_ flag makes OnValueChanged ignore value changes that arrive while Sync runs. OK runs
 * ConfirmSchedule before closing; Cancel and the close box only close.
 */
#include "cleaner_shell/schedule/schedule_form.h"

#include <commctrl.h>

#include "cleaner_shell/common/shell_util.h"
#include "cleaner_shell/schedule/schedule_dates.h"
#include "cleaner_shell/schedule/schedule_texts.h"
#include "controls/styler_button.h"
#include "engine/product_info.h"
#include "platform/language.h"
#include "platform/services.h"
#include "platform/window_utils.h"
#include "ui/check_box.h"
#include "ui/date_picker.h"
#include "ui/dialog_keys.h"
#include "ui/frame.h"
#include "ui/modal.h"
#include "ui/option_button.h"
#include "ui/twips.h"

namespace cleaner {

namespace {

using C = SchCtl;
namespace t = texts::schedule;

// The client area in twips; Open converts it to pixels and grows it by the frame and caption with
// AdjustWindowRectEx.
constexpr int kClientWidthTwips = 11895, kClientHeightTwips = 7425;
constexpr int kPickerWidth = 2895, kPickerHeight = 375;
// OnValueChanged and OnPickerChanged subtract this base from a control's id to find its SchCtl, so
// model controls use ids 100 to 134; the buttons' ids 300 to 302 fall outside that range.
constexpr int kIdBase = 100;  // control id of a model control: kIdBase + its index

enum class Kind { Check, Option, Frame, Picker, Label };

// tip, when nonzero, is a language entry that LoadSchScanLang sets as the control's tooltip.
struct Row {
  SchCtl ctl;
  Kind kind;
  int left, top, width, height;  // twips, within the window or the frame
  int caption;                    // language entry; 0: set elsewhere
  int tip = 0;
  int pickerStyle = 0;            // 0 time, 1 date, 2 weekday, 3 day of month
};

// Each label sits kLabelTop twips above the top written beside it, e.g. 675 - 15 = 660 for the
// fixed date's label.
constexpr int kBoxW = 5300, kBoxH = 255, kLabelTop = 15;

// Creation order is Tab order; a frame's rows follow it and sit inside it.
const Row kRows[] = {
    {C::FrameScanMode, Kind::Frame, 120, 480, 5775, 2055, t::kScanMode},
    {C::QuickScan, Kind::Option, 360, 360, kBoxW, kBoxH, t::kQuickScan},
    {C::CustScan, Kind::Option, 360, 720, kBoxW, kBoxH, t::kCustomScan},
    {C::FullScan, Kind::Option, 360, 1080, kBoxW, kBoxH, t::kFullScan},
    {C::FrameCustomAction, Kind::Frame, 6000, 480, 5775, 2055, t::kCustomAction},
    {C::AutoRepair, Kind::Check, 120, 240, kBoxW, kBoxH, t::kAutoRepair, t::kAutoRepairTip},
    {C::AutoShutDown, Kind::Check, 120, 525, kBoxW, kBoxH, t::kAutoShutDown, t::kAutoShutDownTip},
    {C::MinTray, Kind::Option, 120, 900, kBoxW, kBoxH, t::kScanInTray},
    {C::LoadScanWindow, Kind::Option, 120, 1170, kBoxW, kBoxH, t::kScanWindow},
    {C::FrameSchDateTime, Kind::Frame, 120, 2565, 5775, 2055, t::kDateTimeFrame},
    {C::SpecificDateTime, Kind::Check, 240, 240, kBoxW, kBoxH, t::kOnceAt},
    {C::LblFixedDate, Kind::Label, 120, 675 - kLabelTop, 1200, kBoxH, t::kDate},
    {C::PickSchDate, Kind::Picker, 1440, 600, kPickerWidth, kPickerHeight, 0, 0, 1},
    {C::LblFixedTime, Kind::Label, 120, 1350 - kLabelTop, 1200, kBoxH, t::kTime},
    {C::PickSchTime, Kind::Picker, 1440, 1320, kPickerWidth, kPickerHeight, 0, 0, 0},
    {C::FrameDaily, Kind::Frame, 6000, 2565, 5775, 2055, t::kDailyFrame},
    {C::DailyScan, Kind::Check, 240, 480, kBoxW, kBoxH, t::kDailyBox},
    {C::LblDailyTime, Kind::Label, 120, 1020 - kLabelTop, 960, kBoxH, t::kTime},
    {C::PickDailyTime, Kind::Picker, 1200, 960, kPickerWidth, kPickerHeight, 0, 0, 0},
    {C::AnyTimeDaily, Kind::Check, 120, 1560, kBoxW, kBoxH, t::kAnyTime},
    {C::FrameWeekly, Kind::Frame, 120, 4650, 5775, 2055, t::kWeeklyFrame},
    {C::WeeklyScan, Kind::Check, 360, 240, kBoxW, kBoxH, t::kWeeklyBox},
    {C::LblWeeklyDate, Kind::Label, 120, 645 - kLabelTop, 1200, kBoxH, t::kWeekday},
    {C::PickWeeklyDay, Kind::Picker, 1440, 600, kPickerWidth, kPickerHeight, 0, 0, 2},
    {C::LblWeeklyTime, Kind::Label, 120, 1155 - kLabelTop, 1200, kBoxH, t::kTime},
    {C::PickWeeklyTime, Kind::Picker, 1440, 1080, kPickerWidth, kPickerHeight, 0, 0, 0},
    {C::AnyTimeWeekly, Kind::Check, 120, 1635, kBoxW, kBoxH, t::kAnyTime},
    {C::FrameMonthly, Kind::Frame, 6000, 4650, 5775, 2055, t::kMonthlyFrame},
    {C::MonthlyScan, Kind::Check, 240, 240, kBoxW, kBoxH, t::kMonthlyBox},
    {C::LblMonthlyDate, Kind::Label, 0, 645 - kLabelTop, 1080, kBoxH, t::kMonthDay},
    {C::PickMonthlyDay, Kind::Picker, 1200, 600, kPickerWidth, kPickerHeight, 0, 0, 3},
    {C::LblMonthlyTime, Kind::Label, 0, 1155 - kLabelTop, 1080, kBoxH, t::kTime},
    {C::PickMonthlyTime, Kind::Picker, 1200, 1080, kPickerWidth, kPickerHeight, 0, 0, 0},
    {C::AnyTimeMonthly, Kind::Check, 120, 1635, kBoxW, kBoxH, t::kAnyTime},
};

struct ButtonRow {
  int id, left, caption;
};
// Buttons are not model controls: they take their own ids, all sit 6840 twips down, and OnButton
// handles them.
const ButtonRow kButtons[] = {{kSchBtnCancel, 3000, t::kCancel}, {kSchBtnReset, 5070, t::kReset}, {kSchBtnOk, 7200, t::kOk}};

// Origin and size are converted separately and the converted size is added to the converted
// origin: left 120 with width 5775 gives right = px(120) + px(5775).
RECT Twips(int left, int top, int width, int height) {
  const int x = ui::TwipsToPixelsX(left), y = ui::TwipsToPixelsY(top);
  return RECT{x, y, x + ui::TwipsToPixelsX(width), y + ui::TwipsToPixelsY(height)};
}

ui::FontSpec DialogFont() {
  ui::FontSpec f;
  f.name = L"MS Sans Serif";
  f.points = 8.25;
  return f;
}

// The large or small icon size comes from the system metrics, and the same width is used for both
// dimensions.
HICON DialogIcon(bool small) {
  const int size = GetSystemMetrics(small ? SM_CXSMICON : SM_CXICON);
  // The schedule's own picture (resource 2); the program's icon where it is missing.
  if (HICON own = static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(2), IMAGE_ICON, size, size, 0)))
    return own;
  return ProgramIcon(small);
}

}  // namespace

// The model takes the local time once here, which fixes the fixed date's earliest value for the
// dialog's life.
ScheduleForm::ScheduleForm()
    : model_(platform::Services().LocalTime()), colours_(RGB(0, 0, 0), RGB(255, 255, 255)) {}

ui::WindowClass ScheduleForm::Class() {
  ui::WindowClass cls = ShellClass(kScheduleFormClass, IDC_ARROW);
  cls.icon = DialogIcon(false);
  cls.smallIcon = DialogIcon(true);
  return cls;
}

// AdjustWindowRectEx turns the wanted client size into the outer size for this style, so the twips
// layout fits inside the caption and border; a null form skips the default button and goes to the
// caller as it is.
ScheduleForm* ScheduleForm::Open(HWND owner) {
  const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
  const DWORD exStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;
  RECT r{0, 0, ui::TwipsToPixelsX(kClientWidthTwips), ui::TwipsToPixelsY(kClientHeightTwips)};
  AdjustWindowRectEx(&r, style, FALSE, exStyle);
  const int w = r.right - r.left, h = r.bottom - r.top;
  const POINT centre = platform::CentredOnScreen(w, h);
  ui::Placement at{owner, 0, centre.x, centre.y, w, h, style, exStyle};
  ScheduleForm* form = Create(std::unique_ptr<ScheduleForm>(new ScheduleForm()), at);
  // Enter anywhere but on a push button is OK, as in a dialog.
  if (form) ui::SetDefaultButton(form->hwnd_, kSchBtnOk);
  return form;
}

void ScheduleForm::ShowModal(HWND owner) {
  // Nothing is shown when creation fails.
  if (ScheduleForm* form = Open(owner)) ui::ShowModal(form->hwnd_, owner);
}

void ScheduleForm::CreateControls() {
  // The tooltips and the window's white background are set up before any child exists.
  tips_.Create(hwnd_);
  colours_.SetParentBack(hwnd_, RGB(255, 255, 255));
  const HFONT font = fonts_.Get(DialogFont());
  auto setFont = [font](HWND w) { SendMessageW(w, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE); };

  // The enable box is the only control enabled from the start; its caption is the same in every language.
  ui::CheckBox* enable = ui::CheckBox::New(hwnd_, kIdBase + static_cast<int>(C::EnableSchedule),
                                           Twips(240, 120, 8655, 255), L"Enable Scan Schedule");
  controls_[static_cast<int>(C::EnableSchedule)] = enable->hwnd();
  setFont(enable->hwnd());

  // Tracks the latest frame: every row after a Frame row is created as its child until the next
  // frame, and the positions of those rows are relative to it.
  HWND frame = hwnd_;
  for (const Row& row : kRows) {
    const int id = kIdBase + static_cast<int>(row.ctl);
    const RECT at = Twips(row.left, row.top, row.width, row.height);
    HWND made = nullptr;
    switch (row.kind) {
      case Kind::Frame:
        if (ui::Frame* f = ui::Frame::New(hwnd_, id, at)) frame = made = f->hwnd();
        colours_.SetParentBack(frame, RGB(255, 255, 255));
        break;
      case Kind::Check:
        if (ui::CheckBox* b = ui::CheckBox::New(frame, id, at)) made = b->hwnd();
        break;
      case Kind::Option:
        if (ui::OptionButton* b = ui::OptionButton::New(frame, id, at)) made = b->hwnd();
        break;
      case Kind::Picker: {
        // Time pickers (style 0) use an up-down control and the time-of-day format; weekday and
        // month-day pickers show only the weekday name or the two-digit day.
        made = ui::CreateDatePicker(frame, id, at, row.pickerStyle == 0 ? DTS_UPDOWN : 0);
        if (row.pickerStyle == 0) ui::SetDatePickerFormat(made, ui::TimeOfDayFormat());
        if (row.pickerStyle == 2) ui::SetDatePickerFormat(made, L"dddd");
        if (row.pickerStyle == 3) ui::SetDatePickerFormat(made, L"dd");
        break;
      }
      case Kind::Label:
        // SS_RIGHT right-aligns the text towards its picker, and SS_NOPREFIX keeps an ampersand in
        // a translated text from becoming a mnemonic.
        made = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_RIGHT | SS_NOPREFIX, at.left, at.top,
                               at.right - at.left, at.bottom - at.top, frame,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
        if (made) colours_.SetTransparent(made);
        break;
    }
    // A control that could not be created keeps a null handle, which Sync and LoadSchScanLang
    // skip.
    if (!made) continue;
    controls_[static_cast<int>(row.ctl)] = made;
    setFont(made);
  }
  // The picker's own lower bound matches the model's clamp in SetPicker.
  ui::SetDatePickerEarliest(Control(C::PickSchDate), model_.EarliestFixedDate());

  // Buttons start with empty captions that LoadSchScanLang fills; they are not kept in controls_
  // and are found later by id through GetDlgItem.
  for (const ButtonRow& b : kButtons) {
    const RECT at = Twips(b.left, 6840, 1815, 495);
    controls::StylerButton* button = controls::StylerButton::Create(hwnd_, b.id, at.left, at.top, at.right - at.left,
                                                                    at.bottom - at.top, nullptr, L"");
    if (!button) continue;
    button->SetTheme(4);
    button->SetCaptionDisableColor(12236471);
    button->SetCaptionEffectColor(16777215);
    button->SetFont(DialogFont());
  }
}

void ScheduleForm::LoadSchScanLang() {
  using platform::Lang;
  // The window title is the product's name, a dash, and the translated title.
  SetWindowTextW(hwnd_, (engine::Product().AppName + L" - " + Lang(t::kTitle)).c_str());
  for (const Row& row : kRows) {
    HWND c = Control(row.ctl);
    if (!c || !row.caption) continue;
    // Labels get a trailing colon; pickers have caption 0 and get no text, and the enable box is
    // not in kRows, so its fixed caption stays.
    SetWindowTextW(c, (Lang(row.caption) + (row.kind == Kind::Label ? L":" : L"")).c_str());
    if (row.tip) tips_.Set(c, Lang(row.tip));
  }
  for (const ButtonRow& b : kButtons)
    if (controls::StylerButton* button = controls::StylerButton::FromHandle(Button(b.id))) button->SetCaption(Lang(b.caption));
}

// The window mirrors the model: values, own enabled states, label colours and picker values.
void ScheduleForm::Sync() {
  // A control is written only where it differs from the model, so unchanged controls are left
  // alone.
  syncing_ = true;
  for (int i = 0; i < kSchCtlCount; ++i) {
    const auto c = static_cast<SchCtl>(i);
    HWND w = controls_[i];
    if (!w) continue;
    // Frames have no value of their own; only their enabled state is mirrored.
    if (IsSchFrame(c)) {
      if (ui::Frame* f = ui::Frame::FromHandle(w)) f->SetEnabled(model_.Enabled(c));
      continue;
    }
    if (IsSchLabel(c)) {
      if (colours_.Text(w) != model_.LabelColour(c)) colours_.SetText(w, model_.LabelColour(c));
      continue;
    }
    // A control follows only its own enabled flag; a disabled frame is applied to the frame window
    // itself.
    ui::SetControlEnabled(w, model_.Enabled(c));
    if (IsSchPicker(c)) {
      const SYSTEMTIME shown = ui::DatePickerValue(w), wanted = model_.Picker(c);
      // Pickers are compared as DateTimeText, which has no milliseconds, so a value that differs
      // only in milliseconds is not rewritten.
      if (DateTimeText(shown) != DateTimeText(wanted)) ui::SetDatePickerValue(w, wanted);
    } else if (ui::OptionButton* o = ui::OptionButton::FromHandle(w)) {
      if (o->Value() != model_.Value(c)) o->SetValue(model_.Value(c));
    } else if (ui::CheckBox* b = ui::CheckBox::FromHandle(w)) {
      if (b->Value() != model_.Value(c)) b->SetValue(model_.Value(c));
    }
  }
  syncing_ = false;
}

void ScheduleForm::OnValueChanged(HWND control) {
  if (syncing_) return;
  const int index = GetDlgCtrlID(control) - kIdBase;
  // Ids outside the model's range, such as a button's, are ignored.
  if (index < 0 || index >= kSchCtlCount) return;
  const auto c = static_cast<SchCtl>(index);
  if (ui::OptionButton* o = ui::OptionButton::FromHandle(control)) {
    // An option turning off is ignored: the model clears it when a mate is selected.
    if (o->Value()) model_.SetValue(c, true);  // the group-mates' clearing follows from the model
  } else if (ui::CheckBox* b = ui::CheckBox::FromHandle(control)) {
    model_.SetValue(c, b->Value());
  }
  // Syncs the whole window, so every rule the change triggered shows up; e.g. ticking auto repair
  // enables the shut-down box.
  Sync();
}

void ScheduleForm::OnPickerChanged(HWND picker) {
  const int index = GetDlgCtrlID(picker) - kIdBase;
  if (index < 0 || index >= kSchCtlCount) return;
  const auto c = static_cast<SchCtl>(index);
  // The model may clamp the value, e.g. a fixed date before the earliest one, and Sync then writes
  // the clamped value back into the picker.
  model_.SetPicker(c, ui::DatePickerValue(picker));
  Sync();
}

// Reset changes only the model and the window; nothing is stored until OK.
void ScheduleForm::OnButton(int id) {
  switch (id) {
    case kSchBtnOk:
      ConfirmSchedule(model_);
      EndNow();
      break;
    case kSchBtnReset:
      model_.Reset(platform::Services().LocalTime());
      Sync();
      break;
    case kSchBtnCancel:
      EndNow();
      break;
    default:
      break;
  }
}

LRESULT ScheduleForm::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    // Sync needs the controls made and the model filled, so it comes last.
    case WM_CREATE:
      CreateControls();
      LoadSchScanLang();
      model_.Fill(platform::Services().LocalTime());
      Sync();
      return 0;
    case WM_COMMAND:
      // A value change carries the control's handle in lp; a click is handled only for the three
      // button ids.
      if (HIWORD(wp) == ui::kValueChanged)
        OnValueChanged(reinterpret_cast<HWND>(lp));
      else if (HIWORD(wp) == BN_CLICKED && LOWORD(wp) >= kSchBtnCancel && LOWORD(wp) <= kSchBtnOk)
        OnButton(LOWORD(wp));
      return 0;
    case WM_NOTIFY: {
      const auto* hdr = reinterpret_cast<const NMHDR*>(lp);
      // Only the date-time change code is handled; every other notification is answered with 0.
      if (hdr && hdr->code == DTN_DATETIMECHANGE) OnPickerChanged(hdr->hwndFrom);
      return 0;
    }
    case WM_CTLCOLORSTATIC:
      // Static controls, the labels among them, get their text colour and background brush from
      // colours_.
      return reinterpret_cast<LRESULT>(colours_.Answer(reinterpret_cast<HDC>(wp), reinterpret_cast<HWND>(lp)));
    case WM_CLOSE:
      EndNow();  // as Cancel
      return 0;
    default:
      return Default(msg, wp, lp);
  }
}

}  // namespace cleaner
