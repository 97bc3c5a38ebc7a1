#pragma once
// Records the engine's error boxes instead of showing them, installed for its own lifetime.
#include <string>
#include <vector>

#include "engine/engine_notices.h"

namespace testsupport {

class NoticeRecorder : public engine::EngineNotices {
 public:
  struct Notice {
    std::wstring text, title;
  };
  NoticeRecorder() { engine::SetNotices(this); }
  ~NoticeRecorder() override { engine::SetNotices(nullptr); }
  NoticeRecorder(const NoticeRecorder&) = delete;
  NoticeRecorder& operator=(const NoticeRecorder&) = delete;
  void ShowError(const std::wstring& text, const std::wstring& title) override { errors.push_back({text, title}); }

  std::vector<Notice> errors;
};

}  // namespace testsupport
