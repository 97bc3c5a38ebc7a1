#pragma once
// The three risk texts that tag every detected error, taken from the language in use by the main
// window's caption step (lang::kRiskHigh, kRiskMedium, kRiskLow) and read by the scan window and
// the Restore Manager.
#include <string>

namespace engine {

struct RiskTexts {
  std::wstring High;    // icon 3
  std::wstring Medium;  // icon 2
  std::wstring Low;     // icon 1
};

// The one instance for the process, kept in engine::State().
RiskTexts& RiskLevels();
// Takes the three texts from the language table.
void LoadRiskLevelTexts();

}  // namespace engine
