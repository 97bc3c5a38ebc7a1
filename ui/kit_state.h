#pragma once
// What the window kit keeps for the life of the program: the window classes it registered and
// the modal windows open now. One owner per program, apart from the programs' own state.
#include <windows.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace ui {

struct KitState {
  struct RegisteredClass {
    ATOM atom;
    WNDPROC proc;
  };
  std::map<std::wstring, RegisteredClass> classes;         // by name: the second call registers nothing
  std::map<std::uintptr_t, std::vector<ATOM>> procClasses;  // by window procedure: the classes it runs
  int openModals = 0;                                       // shown by ShowModal and not gone yet
  std::map<HWND, std::vector<HWND>> modalDisabled;          // by modal window: what ShowModal disabled for it
  bool moving = false;                                      // a drag by a window's surface runs its move

  // What a top-level window of the kit keeps for the keyboard, as the system's dialog manager does.
  struct KeyboardHome {
    HWND lastFocus = nullptr;   // had the focus when the window was last deactivated
    HWND firstFocus = nullptr;  // takes the focus when the window remembers none
    int defaultId = 0;          // pressed by Enter when the focus is on no push button
    bool modal = false;         // shown by ShowModal: a dialog, which Escape closes
  };
  std::map<HWND, KeyboardHome> keyboard;  // by top-level window; gone with the window
};

KitState& Kit();

}  // namespace ui
