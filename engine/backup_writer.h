#pragma once
// The backup writer: collects the entries of one backup pair and writes the registry-import file
// (base path + ".reg") and the own-format file (base path + ".rvreg") in one call.
#include <optional>
#include <string>
#include <vector>

#include "engine/backup_format.h"

namespace engine {

class RegBackUPCM {
 public:
  // One field of one entry each; the n-th call of every member belongs to the n-th entry.
  void AddNew_Risk_Level(const std::wstring& varRisk_Level) { risk_.push_back(varRisk_Level); }
  void AddNew_Error_Description(const std::wstring& varErr_Desc) { desc_.push_back(varErr_Desc); }
  void AddNew_HKEY_Root(const std::wstring& varHKEY_Root) { root_.push_back(varHKEY_Root); }
  void AddNew_Sub_Key(const std::wstring& varSub_Key) { sub_.push_back(varSub_Key); }
  void AddNew_Value_Name(const std::wstring& varValue_Name) { name_.push_back(varValue_Name); }
  void AddNew_Value_Data(const std::wstring& varValue_Data) { data_.push_back(varValue_Data); }
  // The pair's path without extension.
  void FilePath(const std::wstring& varFilePath) { path_ = varFilePath; }

  // Records what the registry holds now for the newest entry (its root, sub key and value name
  // added): the value's real type and data, or for wholeKey every value of the key. Call it just
  // before deleting the entry. False when nothing could be read; the entry is then written as text.
  // The value is the one its name field stands for ("@" the default value).
  bool RecordTypedData(bool wholeKey);
  // The same for the value of exactly this registry name (empty: the default value). The pair
  // carries the name in the typed field wherever the name field cannot say it.
  bool RecordTypedData(bool wholeKey, const std::wstring& exactName);
  // Gives the newest entry its typed data directly (a pair rewritten from a file that had it).
  void SetTypedData(TypedData typed);

  std::size_t EntryCount() const { return root_.size(); }

  // Writes both files, then drops all entries and the base path. True when both files were
  // written whole. An empty base path shows the error box and writes nothing.
  bool DoBackUP();

 private:
  std::vector<std::wstring> risk_, desc_, root_, sub_, name_, data_;
  std::vector<std::optional<TypedData>> typed_;  // by entry; may be shorter than the lists
  std::wstring path_;
};

// The registry-import form of a text: "@" alone bare, anything else quoted with backslashes and
// double quotes escaped.
std::wstring QuoteRegString(const std::wstring& text);

// A text field as the own-format line can hold it: a line break becomes a blank and the field
// separator loses its "@", so the line keeps its fields. Any other text is unchanged.
std::wstring OwnFormatField(const std::wstring& text);

}  // namespace engine
