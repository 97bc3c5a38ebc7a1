/*
 * Fills the shared risk texts from the language table: high, then medium, then low.
 */
#include "engine/scan_risk_levels.h"

#include "engine/text_entries.h"
#include "platform/language.h"

namespace engine {

void LoadRiskLevelTexts() {
  RiskLevels() = {platform::Lang(lang::kRiskHigh), platform::Lang(lang::kRiskMedium), platform::Lang(lang::kRiskLow)};
}

}  // namespace engine
