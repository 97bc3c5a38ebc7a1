#pragma once
// The scan window's side of a category run without a window: hits become result rows, progress
// goes nowhere. Runs one category of the real scan with a fresh walker, as the scan run does.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/scan_detected_error.h"
#include "engine/scan_path_rules.h"
#include "engine/scan_state.h"
#include "wizard/category_runner.h"
#include "wizard/scan_results.h"

namespace wizardtest {

class ResultsHost : public engine::ScanEngEvents, public engine::FileExtEvents, public wizard::CategoryHost {
 public:
  wizard::ScanResults results;
  std::vector<std::int16_t> terminations;

  void SearchFound(std::int32_t kind, const std::wstring& data, const std::wstring& name, const std::wstring& sub,
                   const std::wstring& root) override {
    results.OnWalkerHit({kind, data, name, sub, root}, engine::Scan().ScanCategory);
  }
  void SearchFound(const std::wstring& data, const std::wstring& name, const std::wstring& sub,
                   const std::wstring& root) override {
    results.OnFileExtHit(data, name, sub, root);
  }
  void ScanTerminated(std::int16_t code) override {
    terminations.push_back(code);
    results.OnSearchTerminated(engine::Scan().ScanCategory, code);
  }
  void SearchKeyChanged(const std::wstring&, const std::wstring&) override { results.OnItemVisited(); }
  void SearchKeyChanged(const std::wstring&) override {}

  void SetProgressSource(std::int32_t) override {}
  void ResetCategoryBar(std::int32_t) override {}
  void FillBars() override {}
  engine::FileExtEvents* FileExtOwner() override { return this; }
};

// Every row one category finds in the registry as it is now; the run must end cleanly.
inline std::vector<engine::DetectedError> RunCategoryRows(std::int32_t code) {
  ResultsHost host;
  host.results.Reset();
  engine::ScanState& state = engine::Scan();
  state.StopScanRequest = false;
  state.LastSearchRunning = false;
  state.ScanCategory = code;
  engine::RegVelmora_ScanEngCM walker(&host);
  const engine::ScanPathFacts facts;  // as the scan run holds them
  host.results.BeginCategory(code);
  EXPECT_TRUE(wizard::RunCategory(*wizard::FindCategory(code), walker, host));
  host.results.EndCategory(code);
  state.ScanCategory = 0;
  EXPECT_NE(host.results.Status(code), wizard::CategoryStatus::Failed);
  EXPECT_EQ(host.results.Counter(code), static_cast<std::int64_t>(host.results.Count()));
  return host.results.Rows();
}

}  // namespace wizardtest
