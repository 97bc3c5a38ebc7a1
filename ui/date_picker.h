#pragma once
// The system's date-time picker with an earliest value it keeps itself: a value set below it
// becomes the earliest value (the picker of some systems keeps its old value silently instead).
#include <windows.h>

#include <optional>
#include <string>

namespace ui {

// A visible child of `parent` at `at` (pixels); `style` adds DTS_* styles.
HWND CreateDatePicker(HWND parent, int id, const RECT& at, DWORD style);
void SetDatePickerFormat(HWND picker, const std::wstring& format);
void SetDatePickerEarliest(HWND picker, const SYSTEMTIME& earliest);
std::optional<SYSTEMTIME> DatePickerEarliest(HWND picker);
SYSTEMTIME DatePickerValue(HWND picker);
// Sets the value, clamped to the earliest; returns the value the picker holds afterwards.
SYSTEMTIME SetDatePickerValue(HWND picker, const SYSTEMTIME& value);
// "hh:mm tt" where the user's locale has AM/PM designators, else "HH:mm".
std::wstring TimeOfDayFormat();

}  // namespace ui
