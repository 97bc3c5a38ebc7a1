#pragma once
// Long work on the GUI thread (a registry walk, a count) calls Tick() between items; the caller
// decides what a tick does (the kit's pump hands control to the message loop, a test does
// nothing), so the work itself knows no window.
namespace platform {

class WorkYield {
 public:
  virtual ~WorkYield() = default;
  // Called per item: cheap unless it yields.
  virtual void Tick() = 0;
};

// Work that was given no yield runs through without handing control back.
class NoYield final : public WorkYield {
 public:
  void Tick() override {}
};

}  // namespace platform
