#pragma once
// The backup writer: collects the entries of one backup pair and writes the registry-import file
// (base path + ".reg") and the own-format file (base path + ".rvreg") in one call.
#include <array>
#include <string>
#include <vector>

#include "engine/backup_format.h"

namespace engine {

class RegBackUPCM {
 public:
  // One whole entry: its texts and its typed data, when it has some, are taken over, not copied.
  // The way in of the repair and of a pair rewritten from its list.
  void AddEntry(BackupEntry entry);
  // Room for this many entries, for a caller that knows how many come.
  void Reserve(std::size_t entries) { entries_.reserve(entries); }

  // One field of one entry each; the n-th call of every member belongs to the n-th entry,
  // whatever order the six calls come in.
  void AddNew_Risk_Level(const std::wstring& varRisk_Level) { Field(kRisk) = varRisk_Level; }
  void AddNew_Error_Description(const std::wstring& varErr_Desc) { Field(kDescription) = varErr_Desc; }
  void AddNew_HKEY_Root(const std::wstring& varHKEY_Root) { Field(kRoot) = varHKEY_Root; }
  void AddNew_Sub_Key(const std::wstring& varSub_Key) { Field(kSubKey) = varSub_Key; }
  void AddNew_Value_Name(const std::wstring& varValue_Name) { Field(kName) = varValue_Name; }
  void AddNew_Value_Data(const std::wstring& varValue_Data) { Field(kData) = varValue_Data; }
  // The pair's path without extension.
  void FilePath(const std::wstring& varFilePath) { path_ = varFilePath; }

  std::size_t EntryCount() const { return entries_.size(); }

  // Writes both files, then drops all entries and the base path. True when both files were
  // written whole. An empty base path shows the error box and writes nothing; entries that lack a
  // field write nothing either. With written, the dropped entries go there: a caller that checks
  // the pair against what it recorded takes them back instead of keeping a copy.
  bool DoBackUP(std::vector<BackupEntry>* written = nullptr);

 private:
  enum Slot { kRisk, kDescription, kRoot, kSubKey, kName, kData, kSlots };
  // The field of the entry that the slot's next call fills.
  std::wstring& Field(Slot slot);

  std::vector<BackupEntry> entries_;
  std::array<std::size_t, kSlots> filled_{};  // per slot: how many entries it has filled
  bool uneven_ = false;  // a whole entry came while another one was half given: write nothing
  std::wstring path_;
};

// Deletes both files of the pair at basePath (base + ".reg" and ".rvreg"), where they exist.
void RemovePair(const std::wstring& basePath);
// The base path under which a rewrite writes the new pair before it swaps it in.
std::wstring RewriteStagingBase(const std::wstring& basePath);
// Puts the pair at staged (base + ".reg" and ".rvreg") in place of the pair at basePath: both or
// neither; on failure the old pair is as it was and the staged files are removed.
bool SwapInPair(const std::wstring& staged, const std::wstring& basePath);

// The registry-import form of a text: "@" alone bare, anything else quoted with backslashes and
// double quotes escaped.
std::wstring QuoteRegString(const std::wstring& text);

// A text field as the own-format line can hold it: a line break or NUL becomes a blank and either
// format's separator loses its "@", as does one that lacks only its last character at the text's
// end (with the separator after the field it would be whole), so the line keeps its fields and its
// format. Any other text is unchanged.
std::wstring OwnFormatField(const std::wstring& text);

// Whether the pair gives this entry back exactly as it is given: its key under its exact path,
// its exact name, type and data. The writer carries what a text field cannot hold in the 7th
// field; an entry without typed data has only its texts. A key path holding a NUL cannot be
// given back: the registry would take it as its parent key.
bool CarriesExactly(const BackupEntry& entry);

}  // namespace engine
