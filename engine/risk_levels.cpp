#include "engine/risk_levels.h"

#include "platform/language.h"

namespace engine {

RiskTexts& RiskLevels() {
  static RiskTexts texts;
  return texts;
}

void LoadRiskLevelTexts() { RiskLevels() = {platform::Lang(196), platform::Lang(197), platform::Lang(198)}; }

}  // namespace engine
