#pragma once
// A developer's window showing the styled button in every theme and state side by side, with a
// row of live buttons (icons, caption effects, a disabled one) to try by hand.
#include <windows.h>

namespace controls {

// Creates and shows the gallery; it is destroyed like any top-level window.
HWND CreateButtonGallery(HWND owner = nullptr);

}  // namespace controls
