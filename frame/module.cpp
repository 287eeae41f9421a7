/*
 * Tracks the component's live objects and held server locks in two atomic counters, from which
 * can_unload decides whether the module may be unloaded. It also finds the path of the module's
 * own file by asking the platform which module holds one of this file's functions. folder cuts
 * that path at its last separator, so an empty or separator-less path gives an empty folder.
 */
#include "frame/module.h"

#include <atomic>

#include "com/com.h"
#include "com/text.h"

#ifndef _WIN32
#include <dlfcn.h>
#include <limits.h>
#include <stdlib.h>
#endif

namespace frame::module {

namespace {
std::atomic<long> objects{0};
std::atomic<long> locks{0};
}  // namespace

void object_created() { ++objects; }
void object_destroyed() { --objects; }
void lock(bool on) {
    if (on) {
        ++locks;
        return;
    }
    // An unlock without a lock held changes nothing: the count never goes
    // below zero, whatever order the host's threads unlock in.
    long held = locks.load();
    // On failure compare_exchange_weak reloads held, so the loop stops once the count reaches
    // zero: two threads unlocking a count of 1 leave it at 0, not -1.
    while (held > 0 && !locks.compare_exchange_weak(held, held - 1)) {
    }
}
bool can_unload() { return objects.load() == 0 && locks.load() == 0; }

std::u16string file() {
#ifdef _WIN32
    HMODULE self = nullptr;
    // FROM_ADDRESS with &file names the module holding this code, not the host's executable;
    // UNCHANGED_REFCOUNT means no handle is left to free.
    if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            reinterpret_cast<LPCWSTR>(&file), &self))
        return {};
    wchar_t buffer[32768];
    const DWORD n = GetModuleFileNameW(self, buffer, static_cast<DWORD>(std::size(buffer)));
    // A result filling the whole buffer means a truncated path, answered as empty.
    if (n == 0 || n >= std::size(buffer)) return {};
    return std::u16string(reinterpret_cast<const char16_t*>(buffer), n);
#else
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&file), &info) || !info.dli_fname) return {};
    char resolved[PATH_MAX];
    // Where realpath fails, the name dladdr reported is used as it stands.
    const char* path = realpath(info.dli_fname, resolved) ? resolved : info.dli_fname;
    return com::utf16(path);
#endif
}

std::u16string folder() {
    std::u16string path = file();
    const auto slash = path.find_last_of(u"/\\");
    if (slash == std::u16string::npos) return {};
    // The root folder keeps its separator ("/", "C:\").
    if (slash == 0 || (slash == 2 && path[1] == u':')) return path.substr(0, slash + 1);
    return path.substr(0, slash);
}

}  // namespace frame::module
