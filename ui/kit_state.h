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
};

KitState& Kit();

}  // namespace ui
