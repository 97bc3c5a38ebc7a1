// The Restore Manager's commands: restore, the hidden delete and rewrite, checks, the jump to the
// registry editor and the final report. Each action runs with the commands disabled, lets the
// message loop run now and then, and ends with one box that tells how it went.
#include <windows.h>
#include <commctrl.h>

#include "engine/product_info.h"
#include "engine/registry_editor_jump.h"
#include "platform/language.h"
#include "platform/services.h"
#include "restore/restore_manager_form.h"
#include "restore/restore_texts.h"
#include "ui/pump.h"

namespace restore {

int ResListForm::Message(int entry, UINT flags, const std::wstring& extra) {
  std::wstring text = platform::Lang(entry);
  if (!extra.empty()) text += L" " + extra;
  return platform::Services().ShowMessage(hwnd_, text, engine::Product().AppTitle, flags);
}

void ResListForm::CheckAll() {
  model_.CheckAll();
  list_.Sync(false);
}

void ResListForm::UncheckAll() {
  model_.UncheckAll();
  list_.Sync(false);
}

void ResListForm::CheckSelected(bool checked) {
  const int row = list_.SelectedRow();
  if (row < 0 || row >= model_.RowCount()) return;
  model_.SetChecked(row, checked);
  list_.Sync(false);
}

ActionCounts ResListForm::RestoreChecked() {
  if (model_.RowCount() == 0) return ActionCounts{};
  ActionCounts counts;
  {
    ui::DeferredClose::Work work(close_);
    SetCommandsEnabled(false);
    // The bar counts the visited rows; it is on screen only when the reading showed it.
    bar_.SetMin(0);
    bar_.SetValue(0);
    barShownValue_ = 0;
    bar_.SetMax(barMax_ = model_.RowCount());
    ui::YieldPump pump;
    counts = model_.RestoreChecked([&](std::int32_t done, std::int32_t) {
      AdvanceBar(done);
      pump.Tick();
    });
    SetCommandsEnabled(true);
  }
  list_.Sync(false);
  list_.FitColumns();
  // The finish link takes the place of the first three.
  for (int id : {kCheckAllLCB, kUnCheckAllLCB, kRestoreLCB}) ShowLink(id, false);
  ShowLink(kFinishLCB, true);
  return counts;
}

void ResListForm::RestoreCommand() {
  if (model_.RowCount() == 0) {
    Message(texts::kNothingToRestore, MB_OK | MB_ICONERROR);
    return;
  }
  if (!model_.AnyChecked()) {
    Message(texts::kNothingChecked, MB_OK | MB_ICONERROR);
    return;
  }
  const ActionCounts counts = RestoreChecked();
  // A plain "done" only when every checked row was put back.
  if (counts.failed > 0)
    Message(texts::kSomeNotRestored, MB_OK | MB_ICONWARNING, std::to_wstring(counts.failed));
  else
    Message(texts::kActionDone, MB_OK | MB_ICONINFORMATION);
}

void ResListForm::DeleteCommand(bool update) {
  if (model_.RowCount() == 0) {
    Message(texts::kNothingToDelete, MB_OK | MB_ICONERROR);
    return;
  }
  if (!model_.AnyChecked()) {
    Message(texts::kNothingChecked, MB_OK | MB_ICONERROR);
    return;
  }
  if (update && !model_.CanRewritePair()) return;
  ActionCounts counts;
  bool rewritten = true;
  {
    ui::DeferredClose::Work work(close_);
    SetCommandsEnabled(false);
    ui::YieldPump pump;
    counts = model_.DeleteChecked([&](std::int32_t, std::int32_t) { pump.Tick(); });
    if (update) rewritten = model_.RewritePair();
    SetCommandsEnabled(true);
  }
  list_.Sync(false);
  list_.FitColumns();
  const std::wstring failed = counts.failed > 0 ? std::to_wstring(counts.failed) : std::wstring();
  if (!rewritten) {
    std::wstring extra;
    if (counts.failed > 0) extra = L"\n\n" + platform::Lang(texts::kSomeNotDeleted) + L" " + failed;
    Message(texts::kRewriteFailed, MB_OK | MB_ICONWARNING, extra);
  } else if (counts.failed > 0) {
    Message(texts::kSomeNotDeleted, MB_OK | MB_ICONWARNING, failed);
  } else {
    Message(texts::kActionDone, MB_OK | MB_ICONINFORMATION);
  }
}

void ResListForm::ShowFinalReport() {
  if (!report_) return;
  report_->Clear();
  report_->SetNumbers(model_.Counters());
  ShowWindow(list_.hWnd(), SW_HIDE);
  // The bar told the list's reading and restore and goes with the list: the report reaches down to
  // where the bar stands.
  if (bar_) ShowWindow(bar_.hWnd(), SW_HIDE);
  ShowWindow(report_->hwnd(), SW_SHOW);
  ShowLink(kFinishLCB, false);
  ShowLink(kExitLCB, true);
}

void ResListForm::JumpToRegEdit() {
  if (model_.RowCount() == 0) return;
  const int row = list_.SelectedRow();
  if (row >= 0 && row < model_.RowCount()) engine::OpenRegEditAtKey(model_.KeyPath(row), L"");
  if (HWND editor = FindWindowW(nullptr, L"Registry Editor")) SetForegroundWindow(editor);
}

void ResListForm::OnCommand(int id) {
  // While a reading or an action runs, the commands wait (they are disabled as well).
  if (model_.Running()) return;
  switch (id) {
    case kRestoreLCB:
    case kRestoreMC: RestoreCommand(); break;
    case kDeleteMC: if (revealed_) DeleteCommand(false); break;
    case kDelUpdateMC: if (revealed_) DeleteCommand(true); break;
    case kCheckItemMC: CheckSelected(true); break;
    case kUnCheckItemMC: CheckSelected(false); break;
    case kCheckAllLCB:
    case kCheckAllMC: CheckAll(); break;
    case kUnCheckAllLCB:
    case kUnCheckAllMC: UncheckAll(); break;
    case kJumpRegEditMC: JumpToRegEdit(); break;
    case kFinishLCB: ShowFinalReport(); break;
    case kExitLCB:
    case kExitMC: Unload(); break;
    default: break;
  }
}

}  // namespace restore
