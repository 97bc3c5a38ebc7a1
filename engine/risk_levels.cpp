/*
 * Fills the three risk level texts from the language table.
 */
#include "engine/risk_levels.h"

#include "platform/language.h"

namespace engine {

void LoadRiskLevelTexts() { RiskLevels() = {platform::Lang(196), platform::Lang(197), platform::Lang(198)}; }

}  // namespace engine
