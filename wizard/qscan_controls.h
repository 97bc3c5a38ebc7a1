#pragma once
// The scan window's child controls by the ids the window gives them.

namespace wizard {

// The scan window's class: the program's other windows find the scan window by it.
inline constexpr wchar_t kScanWindowClass[] = L"QScanForm";

// Child controls, as the window names them.
enum class QCtl : int {
  HomeCB = 1001, StopScanCB, StartScanCB, NextCB, XPButton1, FixProblemCB, FinishCB,
  PlayGameCB, ShutDownCh, Command1,
  AniGif1, AniGif2, AniGif3, CounterGif,
  lblStatus, lblCurrentKey, CurrentProcessL, CurrentScanValueL, ScannedItemsL, ScannedItemsValL, PMLPlsWaitMain,
  HighDamINDL, MedDamINDL, LowDamINDL, HighDamICO, MedDamICO, LowDamICO, Logo,
  CheckAllLCB, UnCheckAllLCB, FinishLCB,
  lvwRegErrors, FixLV,
  hh, XPProgressBar1, XPProgressBar2, XPProgressBar3,
  LScanStatusFrame, MScanStatusFrame, RScanStatusFrame,
  FinalReport_Frame, StaticsL, TotalScanL, TotalErrorsL, IrnoredErrorsL, FailFixedL, FixedErrorsL, NotFixedErrorsL,
  TotalScanRL, TotalErrorsRL, IrnoredErrorsRL, FailFixedRL, FixedErrorsRL, NotFixedErrorsRL, NFNoteL,
  Picture1, Label5, Label3, Label4,
  AlphaImage0, AlphaImage1, AlphaImage2,
  RowBase = 1200,  // + 3 * row: ICO, TitL, ResL
};

}  // namespace wizard
