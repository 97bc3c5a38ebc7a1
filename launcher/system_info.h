#pragma once
// The launcher's short summary of the computer: WMI texts (one connection, three queries) and a
// few registry values, composed into the Quick Information panel, the welcome line and the
// processor label. Gathered once, at the window's load.
#include <cstdint>
#include <map>
#include <string>

namespace launcher {

// "Class.Property" -> label + value, as far as Wine or Windows answered; a property that was not
// answered (or could not be converted) has no entry.
struct SystemInfo {
  std::map<std::wstring, std::wstring> texts;
  std::wstring Text(const wchar_t* classAndProperty) const;
};

// Runs the three queries; returns what was answered (empty without WMI).
SystemInfo GatherSystemInfo();

// "HKEY_LOCAL_MACHINE\...\Value": a text or a number as text; "" on any failure or another type.
std::wstring ShellRegRead(const std::wstring& path);

std::wstring MemorySizeText(std::int32_t kilobytes);
std::wstring StatusCodeText(std::int32_t code);      // the admin-password and front-panel maps
std::wstring DomainRoleText(std::int32_t code);

// The values the panel is built from.
struct PanelValues {
  std::wstring productName, currentVersion, buildNumber, csdVersion, processor;
  std::wstring manufacturer, model, serial, physical, virtualMemory;  // label + value texts
};
PanelValues ReadPanelValues(const SystemInfo& info);
// The ten lines, CR LF between them.
std::wstring ComposePanel(const PanelValues& v);
std::wstring WelcomeLine(const std::wstring& greeting, const std::wstring& owner);
std::wstring ProcessorLabel(const std::wstring& processor);

}  // namespace launcher
