/*
 * Carries state between the tweaks window and the registry: ReadPage fills one RowState per row
 * from the table's values, SetTicked records the user's clicks, and ApplyPage writes only the rows
 * whose tick differs from the stored state. The owner and logon-notice texts work the same way,
 * with owner_ holding what the registry last had so that WriteText can skip unchanged texts. Row
 * values go through registry_ by full path; the owner texts go through ReadRegValue and
 * WriteRegValue under HKEY_LOCAL_MACHINE. The log-off question and the failure box take their
 * texts from the caption file or the language file, with English last.
 */
#include "tweaks/tweak_model.h"

#include <cwchar>

#include "platform/language.h"
#include "platform/services.h"
#include "tweaks/caption_ini.h"
#include "tweaks/reg_value.h"
#include "tweaks/tweak_texts.h"

namespace tweaks {

namespace {

// An empty language text falls back to the English text given.
std::wstring OrEnglish(const std::wstring& text, const wchar_t* english) { return text.empty() ? english : text; }

}  // namespace

bool TweakModel::WriteRow(const TweakRow& row, const std::wstring& text) {
  if (row.kind == ValueKind::String) return registry_.SetStringValue(row.key, row.name, text);
  // Dword rows parse the text as base 10, so "95" writes 95; a text with no leading digits writes
  // 0.
  return registry_.SetDWordValue(row.key, row.name,
                                 static_cast<std::int32_t>(std::wcstoul(text.c_str(), nullptr, 10)));
}

void TweakModel::ReadPage(int page) {
  // Any page other than 2 reads page 1, so FindTweak below never gets a page out of range.
  page_ = page == 2 ? 2 : 1;
  for (int r = 0; r < kRowsPerPage; ++r) {
    const TweakRow& row = *FindTweak(page_, r);
    const RegResult read = row.kind == ValueKind::Dword ? registry_.GetDWordValue(row.key, row.name)
                                                        : registry_.GetStringValue(row.key, row.name);
    RowState& state = rows_[r];
    switch (registry_.LastReadStatus()) {
      case ReadStatus::Found:
        state = {StateForText(row, read.ToText()), false, true};
        break;
      case ReadStatus::Missing:
        // A failed default write is not reported: the next read finds the value missing again.
        WriteRow(row, row.fallback);
        state = {StateForText(row, row.fallback), false, true};
        break;
      case ReadStatus::Unreadable:
        // Neither ticked nor readable: SetTicked refuses the row and ApplyPage skips it.
        state = {false, false, false};
        break;
    }
    // stored starts equal to ticked in every case, so ApplyPage has nothing to write until a box
    // is changed.
    state.stored = state.ticked;
  }
}

bool TweakModel::SetTicked(int row, bool ticked) {
  if (row < 0 || row >= kRowsPerPage || !rows_[row].readable) return false;
  rows_[row].ticked = ticked;
  return true;
}

std::vector<int> TweakModel::ApplyPage() {
  std::vector<int> failed;
  for (int r = 0; r < kRowsPerPage; ++r) {
    RowState& state = rows_[r];
    if (!state.readable || state.ticked == state.stored) continue;
    if (WriteRow(*FindTweak(page_, r), TextForState(*FindTweak(page_, r), state.ticked))) {
      state.stored = state.ticked;
    } else {
      // The tick goes back to the stored state, so the box shows what the registry holds again.
      state.ticked = state.stored;
      failed.push_back(r);
    }
  }
  return failed;
}

const OwnerTexts& TweakModel::ReadOwner() {
  owner_.owner = ReadRegValue(HKEY_LOCAL_MACHINE, kOwnerKey, L"RegisteredOwner");
  owner_.organisation = ReadRegValue(HKEY_LOCAL_MACHINE, kOwnerKey, L"RegisteredOrganization");
  owner_.noticeCaption = ReadRegValue(HKEY_LOCAL_MACHINE, kNoticeKey, L"LegalNoticeCaption");
  owner_.noticeText = ReadRegValue(HKEY_LOCAL_MACHINE, kNoticeKey, L"LegalNoticeText");
  return owner_;
}

bool TweakModel::WriteText(const wchar_t* subKey, const wchar_t* name, const std::wstring& text,
                             std::wstring& stored) {
  // An equal text counts as success with no write; stored changes only after a write that worked.
  if (text == stored) return true;
  if (!WriteRegValue(HKEY_LOCAL_MACHINE, subKey, name, text)) return false;
  stored = text;
  return true;
}

bool TweakModel::WriteOwner(const std::wstring& owner, const std::wstring& organisation) {
  // Both writes are tried even when the first fails.
  const bool a = WriteText(kOwnerKey, L"RegisteredOwner", owner, owner_.owner);
  const bool b = WriteText(kOwnerKey, L"RegisteredOrganization", organisation, owner_.organisation);
  return a && b;
}

bool TweakModel::WriteNotice(bool show, const std::wstring& caption, const std::wstring& text) {
  // Without show, both values are written empty, but only where they are not empty already.
  const bool a = WriteText(kNoticeKey, L"LegalNoticeCaption", show ? caption : L"", owner_.noticeCaption);
  const bool b = WriteText(kNoticeKey, L"LegalNoticeText", show ? text : L"", owner_.noticeText);
  return a && b;
}

bool AskLogoff(HWND owner) {
  // Key 0 of the after_apply section of the caption file comes first.
  std::wstring question = Captions().GetValue(L"after_apply", L"0");
  if (question.empty())
    question = OrEnglish(platform::Lang(kLogoffQuestion),
                         L"Some changes take effect only after the next logon. Log off now?");
  // No is the default button; any answer but Yes returns false without logging off.
  if (platform::Services().ShowMessage(owner, question, kToolTitle, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) !=
      IDYES)
    return false;
  platform::Services().EndSession(EWX_LOGOFF, SHTDN_REASON_MAJOR_OTHER | SHTDN_REASON_FLAG_PLANNED);
  return true;
}

void ReportWriteFailure(HWND owner) {
  platform::Services().ShowMessage(
      owner,
      OrEnglish(platform::Lang(kWriteFailed),
                L"Some settings could not be saved and keep the value Windows holds. Settings for all users "
                L"need administrator rights."),
      kToolTitle, MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace tweaks
