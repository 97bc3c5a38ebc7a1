// The Quick Information panel: the memory texts, the code maps, the composition, and the gather
// against what Wine's WMI really answers.
#include <gtest/gtest.h>
#include <windows.h>

#include <iostream>
#include <string>

#include "launcher/system_info.h"
#include "support/scratch_key.h"

using launcher::MemorySizeText;

// Sizes in KB: below 1024 they show in KB. Below 1048576 they show in MB with up to three
// decimals, so 1048575 shows 1023.999. Below 2^30 they show in GB, where 1073741823 rounds up to
// 1024. From 2^30 on, the bare number is shown with no unit, and negatives stay in KB.
TEST(SystemInfo, MemorySizeText) {
  const struct {
    std::int32_t kb;
    const wchar_t* text;
  } cases[] = {
      {1023, L"1023 KB"},       {1024, L"1 MB"},           {1536, L"1.5 MB"},     {1048575, L"1023.999 MB"},
      {1048576, L"1 GB"},       {1572864, L"1.5 GB"},      {2097152, L"2 GB"},    {1073741823, L"1024 GB"},
      {1073741824, L"1073741824"}, {2147483647, L"2147483647"}, {-5, L"-5 KB"},  {0, L"0 KB"},
  };
  for (const auto& c : cases) EXPECT_EQ(MemorySizeText(c.kb), c.text) << c.kb;
}

TEST(SystemInfo, CodeMaps) {
  // Codes outside the map, negative ones included, give an empty text rather than a placeholder.
  EXPECT_EQ(launcher::StatusCodeText(2), L"Not Implemented");
  EXPECT_EQ(launcher::StatusCodeText(4), L"");
  EXPECT_EQ(launcher::StatusCodeText(-1), L"");
  EXPECT_EQ(launcher::DomainRoleText(5), L"Primary Domain Controller");
  EXPECT_EQ(launcher::DomainRoleText(6), L"");
}

// Every line and its ten-blank indent are kept even when values are empty. The version is built as
// "(currentVersion.buildNumber)", and manufacturer and model are joined by " - ".
TEST(SystemInfo, PanelKeepsItsTenLinesWhateverIsMissing) {
  launcher::PanelValues v;
  v.productName = L"Microsoft Windows 7";
  v.currentVersion = L"6.1";
  v.buildNumber = L"7601";
  v.csdVersion = L"Service Pack 1";
  // ComposePanel keeps the processor's leading blanks as given. Trimming is ProcessorLabel's job,
  // shown below.
  v.processor = L"   Fast CPU";
  v.manufacturer = L"Manufacturer: Maker";
  v.model = L"Model: ";
  v.serial = L"Serial Number: ";
  v.physical = L"Phisical Memory: 2 GB";
  v.virtualMemory = L"Virtual Memory: 4 GB";
  const std::wstring ten = std::wstring(10, L' ');
  EXPECT_EQ(launcher::ComposePanel(v), L"Windows:\r\n" + ten + L"Microsoft Windows 7 Version: (6.1.7601) Service Pack 1\r\n"
                                       L"Processor:\r\n" + ten + L"   Fast CPU\r\nMachine: \r\n" + ten +
                                       L"Manufacturer: Maker - Model: \r\n" + ten + L"Serial Number: \r\nMemory:\r\n" +
                                       ten + L"Phisical Memory: 2 GB\r\n" + ten + L"Virtual Memory: 4 GB");
  // Nothing answered: the headings and the indents stay, no line is lost.
  const std::wstring bare = launcher::ComposePanel(launcher::PanelValues{});
  // With no values the fixed text remains: " Version: (.) ", the " - " vanishes, and the text ends
  // with a trailing indent.
  EXPECT_EQ(bare, L"Windows:\r\n" + ten + L" Version: (.) \r\nProcessor:\r\n" + ten + L"\r\nMachine: \r\n" + ten +
                      L"\r\n" + ten + L"\r\nMemory:\r\n" + ten + L"\r\n" + ten);
  EXPECT_EQ(launcher::ProcessorLabel(L"   Fast CPU  "), L"Fast CPU");
  EXPECT_EQ(launcher::WelcomeLine(L"Welcome", L"Ann"), L"Welcome Ann,");
}

// ShellRegRead takes "ROOT\\key\\value" with a full or short root and returns strings as stored
// and DWORDs in decimal. Every other case gives an empty text.
TEST(SystemInfo, ShellRegReadTakesTextsAndNumbersOnly) {
  testsupport::ScratchKey scratch;
  const BYTE raw[] = {1, 2};
  scratch.SetString(L"k", L"name", L"value");
  scratch.SetDword(L"k", L"count", 7);
  scratch.SetRaw(L"k", L"raw", REG_BINARY, raw, sizeof raw);
  // 10 bytes are "a", NUL, "b", NUL and the literal's own terminator: a complete multi-string,
  // which is still refused.
  scratch.SetRaw(L"k", L"multi", REG_MULTI_SZ, L"a\0b\0", 10);
  const std::wstring base = L"HKEY_CURRENT_USER\\" + scratch.SubKey() + L"\\k\\";
  EXPECT_EQ(launcher::ShellRegRead(base + L"name"), L"value");
  EXPECT_EQ(launcher::ShellRegRead(L"HKCU\\" + scratch.SubKey() + L"\\k\\name"), L"value");
  EXPECT_EQ(launcher::ShellRegRead(base + L"count"), L"7");
  EXPECT_EQ(launcher::ShellRegRead(base + L"raw"), L"");
  EXPECT_EQ(launcher::ShellRegRead(base + L"multi"), L"");
  EXPECT_EQ(launcher::ShellRegRead(base + L"missing"), L"");
  // A path ending in a backslash names the key's default value, which is not set here, so it reads
  // as empty.
  EXPECT_EQ(launcher::ShellRegRead(base), L"");
  EXPECT_EQ(launcher::ShellRegRead(L"HKEY_NOWHERE\\x\\y"), L"");
}

// What Wine 8 answers, checked against the gather: the answered properties carry their values,
// the others stay without a text, and the panel starts with its heading.
TEST(SystemInfoUnderWine, GatherAndPanel) {
  const launcher::SystemInfo info = launcher::GatherSystemInfo();
  // Prints every gathered property, so a failing run shows what the environment's WMI actually
  // answered.
  for (const auto& [name, text] : info.texts) std::wcout << name << L" = " << text << L"\n";
  EXPECT_EQ(info.Text(L"Win32_ComputerSystem.Manufacturer"), L"Manufacturer: The Wine Project");
  EXPECT_EQ(info.Text(L"Win32_ComputerSystem.Model"), L"Model: Wine");
  EXPECT_EQ(info.Text(L"Win32_ComputerSystem.Domain"), L"Domain: WORKGROUP");
  EXPECT_EQ(info.Text(L"Win32_ComputerSystem.SystemType"), L"System Type: x64 based PC");
  EXPECT_EQ(info.Text(L"Win32_ComputerSystem.DomainRole"), L"Domain Role: Standalone Workstation");
  EXPECT_EQ(info.Text(L"Win32_ComputerSystemProduct.IdentifyingNumber"), L"Serial Number: 0");
  EXPECT_EQ(info.Text(L"Win32_OperatingSystem.CSDVersion"), L"SP Version : Service Pack 1");
  EXPECT_EQ(info.Text(L"Win32_OperatingSystem.Caption").rfind(L"OS : Microsoft Windows", 0), 0u);
  EXPECT_EQ(info.Text(L"Win32_ComputerSystem.TotalPhysicalMemory").rfind(L"Total Physical Memory: ", 0), 0u);
  EXPECT_NE(info.Text(L"Win32_OperatingSystem.TotalVisibleMemorySize").find(L" GB"), std::wstring::npos);
  // Properties with no answer get no entry in texts at all, as opposed to an entry holding an
  // empty text.
  for (const wchar_t* missing : {L"Win32_ComputerSystem.AdminPasswordStatus", L"Win32_ComputerSystem.Caption",
                                 L"Win32_ComputerSystem.PrimaryOwnerName", L"Win32_ComputerSystem.Status",
                                 L"Win32_ComputerSystemProduct.Description"})
    EXPECT_EQ(info.texts.count(missing), 0u) << missing;

  // ReadPanelValues maps gathered texts into the panel fields. The check on the "Manufacturer: ...
  // - Model: ..." line shows the prefixes pass through unchanged.
  const launcher::PanelValues v = launcher::ReadPanelValues(info);
  const std::wstring panel = launcher::ComposePanel(v);
  EXPECT_EQ(panel.rfind(L"Windows:\r\n", 0), 0u);
  EXPECT_NE(panel.find(L"Manufacturer: The Wine Project - Model: Wine"), std::wstring::npos);
  EXPECT_FALSE(v.productName.empty());
  EXPECT_FALSE(v.processor.empty());
}
