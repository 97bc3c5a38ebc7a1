/*
 * Shows the please-wait window. Open creates it borderless, centred and with no taskbar button;
 * WM_CREATE adds the bar and the centred bold label; then it sets the captions and the bar's range
 * of 0 to 100 and starts Timer1. On each timer tick ProcessingModel supplies the next value and
 * interval, and the timer is re-armed with that interval. Once the model reports the bar full,
 * Finish stops the timer, hides the window, shows a warning and destroys the window.
 */
#include "restore/processing_form.h"

#include "platform/language.h"
#include "platform/program_title.h"
#include "platform/services.h"
#include "platform/window_utils.h"
#include "restore/backup_list_texts.h"
#include "ui/twips.h"

namespace restore {

namespace {

// The window is 30 twips wider than the bar, and the label spans the window's full width.
constexpr int kWidth = 4575, kHeight = 825;        // twips
constexpr int kBarWidth = 4545, kBarHeight = 375;  // twips
// The label starts 60 twips below the bar's bottom edge at 375.
constexpr int kLabelTop = 435, kLabelHeight = 255;

}  // namespace

// An empty random is passed on as it is, and the model then uses its own generator.
ProcessingForm::ProcessingForm(ProcessingModel::Random random)
    : progress_(std::move(random)), colours_(GetSysColor(COLOR_WINDOWTEXT), RGB(255, 255, 255)) {}

ui::WindowClass ProcessingForm::Class() {
  ui::WindowClass cls{kClassName};
  cls.background = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  return cls;
}

// Returns nullptr when the window cannot be created; otherwise the window is shown and its timer
// is running.
ProcessingForm* ProcessingForm::Open(ProcessingModel::Random random) {
  ui::Placement at;
  at.width = ui::TwipsToPixelsX(kWidth);
  at.height = ui::TwipsToPixelsY(kHeight);
  // Centred on the screen whatever window is in front, since the window has no owner.
  const POINT centre = platform::CentredOnScreen(at.width, at.height);
  at.x = centre.x;
  at.y = centre.y;
  at.style = WS_POPUP | WS_CLIPCHILDREN;  // no border, no buttons
  at.exStyle = WS_EX_TOOLWINDOW;          // no taskbar button
  // Creating the window runs WM_CREATE, so bar_ and the label exist for the calls below.
  ProcessingForm* form = Create(std::unique_ptr<ProcessingForm>(new ProcessingForm(std::move(random))), at);
  if (!form) return nullptr;
  // The window title and the label both show the same language text.
  form->LoadProgBarFLang();
  // The range 0 to 100 matches the model, which never reports a value above 100.
  form->bar_.SetMin(0);
  form->bar_.SetMax(100);
  // The first tick comes after kFirstInterval (80 ms); every later interval is drawn by the model.
  SetTimer(form->hwnd_, kTimer1, kFirstInterval, nullptr);
  ShowWindow(form->hwnd_, SW_SHOWNORMAL);
  return form;
}

// Makes the bar at the top-left and the label under it.
void ProcessingForm::CreateControls() {
  // The bar's window class must be registered before the bar can be created.
  controls::RegisterXPProgressBar();
  bar_ = controls::XPProgressBar::Create(hwnd_, kProgressBar1, 0, 0, ui::TwipsToPixelsX(kBarWidth),
                                         ui::TwipsToPixelsY(kBarHeight), WS_CHILD | WS_VISIBLE);
  // SS_NOPREFIX keeps an ampersand in the text from turning into an underline.
  HWND label = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_CENTER | SS_NOPREFIX, 0,
                               ui::TwipsToPixelsY(kLabelTop), ui::TwipsToPixelsX(kWidth), ui::TwipsToPixelsY(kLabelHeight),
                               hwnd_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kProcessL)), GetModuleHandleW(nullptr),
                               nullptr);
  if (label) {
    ui::FontSpec bold;
    bold.weight = FW_BOLD;
    SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_.Get(bold)), FALSE);
    // Gives the label the window's white, so no gray box shows behind it.
    colours_.SetBack(label, RGB(255, 255, 255));
  }
}

void ProcessingForm::LoadProgBarFLang() {
  const std::wstring text = platform::Lang(listtexts::kProcessing);
  SetWindowTextW(hwnd_, text.c_str());
  SetWindowTextW(Control(kProcessL), text.c_str());
}

// Advances the bar by one model tick and either finishes or re-arms the timer.
void ProcessingForm::Tick() {
  // A tick that is already queued when Finish runs does nothing.
  if (finished_) return;
  const ProcessingStep step = progress_.Tick();
  bar_.SetValue(step.value);
  // Fullness is checked only after the bar is set, so the bar shows 100 before the warning.
  if (step.full) {
    Finish();
    return;
  }
  interval_ = step.nextInterval;
  // SetTimer with the same id replaces Timer1's period, so each tick waits its own randomly drawn
  // interval.
  SetTimer(hwnd_, kTimer1, interval_, nullptr);
}

// Ends the window once. This order matters because the warning is modal and keeps messages running
// while it is shown.
void ProcessingForm::Finish() {
  // The timer stops first, so the box comes once and the window goes once.
  finished_ = true;
  // With no timer left, no further tick can reach Tick while the warning is up.
  KillTimer(hwnd_, kTimer1);
  // Hidden first, so only the warning is visible.
  ShowWindow(hwnd_, SW_HIDE);
  // No owner, so the warning does not depend on the window that is about to go.
  platform::Services().ShowMessage(nullptr, platform::Lang(listtexts::kProcessingTooLong), platform::ProgramTitle(),
                                   MB_OK | MB_ICONWARNING);
  // The window destroys itself after the warning is dismissed.
  DestroyWindow(hwnd_);
}

LRESULT ProcessingForm::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_CREATE:
      CreateControls();
      return 0;
    case WM_TIMER:
      // Only Timer1 drives the bar.
      if (wp == kTimer1) Tick();
      return 0;
    // The label is painted white behind bold window-text-coloured text.
    case WM_CTLCOLORSTATIC:
      return reinterpret_cast<LRESULT>(colours_.Answer(reinterpret_cast<HDC>(wp), reinterpret_cast<HWND>(lp)));
    case WM_DESTROY:
      // Stops the timer when the window is destroyed by any path, not only through Finish.
      KillTimer(hwnd_, kTimer1);
      return 0;
    default:
      return Default(msg, wp, lp);
  }
}

}  // namespace restore
