/*
 * Gathers the system panel's text. GatherSystemInfo connects to WMI's ROOT\CIMV2 namespace and
 * runs one query per class from the three property tables, storing each converted property as
 * label plus value under "Class.Property". ReadPanelValues combines those entries with registry
 * reads through ShellRegRead, and ComposePanel lays them out as indented lines under headings.
 * When the locator, the connection or a query fails, the affected entries are simply absent, and
 * Text gives "" for them.
 */
#include "launcher/system_info.h"

#include <windows.h>
#include <oleauto.h>
#include <wbemidl.h>

#include <cerrno>
#include <cmath>
#include <cwchar>
#include <limits>
#include <optional>

#include "ui/com.h"

namespace launcher {

namespace {

// Text drops a null value, while NullAllowed stores it as "". Status and Role map an integer code
// to a name. BytesToMemory rounds bytes to kilobytes, and KbToMemory takes kilobytes as they are;
// both are then written as a size.
enum class Conv { Text, NullAllowed, Status, Role, BytesToMemory, KbToMemory };

// The WMI property name is the key's second part; the label is put before the converted text.
struct Property {
  const wchar_t* name;
  const wchar_t* label;
  Conv conv;
};

const Property kComputer[] = {
    {L"AdminPasswordStatus", L"Admin Password Status: ", Conv::Status},
    {L"AutomaticResetBootOption", L"Automatic Reset Boot Option: ", Conv::Text},
    {L"AutomaticResetCapability", L"Automatic Reset Capability: ", Conv::Text},
    {L"Caption", L"Caption: ", Conv::Text},
    {L"CurrentTimeZone", L"CurrentTimeZone: ", Conv::Text},
    {L"Description", L"Description: ", Conv::Text},
    {L"Domain", L"Domain: ", Conv::Text},
    {L"DomainRole", L"Domain Role: ", Conv::Role},
    {L"FrontPanelResetStatus", L"Front Panel Reset Status: ", Conv::Status},
    {L"InfraredSupported", L"Infrared Supported: ", Conv::Text},
    {L"Manufacturer", L"Manufacturer: ", Conv::Text},
    {L"Model", L"Model: ", Conv::NullAllowed},
    {L"NetworkServerModeEnabled", L"Network Server Mode Enabled: ", Conv::Text},
    {L"NumberOfProcessors", L"Number Of Processors: ", Conv::Text},
    {L"PrimaryOwnerName", L"Primary Owner Name: ", Conv::Text},
    {L"Status", L"Status: ", Conv::Text},
    {L"SystemType", L"System Type: ", Conv::Text},
    {L"TotalPhysicalMemory", L"Total Physical Memory: ", Conv::BytesToMemory},
    {L"UserName", L"UserName: ", Conv::Text},
};
const Property kProduct[] = {
    {L"Description", L"Description: ", Conv::NullAllowed},
    {L"IdentifyingNumber", L"Serial Number: ", Conv::NullAllowed},
    {L"UUID", L"UUID: ", Conv::NullAllowed},
};
const Property kSystem[] = {
    {L"Caption", L"OS : ", Conv::Text},
    {L"CSDVersion", L"SP Version : ", Conv::Text},
    {L"RegisteredUser", L"Registered User : ", Conv::Text},
    {L"SerialNumber", L"OS Serial Number : ", Conv::Text},
    {L"TotalVirtualMemorySize", L"Virtual Memory: ", Conv::KbToMemory},
    {L"TotalVisibleMemorySize", L"Phisical Memory: ", Conv::KbToMemory},
    {L"SystemDirectory", L"System Directory : ", Conv::Text},
};

// Clears the held variant on scope exit, so a BSTR from Get or a conversion is freed on every
// path.
struct Variant {
  VARIANT v;
  Variant() { VariantInit(&v); }
  ~Variant() { VariantClear(&v); }
};

// Null and empty give nothing, so the caller decides whether that drops the property. The
// conversion uses a fixed locale and writes booleans as words, so the text does not depend on the
// user's settings; the const_cast is there only because the API takes a non-const source.
std::optional<std::wstring> AsText(const VARIANT& in) {
  if (in.vt == VT_NULL || in.vt == VT_EMPTY) return std::nullopt;
  Variant out;
  if (FAILED(VariantChangeTypeEx(&out.v, const_cast<VARIANT*>(&in), MAKELCID(0x409, SORT_DEFAULT), VARIANT_ALPHABOOL, VT_BSTR)))
    return std::nullopt;
  return std::wstring(out.v.bstrVal, SysStringLen(out.v.bstrVal));
}

// WMI hands 64-bit counts over as text; other numbers as numbers.
std::optional<long long> AsInteger(const VARIANT& in) {
  const auto text = AsText(in);
  if (!text || text->empty()) return std::nullopt;
  wchar_t* end = nullptr;
  errno = 0;
  const long long n = std::wcstoll(text->c_str(), &end, 10);
  if (errno != 0 || *end != L'\0') return std::nullopt;
  return n;
}

// Codes and kilobyte counts outside the signed 32-bit range are refused rather than truncated.
std::optional<std::int32_t> Fits32(long long n) {
  if (n < std::numeric_limits<std::int32_t>::min() || n > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  return static_cast<std::int32_t>(n);
}

std::optional<std::wstring> Convert(const VARIANT& value, Conv conv) {
  switch (conv) {
    case Conv::Text: return AsText(value);
    case Conv::NullAllowed: return AsText(value).value_or(L"");
    case Conv::Status:
    case Conv::Role: {
      const auto n = AsInteger(value);
      const auto code = n ? Fits32(*n) : std::nullopt;
      if (!code) return std::nullopt;
      // A code outside the name tables still converts, to "", so the entry is stored with its
      // label alone.
      return conv == Conv::Status ? StatusCodeText(*code) : DomainRoleText(*code);
    }
    case Conv::BytesToMemory: {
      const auto bytes = AsInteger(value);
      if (!bytes) return std::nullopt;
      // Example: 8589934592 bytes is 8388608 KB. A count above 2147483647 KB is refused.
      const auto kb = Fits32(static_cast<long long>(std::nearbyint(static_cast<double>(*bytes) / 1024.0)));
      if (!kb) return std::nullopt;
      return MemorySizeText(*kb);
    }
    case Conv::KbToMemory: {
      const auto n = AsInteger(value);
      const auto kb = n ? Fits32(*n) : std::nullopt;
      if (!kb) return std::nullopt;
      return MemorySizeText(*kb);
    }
  }
  return std::nullopt;
}

// When a class has several instances, a later instance overwrites the entries of an earlier one,
// so for each property the last instance that converts wins.
void RunQuery(IWbemServices* services, const wchar_t* cls, const Property* props, size_t count, LONG flags,
              SystemInfo& info) {
  ui::ComPtr<IEnumWbemClassObject> rows;
  const ui::Bstr language(L"WQL");
  const ui::Bstr query((std::wstring(L"Select * from ") + cls).c_str());
  const HRESULT hr = services->ExecQuery(language, query, flags, nullptr, rows.Out());
  if (FAILED(hr) || !rows) return;
  for (;;) {
    ui::ComPtr<IWbemClassObject> row;
    ULONG got = 0;
    // Each row is waited for without limit. Any status other than WBEM_S_NO_ERROR ends the loop,
    // whether it is the end of the rows or a failure.
    if (rows->Next(static_cast<LONG>(WBEM_INFINITE), 1, row.Out(), &got) != WBEM_S_NO_ERROR || got == 0) break;
    // Each property on its own: one that is missing or does not convert keeps its earlier text.
    for (size_t i = 0; i < count; ++i) {
      Variant value;
      if (FAILED(row->Get(props[i].name, 0, &value.v, nullptr, nullptr))) continue;
      if (const auto text = Convert(value.v, props[i].conv))
        info.texts[std::wstring(cls) + L"." + props[i].name] = props[i].label + *text;
    }
  }
}

// Ten blanks start each value line under its heading.
std::wstring Indent() { return std::wstring(10, L' '); }

}  // namespace

// An absent entry gives "", the same as a property that was never gathered.
std::wstring SystemInfo::Text(const wchar_t* classAndProperty) const {
  const auto it = texts.find(classAndProperty);
  return it == texts.end() ? std::wstring() : it->second;
}

SystemInfo GatherSystemInfo() {
  SystemInfo info;
  // com is declared before every COM pointer below, so those pointers are destroyed before it.
  ui::ComScope com;
  // Fails harmlessly when the process set its security already.
  CoInitializeSecurity(nullptr, -1, nullptr, nullptr, RPC_C_AUTHN_LEVEL_DEFAULT, RPC_C_IMP_LEVEL_IMPERSONATE, nullptr,
                       EOAC_NONE, nullptr);
  ui::ComPtr<IWbemLocator> locator;
  if (FAILED(CoCreateInstance(CLSID_WbemLocator, nullptr, CLSCTX_INPROC_SERVER, IID_IWbemLocator,
                              reinterpret_cast<void**>(locator.Out()))))
    return info;
  ui::ComPtr<IWbemServices> services;
  const ui::Bstr ns(L"ROOT\\CIMV2");
  const HRESULT hr = locator->ConnectServer(ns, nullptr, nullptr, nullptr, 0, nullptr, nullptr, services.Out());
  if (FAILED(hr) || !services) return info;
  // The result is ignored; a failure shows up only as failing or empty queries.
  CoSetProxyBlanket(services.Get(), RPC_C_AUTHN_WINNT, RPC_C_AUTHZ_NONE, nullptr, RPC_C_AUTHN_LEVEL_CALL,
                    RPC_C_IMP_LEVEL_IMPERSONATE, nullptr, EOAC_NONE);
  // The last two queries run semisynchronously and forward-only; the first uses the default flags.
  const LONG fast = WBEM_FLAG_RETURN_IMMEDIATELY | WBEM_FLAG_FORWARD_ONLY;
  RunQuery(services.Get(), L"Win32_ComputerSystem", kComputer, std::size(kComputer), 0, info);
  RunQuery(services.Get(), L"Win32_ComputerSystemProduct", kProduct, std::size(kProduct), fast, info);
  RunQuery(services.Get(), L"Win32_OperatingSystem", kSystem, std::size(kSystem), fast, info);
  return info;
}

// The path is the root name, the key and the value name, split at the first and last backslash.
// Example: "HKLM\SOFTWARE\X\Name" gives HKLM, key "SOFTWARE\X" and value "Name"; "HKCU\Name" has a
// single backslash and gives "". Root names are matched without regard to case.
std::wstring ShellRegRead(const std::wstring& path) {
  static const struct {
    const wchar_t* name;
    HKEY root;
  } kRoots[] = {{L"HKEY_LOCAL_MACHINE", HKEY_LOCAL_MACHINE}, {L"HKLM", HKEY_LOCAL_MACHINE},
                {L"HKEY_CURRENT_USER", HKEY_CURRENT_USER},   {L"HKCU", HKEY_CURRENT_USER},
                {L"HKEY_CLASSES_ROOT", HKEY_CLASSES_ROOT},   {L"HKCR", HKEY_CLASSES_ROOT},
                {L"HKEY_USERS", HKEY_USERS},                 {L"HKEY_CURRENT_CONFIG", HKEY_CURRENT_CONFIG}};
  const size_t first = path.find(L'\\'), last = path.rfind(L'\\');
  if (first == std::wstring::npos || last == first) return L"";
  HKEY root = nullptr;
  for (const auto& r : kRoots)
    if (_wcsicmp(path.substr(0, first).c_str(), r.name) == 0) root = r.root;
  if (!root) return L"";
  const std::wstring key = path.substr(first + 1, last - first - 1), value = path.substr(last + 1);
  if (value.empty()) return L"";  // a key's unset default value fails as it does for the shell object
  DWORD type = 0, size = 0;
  // Expandable texts are returned unexpanded; any type outside these three fails and gives "".
  const DWORD accept = RRF_RT_REG_SZ | RRF_RT_REG_EXPAND_SZ | RRF_RT_REG_DWORD | RRF_NOEXPAND;
  // This first call only asks for the size; the text is read by a second call.
  if (RegGetValueW(root, key.c_str(), value.c_str(), accept, &type, nullptr, &size) != ERROR_SUCCESS) return L"";
  if (type == REG_DWORD) {
    DWORD n = 0, bytes = sizeof n;
    if (RegGetValueW(root, key.c_str(), value.c_str(), accept, &type, &n, &bytes) != ERROR_SUCCESS) return L"";
    return std::to_wstring(n);
  }
  // One extra character makes room for a terminator. If the value grows between the two calls, the
  // read fails and "" is returned.
  std::wstring text(size / sizeof(wchar_t) + 1, L'\0');
  DWORD bytes = static_cast<DWORD>(text.size() * sizeof(wchar_t));
  if (RegGetValueW(root, key.c_str(), value.c_str(), accept, &type, text.data(), &bytes) != ERROR_SUCCESS) return L"";
  // The text is cut at its first NUL, which also drops the terminator.
  text.resize(wcsnlen(text.c_str(), text.size()));
  return text;
}

std::wstring MemorySizeText(std::int32_t n) {
  auto single = [](float value, const wchar_t* unit) {
    wchar_t buffer[32];
    swprintf(buffer, 32, L"%.7g", static_cast<double>(value));
    std::wstring text = buffer;
    wchar_t decimal[8] = L".";
    GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, decimal, 8);
    if (const size_t dot = text.find(L'.'); dot != std::wstring::npos) text.replace(dot, 1, decimal);
    return text + unit;
  };
  if (n < 1024) return std::to_wstring(n) + L" KB";
  if (n < 1048576) return single(static_cast<float>(n) / 1024.0f, L" MB");
  if (n < 1073741824) return single(static_cast<float>(n) / 1048576.0f, L" GB");
  return std::to_wstring(n);
}

// Codes 0 to 3 have names; any other code gives "".
std::wstring StatusCodeText(std::int32_t code) {
  static const wchar_t* const kTexts[] = {L"Disabled", L"Enabled", L"Not Implemented", L"Unknown"};
  return code >= 0 && code < 4 ? kTexts[code] : L"";
}

// Codes 0 to 5 have names; any other code gives "".
std::wstring DomainRoleText(std::int32_t code) {
  static const wchar_t* const kTexts[] = {L"Standalone Workstation", L"Member Workstation", L"Standalone Server",
                                          L"Member Server", L"Backup Domain Controller", L"Primary Domain Controller"};
  return code >= 0 && code < 6 ? kTexts[code] : L"";
}

// The registry texts are read anew on each call, while the machine and memory texts come from the
// gathered WMI entries; any that are missing are "".
PanelValues ReadPanelValues(const SystemInfo& info) {
  const std::wstring nt = L"HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\";
  PanelValues v;
  v.productName = ShellRegRead(nt + L"ProductName");
  v.currentVersion = ShellRegRead(nt + L"CurrentVersion");
  v.buildNumber = ShellRegRead(nt + L"CurrentBuildNumber");
  v.csdVersion = ShellRegRead(nt + L"CSDVersion");
  v.processor = ShellRegRead(L"HKEY_LOCAL_MACHINE\\HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0\\Processornamestring");
  v.manufacturer = info.Text(L"Win32_ComputerSystem.Manufacturer");
  v.model = info.Text(L"Win32_ComputerSystem.Model");
  v.serial = info.Text(L"Win32_ComputerSystemProduct.IdentifyingNumber");
  v.physical = info.Text(L"Win32_OperatingSystem.TotalVisibleMemorySize");
  v.virtualMemory = info.Text(L"Win32_OperatingSystem.TotalVirtualMemorySize");
  return v;
}

// The service pack text follows ") " even when it is empty, and the model is joined with " - "
// only when it is present.
std::wstring ComposePanel(const PanelValues& v) {
  const std::wstring nl = L"\r\n";
  std::wstring line2 = Indent() + v.productName + L" Version: (" + v.currentVersion + L"." + v.buildNumber + L") ";
  line2 += v.csdVersion;  // the service pack follows the version
  std::wstring line6 = Indent() + v.manufacturer;
  if (!v.model.empty()) line6 += L" - " + v.model;
  return L"Windows:" + nl + line2 + nl + L"Processor:" + nl + Indent() + v.processor + nl + L"Machine: " + nl + line6 +
         nl + Indent() + v.serial + nl + L"Memory:" + nl + Indent() + v.physical + nl + Indent() + v.virtualMemory;
}

// Example: "Welcome" and "Admin" give "Welcome Admin,".
std::wstring WelcomeLine(const std::wstring& greeting, const std::wstring& owner) {
  return greeting + L" " + owner + L",";
}

// Only blanks are stripped from both ends; an all-blank name gives "".
std::wstring ProcessorLabel(const std::wstring& processor) {
  const size_t a = processor.find_first_not_of(L' ');
  if (a == std::wstring::npos) return L"";
  return processor.substr(a, processor.find_last_not_of(L' ') - a + 1);
}

}  // namespace launcher
