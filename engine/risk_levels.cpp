#include "engine/risk_levels.h"

#include "engine/language.h"

namespace engine {

RiskTexts& RiskLevels() {
  static RiskTexts texts;
  return texts;
}

void LoadRiskLevelTexts() { RiskLevels() = {Lang(196), Lang(197), Lang(198)}; }

}  // namespace engine
