#include "engine/backup_writer.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>

#include "engine/app_paths.h"
#include "engine/engine_notices.h"
#include "engine/product_info.h"
#include "engine/scan_state.h"
#include "engine/text_entries.h"
#include "platform/advanced_registry.h"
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

// Appends the text quoted, with backslashes and double quotes escaped.
void AppendEscaped(std::wstring* out, const wchar_t* text, size_t size) {
  *out += L'"';
  for (size_t i = 0; i < size; ++i) {
    if (text[i] == L'\\' || text[i] == L'"') *out += L'\\';
    *out += text[i];
  }
  *out += L'"';
}
void AppendEscaped(std::wstring* out, const std::wstring& text) { AppendEscaped(out, text.data(), text.size()); }

// Appends "01,ab,ff" as the registry editor writes binary data.
void AppendRegHex(std::wstring* out, const BYTE* bytes, size_t size) {
  static const wchar_t digits[] = L"0123456789abcdef";
  for (size_t i = 0; i < size; ++i) {
    if (i) *out += L',';
    *out += digits[bytes[i] >> 4];
    *out += digits[bytes[i] & 0x0F];
  }
}
void AppendRegHex(std::wstring* out, const std::vector<BYTE>& bytes) { AppendRegHex(out, bytes.data(), bytes.size()); }

// A REG_SZ that the quoted form carries exactly: one terminating NUL, no other NUL, no line break.
// *chars is its length without the NUL.
bool PlainString(const std::vector<BYTE>& bytes, size_t* chars) {
  if (bytes.size() < 2 || bytes.size() % 2 != 0) return false;
  const auto* text = reinterpret_cast<const wchar_t*>(bytes.data());
  const size_t n = bytes.size() / 2;
  if (text[n - 1] != L'\0') return false;
  for (size_t i = 0; i + 1 < n; ++i)
    if (text[i] == L'\r' || text[i] == L'\n' || text[i] == L'\0') return false;
  *chars = n - 1;
  return true;
}

// Appends the data part of a typed value line. In an ANSI file the registry editor reads
// expandable and multi-string bytes in the ANSI code page; *needsUnicode is set when that loses
// anything.
void AppendTypedRegData(std::wstring* out, const RawValue& v, bool unicode, bool* needsUnicode) {
  switch (v.type) {
    case REG_SZ: {
      size_t chars = 0;
      if (PlainString(v.data, &chars)) return AppendEscaped(out, reinterpret_cast<const wchar_t*>(v.data.data()), chars);
      if (!unicode && !v.data.empty()) *needsUnicode = true;
      *out += L"hex(1):";
      return AppendRegHex(out, v.data);
    }
    case REG_DWORD:
      if (v.data.size() == 4) {
        wchar_t buf[16];
        const DWORD value = v.data[0] | (v.data[1] << 8) | (v.data[2] << 16) | (static_cast<DWORD>(v.data[3]) << 24);
        swprintf(buf, 16, L"dword:%08lx", static_cast<unsigned long>(value));
        *out += buf;
        return;
      }
      break;
    case REG_EXPAND_SZ:
    case REG_MULTI_SZ: {
      *out += v.type == REG_EXPAND_SZ ? L"hex(2):" : L"hex(7):";
      if (unicode) return AppendRegHex(out, v.data);
      if (v.data.size() % 2 != 0) {
        *needsUnicode = true;
        return AppendRegHex(out, v.data);
      }
      const std::wstring wide(reinterpret_cast<const wchar_t*>(v.data.data()), v.data.size() / 2);
      bool lossless = true;
      const std::string ansi = platform::ToAnsi(wide, &lossless);
      if (!lossless) *needsUnicode = true;
      return AppendRegHex(out, reinterpret_cast<const BYTE*>(ansi.data()), ansi.size());
    }
    case REG_BINARY:
      *out += L"hex:";
      return AppendRegHex(out, v.data);
    default:
      break;
  }
  wchar_t tag[24];
  swprintf(tag, 24, L"hex(%lx):", static_cast<unsigned long>(v.type));
  *out += tag;
  AppendRegHex(out, v.data);
}

const wchar_t* const kPairExtensions[] = {L".reg", L".rvreg"};

bool PairFileExists(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// "@" with blanks around it allowed: a name field that stands for the default value.
bool IsDefaultValueField(const std::wstring& field) {
  const size_t at = field.find_first_not_of(L' ');
  return at != std::wstring::npos && field[at] == L'@' && field.find_first_not_of(L' ', at + 1) == std::wstring::npos;
}

// Whether a name field says exactly this registry name (empty: the default value).
bool FieldSaysName(const std::wstring& field, const std::wstring& exactName) {
  return IsDefaultValueField(field) ? exactName.empty() : field == exactName;
}

// Appends an entry's value name: empty or "@" is the default value.
void AppendEntryValueName(std::wstring* out, const std::wstring& name) {
  if (name.empty() || IsDefaultValueField(name))
    *out += L'@';
  else
    AppendEscaped(out, name);
}

// Appends a name as the registry holds it: only the empty name is the default value.
void AppendRegistryValueName(std::wstring* out, const std::wstring& name) {
  if (name.empty())
    *out += L'@';
  else
    AppendEscaped(out, name);
}

// The registry-import form has no way to write a line break (or a NUL) inside a name or key: such
// an entry is left to the own-format file.
bool HasLineBreak(const std::wstring& text) {
  return text.find_first_of(std::wstring_view(L"\r\n\0", 3)) != std::wstring::npos;
}

const wchar_t* const kSeparators[] = {kBackupFieldSeparator, kOldFieldSeparator};

// Where a text ends in a separator without its last character, both in lower case; npos when it
// does not. Joined with the separator that follows the field, that end would complete a
// separator one place too early.
size_t SeparatorStartAtEnd(const std::wstring& lower, const std::wstring& separator) {
  const size_t n = separator.size() - 1;
  if (lower.size() < n || lower.compare(lower.size() - n, n, separator, 0, n) != 0) return std::wstring::npos;
  return lower.size() - n;
}

// Whether the own-format form of a text field differs from the text.
bool ChangesInOwnFormat(const std::wstring& text) {
  if (text.find_first_of(std::wstring_view(L"\r\n\0", 3)) != std::wstring::npos) return true;
  if (text.find(L'@') == std::wstring::npos) return false;
  if (ContainsSeparator(text)) return true;
  const std::wstring lower = platform::LowerText(text);
  for (const wchar_t* separator : kSeparators)
    if (SeparatorStartAtEnd(lower, platform::LowerText(separator)) != std::wstring::npos) return true;
  return false;
}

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
  const ProductInfo& g = Product();
  const SYSTEMTIME now = platform::Services().LocalTime();
  return {
      kOwnFormatHeaderLine,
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
      L";Current Application Language    : " + Paths().LangFileName,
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

class OutFile {
 public:
  explicit OutFile(const std::wstring& path)
      : h_(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr)) {}
  ~OutFile() { Close(); }
  OutFile(const OutFile&) = delete;
  OutFile& operator=(const OutFile&) = delete;
  bool IsOpen() const { return h_ != INVALID_HANDLE_VALUE; }
  bool Write(const char* bytes, size_t size) {
    size_t done = 0;
    while (done < size) {
      const DWORD chunk = static_cast<DWORD>(std::min<size_t>(size - done, 1u << 20));
      DWORD written = 0;
      if (!WriteFile(h_, bytes + done, chunk, &written, nullptr) || written == 0) return false;
      done += written;
    }
    return true;
  }
  // Empties the file, to write it again from its start.
  bool Rewind() {
    LARGE_INTEGER start{};
    return SetFilePointerEx(h_, start, nullptr, FILE_BEGIN) && SetEndOfFile(h_);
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

// One file of the pair, written a piece at a time: its text gathers in a buffer that goes out
// whenever it fills, in the ANSI code page or in UTF-16LE after a byte-order mark. A large pair
// never lies in memory whole, and fresh memory costs more than the text itself.
class PairFile {
 public:
  explicit PairFile(const std::wstring& path) : file_(path) {}
  bool IsOpen() const { return file_.IsOpen(); }
  // Starts the file over, empty, in the given encoding.
  void Begin(bool unicode) {
    unicode_ = unicode;
    fits_ = true;
    text_.clear();
    ok_ = file_.Rewind() && (!unicode || file_.Write("\xFF\xFE", 2));
  }
  std::wstring& Text() { return text_; }
  // Sends the gathered text once there is enough of it; with all, whatever there is.
  void Flush(bool all = false) {
    if (text_.empty() || (!all && text_.size() < kChunkChars)) return;
    if (unicode_) {
      ok_ = file_.Write(reinterpret_cast<const char*>(text_.data()), text_.size() * sizeof(wchar_t)) && ok_;
    } else {
      bool fits = true;
      const std::string bytes = platform::ToAnsi(text_, &fits);
      fits_ = fits_ && fits;
      ok_ = file_.Write(bytes.data(), bytes.size()) && ok_;
    }
    text_.clear();
  }
  // False when the ANSI code page could not hold some of the text sent.
  bool Fits() const { return fits_; }
  // Everything sent so far went into the file.
  bool Written() const { return ok_; }
  bool Close() { return file_.Close(); }

 private:
  static constexpr size_t kChunkChars = 1u << 15;
  OutFile file_;
  std::wstring text_;
  bool unicode_ = false, fits_ = true, ok_ = true;
};

// The own-format file: the header, then one line per entry.
void WriteOwnFormat(PairFile* file, const std::wstring& header, const std::vector<BackupEntry>& entries) {
  std::wstring& text = file->Text();
  text += header;
  const std::wstring sep = kBackupFieldSeparator;
  auto field = [&text](const std::wstring& value) {
    if (ChangesInOwnFormat(value))
      text += OwnFormatField(value);
    else
      text += value;
  };
  for (const BackupEntry& e : entries) {
    const bool exactPath = ChangesInOwnFormat(e.subKey);
    const std::wstring changedName = ChangesInOwnFormat(e.name) ? OwnFormatField(e.name) : std::wstring();
    const std::wstring& name = changedName.empty() ? e.name : changedName;
    field(e.root);
    text += sep;
    field(e.subKey);
    text += sep;
    text += name;
    text += sep;
    field(e.data);
    text += sep;
    field(e.risk);
    text += sep;
    field(e.description);
    if (e.typed || exactPath) text += sep;
    // The exact key path goes into the 7th field wherever the key field does not say it.
    if (exactPath) AppendExactKeyPath(&text, e.subKey);
    if (e.typed) {
      // The exact name goes into the typed field wherever the name field does not say it.
      const TypedData& t = *e.typed;
      const bool withName = !t.wholeKey && t.nameKnown && !t.values.empty() && !FieldSaysName(name, t.values.front().name);
      AppendTypedField(&text, t, withName);
    }
    text += L"\r\n";
    file->Flush();
  }
}

// The registry-import file. An entry this form cannot hold (a line break in its key or name) is
// left to the own-format file.
void WriteImport(PairFile* file, const std::vector<BackupEntry>& entries, bool unicode, bool* needsUnicode) {
  std::wstring& text = file->Text();
  text += unicode ? L"Windows Registry Editor Version 5.00\r\n" : L"REGEDIT4\r\n";
  for (const BackupEntry& e : entries) {
    if (HasLineBreak(e.root) || HasLineBreak(e.subKey)) continue;
    // A value entry whose name this form cannot hold is left out whole: its key line alone would
    // say nothing of it.
    const std::wstring& valueName =
        e.typed && !e.typed->wholeKey && e.typed->nameKnown && !e.typed->values.empty() ? e.typed->values.front().name
                                                                                       : e.name;
    const bool wholeKey = e.typed && e.typed->wholeKey;
    if (!wholeKey && (HasLineBreak(valueName) || (!e.typed && HasLineBreak(e.data)))) continue;
    if (e.typed && !wholeKey && e.typed->values.empty()) continue;
    text += L'[';
    text += e.root;
    text += L'\\';
    text += e.subKey;
    text += L"]\r\n";
    if (!e.typed) {
      // The data is always quoted: a bare @ would read back as a default value name.
      if (e.name == L"@")
        text += e.name;
      else
        AppendEscaped(&text, e.name);
      text += L'=';
      AppendEscaped(&text, e.data);
      text += L"\r\n";
    } else if (wholeKey) {
      for (const RawValue& v : e.typed->values) {
        if (HasLineBreak(v.name)) continue;
        AppendRegistryValueName(&text, v.name);
        text += L'=';
        AppendTypedRegData(&text, v, unicode, needsUnicode);
        text += L"\r\n";
      }
    } else {
      // A recorded exact name is written as the registry holds it: "@" is then a value of that name.
      if (e.typed->nameKnown)
        AppendRegistryValueName(&text, valueName);
      else
        AppendEntryValueName(&text, valueName);
      text += L'=';
      AppendTypedRegData(&text, e.typed->values.front(), unicode, needsUnicode);
      text += L"\r\n";
    }
    file->Flush();
  }
}

// Writes both files of a pair with these entries; true when both were written whole. The pair
// goes out in the ANSI code page, and again in UTF-16LE when that cannot hold all of it.
bool WritePair(const std::wstring& path, const std::vector<BackupEntry>& entries) {
  PairFile importFile(path + L".reg");
  PairFile ownFile(path + L".rvreg");
  if (!importFile.IsOpen() || !ownFile.IsOpen()) return false;
  const std::wstring header = JoinLines(OwnFormatHeader(entries.size()));
  for (const bool unicode : {false, true}) {
    bool needsUnicode = false;
    importFile.Begin(unicode);
    ownFile.Begin(unicode);
    WriteImport(&importFile, entries, unicode, &needsUnicode);
    importFile.Flush(true);
    if (!unicode && (needsUnicode || !importFile.Fits())) continue;
    WriteOwnFormat(&ownFile, header, entries);
    ownFile.Flush(true);
    if (!unicode && !ownFile.Fits()) continue;
    bool ok = importFile.Written() && ownFile.Written();
    ok = ownFile.Close() && ok;
    ok = importFile.Close() && ok;
    return ok;
  }
  return false;
}

}  // namespace

std::wstring QuoteRegString(const std::wstring& text) {
  if (text == L"@") return text;
  std::wstring out;
  AppendEscaped(&out, text);
  return out;
}

std::wstring OwnFormatField(const std::wstring& text) {
  if (!ChangesInOwnFormat(text)) return text;
  std::wstring out = text;
  for (wchar_t& c : out)
    if (c == L'\r' || c == L'\n' || c == L'\0') c = L' ';
  // Each separator loses its "@": "^_P?T_^", "*_P?T_*"; so does one that lacks only its last
  // character at the text's end.
  for (const wchar_t* separator : kSeparators) {
    const std::wstring needle = platform::LowerText(separator);
    const std::wstring lower = platform::LowerText(out);
    for (size_t at = lower.find(needle); at != std::wstring::npos; at = lower.find(needle, at + 1)) out[at + 3] = L'?';
    const size_t end = SeparatorStartAtEnd(lower, needle);
    if (end != std::wstring::npos) out[end + 3] = L'?';
  }
  return out;
}

bool CarriesExactly(const BackupEntry& entry) {
  // The root is one of the fixed names, which every line starts with; an empty key path is
  // never restored, nor one holding a NUL, which the registry would take as its parent key. The
  // key path and, with typed data, the name and data go exactly in any case.
  if (!platform::RootNameToHKey(entry.root) || platform::TrimBlanks(entry.subKey).empty() ||
      KeyPathHoldsNul(entry.subKey))
    return false;
  if (entry.typed) return entry.typed->wholeKey || !entry.typed->values.empty();
  // A text entry has only its texts.
  return !ChangesInOwnFormat(entry.name) && !ChangesInOwnFormat(entry.data);
}

void RemovePair(const std::wstring& basePath) {
  for (const wchar_t* ext : kPairExtensions) DeleteFileW((basePath + ext).c_str());
}

std::wstring RewriteStagingBase(const std::wstring& basePath) { return basePath + L".new"; }

bool SwapInPair(const std::wstring& staged, const std::wstring& basePath) {
  const std::wstring aside = basePath + L".old";
  auto dropStaged = [&] { RemovePair(staged); };
  for (const wchar_t* ext : kPairExtensions) {
    if (!PairFileExists(staged + ext)) {
      dropStaged();
      return false;
    }
  }
  // The old files step aside first, so a failure on the way can put them back.
  bool moved[2] = {false, false};
  auto putBack = [&] {
    for (int k = 0; k < 2; ++k)
      if (moved[k]) MoveFileExW((aside + kPairExtensions[k]).c_str(), (basePath + kPairExtensions[k]).c_str(), MOVEFILE_REPLACE_EXISTING);
  };
  for (int k = 0; k < 2; ++k) {
    const std::wstring old = basePath + kPairExtensions[k];
    if (!PairFileExists(old)) continue;
    if (!MoveFileExW(old.c_str(), (aside + kPairExtensions[k]).c_str(), MOVEFILE_REPLACE_EXISTING)) {
      putBack();
      dropStaged();
      return false;
    }
    moved[k] = true;
  }
  for (int k = 0; k < 2; ++k) {
    if (!MoveFileExW((staged + kPairExtensions[k]).c_str(), (basePath + kPairExtensions[k]).c_str(), MOVEFILE_REPLACE_EXISTING)) {
      for (int j = 0; j < k; ++j) DeleteFileW((basePath + kPairExtensions[j]).c_str());
      putBack();
      dropStaged();
      return false;
    }
  }
  for (int k = 0; k < 2; ++k)
    if (moved[k]) DeleteFileW((aside + kPairExtensions[k]).c_str());
  return true;
}

void RegBackUPCM::AddEntry(BackupEntry entry) {
  for (const std::size_t n : filled_)
    if (n != entries_.size()) uneven_ = true;
  entries_.push_back(std::move(entry));
  filled_.fill(entries_.size());
}

std::wstring& RegBackUPCM::Field(Slot slot) {
  static constexpr std::wstring BackupEntry::*kMembers[kSlots] = {
      &BackupEntry::risk, &BackupEntry::description, &BackupEntry::root,
      &BackupEntry::subKey, &BackupEntry::name, &BackupEntry::data};
  std::size_t& n = filled_[slot];
  if (n == entries_.size()) entries_.emplace_back();
  return entries_[n++].*kMembers[slot];
}

bool RegBackUPCM::DoBackUP(std::vector<BackupEntry>* written) {
  std::vector<BackupEntry> entries = std::move(entries_);
  const std::wstring path = std::move(path_);
  // Six fields for every entry, or a caller error: write nothing rather than half a pair.
  const bool complete = !uneven_ && std::all_of(filled_.begin(), filled_.end(),
                                                [&](std::size_t n) { return n == entries.size(); });
  entries_.clear();
  path_.clear();
  filled_.fill(0);
  uneven_ = false;

  bool ok = false;
  if (path.empty())
    Notices().ShowError(platform::Lang(lang::kBackupNoFileName), L"RV-Registry Code");
  else if (complete)
    ok = WritePair(path, entries);
  if (written) *written = std::move(entries);
  return ok;
}

}  // namespace engine
