#include "engine/risk_levels.h"

namespace engine {

RiskTexts& RiskLevels() {
  static RiskTexts texts;
  return texts;
}

}  // namespace engine
