/*
 * Loads a component library, binds its four COM exports and formats the failures of its members.
 * The Component constructor checks the file's layout (off Windows), maps it through the platform
 * loader and binds the exports, closing the library again if any is missing. The destructor closes
 * the library only when DllCanUnloadNow allows it. describe_failure and Component::failure build
 * the one-line message that a ComponentError carries.
 */
#include "host/loader.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>
#endif

#include <cstdio>

#include "host/elf_check.h"
#include "host/text.h"

namespace host {

namespace {

#ifdef _WIN32
void* open_library(const std::string& path) { return LoadLibraryA(path.c_str()); }
void* symbol(void* handle, const char* name) {
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle), name));
}
void close_library(void* handle) { FreeLibrary(static_cast<HMODULE>(handle)); }
std::string last_error() { return "error " + std::to_string(GetLastError()); }
constexpr const char* library_name = "QIRMVS_H7B3E0305.dll";
#else
// A path without a slash names a file in the working directory, as for the
// check before, not a library that the loader searches for.
void* open_library(const std::string& path) {
    const std::string file = path.find('/') == std::string::npos ? "./" + path : path;
    // RTLD_NOW resolves every undefined symbol at load, so a missing dependency fails here with
    // dlerror's reason. RTLD_LOCAL keeps the component's symbols from resolving those of libraries
    // loaded later.
    return dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
}
void* symbol(void* handle, const char* name) { return dlsym(handle, name); }
void close_library(void* handle) { dlclose(handle); }
std::string last_error() {
    const char* e = dlerror();
    // dlerror returns null when no error was recorded since its last call.
    return e ? e : "unknown error";
}
constexpr const char* library_name = "QIRMVS_H7B3E0305.so";
#endif

template <class F>
void bind(void* handle, const char* name, F& slot, const std::string& path) {
    void* p = symbol(handle, name);
    if (!p) throw LoadError(printable(std::string_view(path)) + ": no export " + name);
    slot = reinterpret_cast<F>(p);
}

}  // namespace

std::string describe_failure(HRESULT hr) {
    std::string text = hresult(hr);
    com::Ptr<IErrorInfo> info;
    // GetErrorInfo takes the error info that the failed member left on this thread and clears it.
    // When there is none it returns S_FALSE, and the text is the code alone.
    if (GetErrorInfo(0, info.put()) == S_OK && info) {
        com::Bstr source, description;
        info->GetSource(source.put());
        info->GetDescription(description.put());
        text += " " + printable(source.str()) + ": " + printable(description.str());
    }
    return text;
}

Component::Component(const std::string& path) : path_(path) {
    if (path.empty()) throw LoadError("the component path is empty");
#ifndef _WIN32
    // The layout is checked before the file is mapped, so a file that fails is refused with its
    // fault instead of reaching the system loader.
    if (const auto fault = elf_fault(path))
        throw LoadError(printable(std::string_view(path)) + ": cannot load: " + *fault);
#endif
    handle_ = open_library(path);
    if (!handle_) throw LoadError(printable(std::string_view(path)) + ": cannot load: " + printable(last_error()));
    try {
        bind(handle_, "DllGetClassObject", get_class_object_, path);
        bind(handle_, "DllCanUnloadNow", can_unload_now_, path);
        bind(handle_, "DllRegisterServer", register_server_, path);
        bind(handle_, "DllUnregisterServer", unregister_server_, path);
    } catch (...) {
        close_library(handle_);
        throw;
    }
}

ComponentError Component::failure(const std::string& what, const std::string& error, HRESULT hr) const {
    // Example: a path of /x/c.so and a what of "DllGetClassObject for KernelInformation" give
    // "/x/c.so: DllGetClassObject for KernelInformation failed: " followed by error.
    return ComponentError(printable(std::string_view(path_)) + ": " + what + " failed: " + error, hr);
}

void Component::fail(const char* member, const char* className, HRESULT hr) const {
    throw failure(std::string(member) + " for " + className, describe_failure(hr), hr);
}

Component::~Component() {
    // A component that still has objects alive stays loaded.
    if (can_unload_now_ && can_unload_now_() == S_OK) close_library(handle_);
}

std::string Component::default_path() {
#ifdef _WIN32
    char buffer[MAX_PATH];
    const DWORD n = GetModuleFileNameA(nullptr, buffer, MAX_PATH);
    std::string self(buffer, n);
#else
    char buffer[PATH_MAX];
    // readlink writes no terminating null and returns -1 on failure, so n gives the length. A
    // failure leaves self empty, and the result becomes "./" followed by library_name.
    const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    std::string self = n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string();
#endif
    // Both slash kinds are searched, so Windows paths split too. For example, a program at
    // /opt/dd/ddhost gives /opt/dd/ followed by library_name.
    const auto slash = self.find_last_of("/\\");
    return (slash == std::string::npos ? std::string(".") : self.substr(0, slash)) + "/" + library_name;
}

}  // namespace host
