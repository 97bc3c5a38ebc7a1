#pragma once
// The language entries the launcher's code names; the window's captions come from the layout's Tags.
namespace launcher::texts {

inline constexpr int kTrayFirst = 611;  // the tray menu's items, 611..628
inline constexpr int kTrayLast = 628;
inline constexpr int kExit = 628;
inline constexpr int kPleaseWaitStep1 = 1826;
inline constexpr int kPleaseWaitStep2 = 1827;
inline constexpr int kPleaseWaitStep3 = 1828;

}  // namespace launcher::texts
