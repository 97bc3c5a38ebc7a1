/*
 * Wraps the date-time picker's messages and keeps an earliest value of its own. SetDatePickerValue
 * reads the picker's minimum through DTM_GETRANGE and raises a lower value to that minimum before
 * setting it. It then reads the value back, so callers see what the picker really holds. Before
 * orders two SYSTEMTIMEs by converting each to a FILETIME.
 */
#include "ui/date_picker.h"

#include <commctrl.h>

namespace ui {

namespace {

bool Before(const SYSTEMTIME& a, const SYSTEMTIME& b) {
  FILETIME fa{}, fb{};
  SystemTimeToFileTime(&a, &fa);
  SystemTimeToFileTime(&b, &fb);
  return CompareFileTime(&fa, &fb) < 0;
}

}  // namespace

HWND CreateDatePicker(HWND parent, int id, const RECT& at, DWORD style) {
  return CreateWindowExW(0, DATETIMEPICK_CLASSW, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, at.left, at.top,
                         at.right - at.left, at.bottom - at.top, parent,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
}

void SetDatePickerFormat(HWND picker, const std::wstring& format) {
  SendMessageW(picker, DTM_SETFORMATW, 0, reinterpret_cast<LPARAM>(format.c_str()));
}

void SetDatePickerEarliest(HWND picker, const SYSTEMTIME& earliest) {
  // Only GDTR_MIN is passed, so the zeroed second entry is ignored and no latest value is set.
  SYSTEMTIME range[2] = {earliest, {}};
  SendMessageW(picker, DTM_SETRANGE, GDTR_MIN, reinterpret_cast<LPARAM>(range));
}

std::optional<SYSTEMTIME> DatePickerEarliest(HWND picker) {
  SYSTEMTIME range[2] = {};
  const LRESULT set = SendMessageW(picker, DTM_GETRANGE, 0, reinterpret_cast<LPARAM>(range));
  // Without GDTR_MIN in the returned flags the picker has no minimum, and SetDatePickerValue
  // clamps nothing.
  if (!(set & GDTR_MIN)) return std::nullopt;
  return range[0];
}

SYSTEMTIME DatePickerValue(HWND picker) {
  SYSTEMTIME value{};
  SendMessageW(picker, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&value));
  return value;
}

SYSTEMTIME SetDatePickerValue(HWND picker, const SYSTEMTIME& value) {
  SYSTEMTIME v = value;
  // For example, with an earliest of 1 March and a value of 20 February, v becomes 1 March before
  // DTM_SETSYSTEMTIME.
  if (const auto earliest = DatePickerEarliest(picker); earliest && Before(v, *earliest)) v = *earliest;
  SendMessageW(picker, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&v));
  return DatePickerValue(picker);
}

std::wstring TimeOfDayFormat() {
  wchar_t am[16] = {}, pm[16] = {};
  GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_S1159, am, 16);
  GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_S2359, pm, 16);
  // Twelve-hour format only when both designators are non-empty; either one empty gives "HH:mm".
  // Each buffer holds 15 characters plus the terminator.
  return am[0] && pm[0] ? L"hh:mm tt" : L"HH:mm";
}

}  // namespace ui
