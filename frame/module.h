// The component's module: its live objects and server locks (for unloading)
// and where its file was loaded from.
#pragma once

#include <string>

namespace frame::module {

void object_created();
void object_destroyed();
// A lock taken (on) or given back; giving one back when none is held is
// answered without change.
void lock(bool on);
// True when no object of the component is alive and no lock is held.
bool can_unload();

// The full path of the component's file, and of the folder holding it (no
// trailing separator), as the platform reports the loaded module.
std::u16string file();
std::u16string folder();

}  // namespace frame::module
