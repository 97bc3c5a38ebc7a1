/*
 * Notices() never returns null: a silent default stands in until SetNotices installs one, and
 * again whenever it gets nullptr.
 */
#include "engine/engine_notices.h"

namespace engine {

namespace {
EngineNotices silentNotices;
EngineNotices* current = &silentNotices;
}  // namespace

EngineNotices& Notices() { return *current; }

void SetNotices(EngineNotices* notices) { current = notices ? notices : &silentNotices; }

}  // namespace engine
