#pragma once
// The reusable controls the scan window shows, by the names the window knows them.
#include "controls/ani_gif.h"
#include "controls/xp_progress_bar.h"

namespace wizard {

using controls::AniGif;
using controls::RegisterAniGif;
using controls::RegisterXPProgressBar;
using controls::XPProgressBar;

}  // namespace wizard
