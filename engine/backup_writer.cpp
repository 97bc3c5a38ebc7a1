#include "engine/backup_writer.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>

#include "engine/app_globals.h"
#include "engine/engine_notices.h"
#include "engine/scan_state.h"
#include "engine/text_entries.h"
#include "platform/language.h"
#include "platform/program_folder.h"
#include "platform/services.h"
#include "platform/text_case.h"
#include "platform/text_codec.h"
#include "platform/win_version.h"

namespace engine {

namespace {

const wchar_t kEqualsLine[] = L";=========================================";
const wchar_t kRuleLine[] = L";-----------------------------------------";
// The letter after the build date on the "Application Build" line: a release build.
const wchar_t kBuildCode[] = L"R";

std::wstring Escaped(const std::wstring& text) {
  std::wstring out;
  out.reserve(text.size() + 2);
  out += L'"';
  for (wchar_t c : text) {
    if (c == L'\\' || c == L'"') out += L'\\';
    out += c;
  }
  out += L'"';
  return out;
}

// "01,ab,ff" as the registry editor writes binary data.
std::wstring RegHex(const std::vector<BYTE>& bytes) {
  static const wchar_t digits[] = L"0123456789abcdef";
  std::wstring out;
  out.reserve(bytes.size() * 3);
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (i) out += L',';
    out += digits[bytes[i] >> 4];
    out += digits[bytes[i] & 0x0F];
  }
  return out;
}

// A REG_SZ that the quoted form carries exactly: one terminating NUL, no other NUL, no line break.
bool PlainString(const std::vector<BYTE>& bytes, std::wstring* text) {
  if (bytes.size() < 2 || bytes.size() % 2 != 0) return false;
  const auto* chars = reinterpret_cast<const wchar_t*>(bytes.data());
  const size_t n = bytes.size() / 2;
  if (chars[n - 1] != L'\0') return false;
  text->assign(chars, n - 1);
  return text->find_first_of(std::wstring(L"\r\n\0", 3)) == std::wstring::npos;
}

// The data part of a typed value line. In an ANSI file the registry editor reads expandable and
// multi-string bytes in the ANSI code page; *needsUnicode is set when that loses anything.
std::wstring TypedRegData(const RawValue& v, bool unicode, bool* needsUnicode) {
  std::wstring text;
  switch (v.type) {
    case REG_SZ:
      if (PlainString(v.data, &text)) return Escaped(text);
      if (!unicode && !v.data.empty()) *needsUnicode = true;
      return L"hex(1):" + RegHex(v.data);
    case REG_DWORD:
      if (v.data.size() == 4) {
        wchar_t buf[16];
        const DWORD value = v.data[0] | (v.data[1] << 8) | (v.data[2] << 16) | (static_cast<DWORD>(v.data[3]) << 24);
        swprintf(buf, 16, L"dword:%08lx", static_cast<unsigned long>(value));
        return buf;
      }
      break;
    case REG_EXPAND_SZ:
    case REG_MULTI_SZ: {
      const std::wstring tag = v.type == REG_EXPAND_SZ ? L"hex(2):" : L"hex(7):";
      if (unicode) return tag + RegHex(v.data);
      if (v.data.size() % 2 != 0) {
        *needsUnicode = true;
        return tag + RegHex(v.data);
      }
      const std::wstring wide(reinterpret_cast<const wchar_t*>(v.data.data()), v.data.size() / 2);
      bool lossless = true;
      const std::string ansi = platform::ToAnsi(wide, &lossless);
      if (!lossless) *needsUnicode = true;
      return tag + RegHex(std::vector<BYTE>(ansi.begin(), ansi.end()));
    }
    case REG_BINARY:
      return L"hex:" + RegHex(v.data);
    default:
      break;
  }
  wchar_t tag[24];
  swprintf(tag, 24, L"hex(%lx):", static_cast<unsigned long>(v.type));
  return tag + RegHex(v.data);
}

// An entry's value name: empty or "@" is the default value.
std::wstring EntryValueName(const std::wstring& name) {
  return (name.empty() || platform::TrimBlanks(name) == L"@") ? std::wstring(L"@") : Escaped(name);
}

// A name as the registry holds it: only the empty name is the default value.
std::wstring RegistryValueName(const std::wstring& name) { return name.empty() ? std::wstring(L"@") : Escaped(name); }

// The registry-import form has no way to write a line break inside a name or key.
bool HasLineBreak(const std::wstring& text) { return text.find_first_of(L"\r\n") != std::wstring::npos; }

std::wstring TwoDigits(int n) {
  wchar_t buf[8];
  swprintf(buf, 8, L"%02d", n);
  return buf;
}

// "DDDD, MMMM, DD YYYY" with the user's names of weekday and month.
std::wstring BackupDate(const SYSTEMTIME& t) { return platform::WinVersion().DateText(t, L"dddd, MMMM, dd yyyy"); }

// "HH:MM:SS AM/PM" on the 12-hour clock.
std::wstring BackupTime(const SYSTEMTIME& t) {
  const int hour12 = t.wHour % 12 == 0 ? 12 : t.wHour % 12;
  return TwoDigits(hour12) + L":" + TwoDigits(t.wMinute) + L":" + TwoDigits(t.wSecond) +
         (t.wHour < 12 ? L" AM" : L" PM");
}

std::vector<std::wstring> OwnFormatHeader(size_t entryCount) {
  const AppGlobals& g = App();
  const SYSTEMTIME now = platform::Services().LocalTime();
  return {
      L";Registry Velmora Backup File Version 2.2.0",
      kEqualsLine,
      L"",
      L";Please don't try to edit this file manually!!!",
      kRuleLine,
      L";Recent Scan Process : " + std::to_wstring(Scan().ScanMode),
      kRuleLine,
      L";Company Name                    : " + g.CompanyName,
      L";Company Web Site URL            : " + g.CompanyWebSite,
      L";Company Email Address           : " + g.CompanyEmail,
      L";Application Name                : " + g.AppName,
      L";Application Title               : " + g.AppTitle,
      L";Application Version             : " + g.AppVersion,
      L";Application Build               : " + g.AppBuild + kBuildCode,
      L";Application Scan Engine Version : " + g.ScanEngineVersion,
      L";Current Application Language    : " + g.LangFileName,
      L";Application Path                : " + platform::ProgramFolder(),
      kRuleLine,
      L";Windows Name             : " + platform::GetWinName(),
      L";Windows Edition          : " + platform::GetWinEdition(),
      L";Windows Version          : " + platform::GetWinVersion(),
      L";Windows Build            : " + platform::GetWinBuild(),
      L";Windows ServicePack      : " + platform::GetWinServicePack(),
      L";Windows Default Language : " + platform::GetWinLanguage() + L" - " + platform::GetWinCountry(),
      kRuleLine,
      L";Backup Date : " + BackupDate(now),
      L";Backup Time : " + BackupTime(now),
      kEqualsLine,
      L"//KeysCount = " + std::to_wstring(entryCount),
      kEqualsLine,
  };
}

std::wstring JoinLines(const std::vector<std::wstring>& lines) {
  size_t total = 0;
  for (const auto& l : lines) total += l.size() + 2;
  std::wstring out;
  out.reserve(total);
  for (const auto& l : lines) {
    out += l;
    out += L"\r\n";
  }
  return out;
}

std::string Utf16Bytes(const std::wstring& text) {
  std::string out("\xFF\xFE", 2);
  out.append(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t));
  return out;
}

class OutFile {
 public:
  explicit OutFile(const std::wstring& path)
      : h_(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr)) {}
  ~OutFile() { Close(); }
  OutFile(const OutFile&) = delete;
  OutFile& operator=(const OutFile&) = delete;
  bool IsOpen() const { return h_ != INVALID_HANDLE_VALUE; }
  bool Write(const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
      const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 20));
      DWORD written = 0;
      if (!WriteFile(h_, bytes.data() + done, chunk, &written, nullptr) || written == 0) return false;
      done += written;
    }
    return true;
  }
  bool Close() {
    if (h_ == INVALID_HANDLE_VALUE) return true;
    const bool ok = CloseHandle(h_) != FALSE;
    h_ = INVALID_HANDLE_VALUE;
    return ok;
  }

 private:
  HANDLE h_;
};

}  // namespace

std::wstring QuoteRegString(const std::wstring& text) { return text == L"@" ? text : Escaped(text); }

std::wstring OwnFormatField(const std::wstring& text) {
  if (text.find_first_of(L"\r\n^") == std::wstring::npos) return text;
  std::wstring out = text;
  for (wchar_t& c : out)
    if (c == L'\r' || c == L'\n') c = L' ';
  const std::wstring needle = platform::LowerText(kBackupFieldSeparator);
  for (size_t at = platform::LowerText(out).find(needle); at != std::wstring::npos; at = platform::LowerText(out).find(needle, at + 1))
    out[at + 3] = L'?';
  return out;
}

bool RegBackUPCM::RecordTypedData(bool wholeKey) {
  if (root_.empty() || name_.size() < root_.size()) return false;
  return RecordTypedData(wholeKey, ValueNameFromField(name_.back()));
}

bool RegBackUPCM::RecordTypedData(bool wholeKey, const std::wstring& exactName) {
  if (root_.empty() || sub_.size() < root_.size() || name_.size() < root_.size()) return false;
  const size_t k = root_.size() - 1;
  auto typed = ReadTypedData(root_[k], sub_[k], exactName, wholeKey);
  if (!typed) return false;
  SetTypedData(std::move(*typed));
  return true;
}

void RegBackUPCM::SetTypedData(TypedData typed) {
  if (root_.empty()) return;
  typed_.resize(root_.size());
  typed_.back() = std::move(typed);
}

bool RegBackUPCM::DoBackUP() {
  struct Dropper {
    RegBackUPCM* self;
    ~Dropper() {
      for (auto* list : {&self->risk_, &self->desc_, &self->root_, &self->sub_, &self->name_, &self->data_})
        list->clear();
      self->typed_.clear();
      self->path_.clear();
    }
  } drop{this};

  if (path_.empty()) {
    Notices().ShowError(platform::Lang(lang::kBackupNoFileName), L"RV-Registry Code");
    return false;
  }
  const size_t count = root_.size();
  for (const auto* list : {&risk_, &desc_, &sub_, &name_, &data_})
    if (list->size() != count) return false;  // a caller error: write nothing rather than half a pair
  typed_.resize(count);

  std::vector<std::wstring> own = OwnFormatHeader(count);
  own.reserve(own.size() + count);
  const std::wstring sep = kBackupFieldSeparator;
  for (size_t k = 0; k < count; ++k) {
    const std::wstring name = OwnFormatField(name_[k]);
    std::wstring line = OwnFormatField(root_[k]) + sep + OwnFormatField(sub_[k]) + sep + name + sep +
                        OwnFormatField(data_[k]) + sep + OwnFormatField(risk_[k]) + sep + OwnFormatField(desc_[k]);
    if (typed_[k]) {
      // The exact name goes into the typed field wherever the name field does not say it.
      const TypedData& t = *typed_[k];
      const bool withName =
          !t.wholeKey && t.nameKnown && !t.values.empty() && ValueNameFromField(name) != t.values.front().name;
      line += sep + FormatTypedField(t, withName);
    }
    own.push_back(std::move(line));
  }

  auto importLines = [&](bool unicode, bool* needsUnicode) {
    std::vector<std::wstring> lines;
    lines.reserve(count * 2 + 1);
    lines.push_back(unicode ? L"Windows Registry Editor Version 5.00" : L"REGEDIT4");
    for (size_t k = 0; k < count; ++k) {
      // An entry this form cannot hold (a line break in its key or name) is left to the own-format file.
      if (HasLineBreak(root_[k]) || HasLineBreak(sub_[k])) continue;
      lines.push_back(L"[" + root_[k] + L"\\" + sub_[k] + L"]");
      if (!typed_[k]) {
        // The data is always quoted: a bare @ would read back as a default value name.
        if (!HasLineBreak(name_[k]) && !HasLineBreak(data_[k]))
          lines.push_back(QuoteRegString(name_[k]) + L"=" + Escaped(data_[k]));
      } else if (typed_[k]->wholeKey) {
        for (const RawValue& v : typed_[k]->values)
          if (!HasLineBreak(v.name))
            lines.push_back(RegistryValueName(v.name) + L"=" + TypedRegData(v, unicode, needsUnicode));
      } else if (!typed_[k]->values.empty()) {
        const RawValue& v = typed_[k]->values.front();
        // A recorded exact name is written as the registry holds it: "@" is then a value of that name.
        const std::wstring& name = typed_[k]->nameKnown ? v.name : name_[k];
        if (!HasLineBreak(name))
          lines.push_back((typed_[k]->nameKnown ? RegistryValueName(name) : EntryValueName(name)) + L"=" +
                          TypedRegData(v, unicode, needsUnicode));
      }
    }
    return JoinLines(lines);
  };

  const std::wstring ownText = JoinLines(own);
  bool needsUnicode = false;
  std::wstring importText = importLines(false, &needsUnicode);
  std::string importBytes, ownBytes;
  if (!needsUnicode) {
    bool importFits = true, ownFits = true;
    importBytes = platform::ToAnsi(importText, &importFits);
    ownBytes = platform::ToAnsi(ownText, &ownFits);
    needsUnicode = !importFits || !ownFits;
  }
  if (needsUnicode) {
    importText = importLines(true, &needsUnicode);
    importBytes = Utf16Bytes(importText);
    ownBytes = Utf16Bytes(ownText);
  }

  OutFile importFile(path_ + L".reg");
  OutFile ownFile(path_ + L".rvreg");
  if (!importFile.IsOpen() || !ownFile.IsOpen()) return false;
  bool ok = importFile.Write(importBytes);
  ok = ownFile.Write(ownBytes) && ok;
  ok = ownFile.Close() && ok;
  ok = importFile.Close() && ok;
  return ok;
}

}  // namespace engine
