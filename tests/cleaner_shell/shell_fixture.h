#pragma once
// The shell's settings under a scratch key: CompanyName and AppName name the scratch key, so
// every settings path of the program lands below it, and the autostart value goes to its "Run".
#include <gtest/gtest.h>

#include "cleaner_shell/shell_state.h"
#include "engine/engine_state.h"
#include "platform/advanced_registry.h"
#include "support/scratch_key.h"

class ShellSettingsTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::ResetState();
    cleaner::ResetShellState();
    engine::SetProductConstants();
    const std::wstring& sub = scratch.SubKey();  // Software\SuiteTests\<name>
    const auto slash = sub.find_last_of(L'\\');
    engine::Product().CompanyName = L"SuiteTests";
    engine::Product().AppName = sub.substr(slash + 1);
    cleaner::Autostart().KeyPath = scratch.Path() + L"\\Run";
    cleaner::Autostart().ValueName = L"Olvaren - Registry Velmora 2009";
    scratch.CreateKey(L"Run");
  }
  void TearDown() override { cleaner::ResetShellState(); }

  std::wstring Read(const std::wstring& rel, const std::wstring& name) {
    return platform::AdvancedRegistryCM().GetStringValue(scratch.Path() + L"\\" + rel, name);
  }

  testsupport::ScratchKey scratch;
};
