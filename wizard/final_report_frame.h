#pragma once
// The scan window's final report: the statistics title, six lines of a caption and its number,
// and the note on repairs that failed, framed in red when it shows.
#include <windows.h>

#include <string>

#include "wizard/fix_list_model.h"
#include "wizard/scan_window_parts.h"

namespace wizard {

class FinalReportFrame {
 public:
  // The frame (FinalReport_Frame), hidden, with its lines; the note hidden.
  void Create(HWND parent, ScanWindowParts& parts);
  // The numbers of the report; scannedItems as the status strip says it.
  void ShowNumbers(const FixReportNumbers& report, const std::wstring& scannedItems);

 private:
  void Paint(HWND panel, HDC dc) const;

  ScanWindowParts* parts_ = nullptr;
};

}  // namespace wizard
