/*
 * Keeps a process-wide map from folded key paths to named text values, guarded by one mutex, and
 * offers set, get, delete-tree and exists calls over it. Key paths and value names are folded to
 * ASCII lower case before every lookup, so "CLSID\\X" and "clsid\\x" name one key. Setting a value
 * also creates each ancestor key as an empty entry, which lets ComRegKeyExists see parents.
 */
#include <map>
#include <mutex>
#include <string>

#include "com/oleauto.h"
#include "com/registry.h"

namespace {

// Key paths compare without regard to ASCII case, as registry keys do.
std::u16string fold(std::u16string_view s) {
    std::u16string out(s);
    for (auto& c : out)
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    return out;
}

struct Store {
    std::mutex lock;
    // folded key path -> (value name -> value)
    std::map<std::u16string, std::map<std::u16string, std::u16string>> keys;
};

// A function-local static, so the store is built on first use with thread-safe initialisation.
Store& store() {
    static Store s;
    return s;
}

// Every entry point rejects a null or empty key path.
bool valid(LPCOLESTR key) { return key && *key; }

}  // namespace

extern "C" HRESULT ComRegSetValue(LPCOLESTR key, LPCOLESTR name, LPCOLESTR value) {
    if (!valid(key) || !value) return E_INVALIDARG;
    Store& s = store();
    std::lock_guard guard(s.lock);
    // For "a\\b\\c" the loop below creates "a" and "a\\b" before the value goes into "a\\b\\c". A
    // null name means the default value, stored under the empty name.
    std::u16string path = fold(key);
    // Parents exist as keys too.
    for (std::size_t pos = path.find(u'\\'); pos != std::u16string::npos; pos = path.find(u'\\', pos + 1))
        s.keys[path.substr(0, pos)];
    s.keys[path][fold(name ? name : u"")] = value;
    return S_OK;
}

extern "C" HRESULT ComRegGetValue(LPCOLESTR key, LPCOLESTR name, BSTR* value) {
    if (!value) return E_POINTER;
    *value = nullptr;
    if (!valid(key)) return E_INVALIDARG;
    Store& s = store();
    std::lock_guard guard(s.lock);
    auto k = s.keys.find(fold(key));
    if (k == s.keys.end()) return REGDB_E_KEYMISSING;
    auto v = k->second.find(fold(name ? name : u""));
    if (v == k->second.end()) return REGDB_E_KEYMISSING;
    *value = SysAllocStringLen(v->second.data(), static_cast<UINT>(v->second.size()));
    // A failed allocation leaves *value null and gives E_OUTOFMEMORY.
    return *value ? S_OK : E_OUTOFMEMORY;
}

extern "C" HRESULT ComRegDeleteTree(LPCOLESTR key) {
    if (!valid(key)) return E_INVALIDARG;
    Store& s = store();
    std::lock_guard guard(s.lock);
    const std::u16string path = fold(key);
    // The trailing backslash keeps "a\\bc" from matching when "a\\b" is deleted.
    const std::u16string prefix = path + u"\\";
    bool found = false;
    for (auto it = s.keys.begin(); it != s.keys.end();) {
        if (it->first == path || it->first.compare(0, prefix.size(), prefix) == 0) {
            it = s.keys.erase(it);
            found = true;
        } else {
            ++it;
        }
    }
    // S_FALSE when no key matched the path or the prefix.
    return found ? S_OK : S_FALSE;
}

extern "C" HRESULT ComRegKeyExists(LPCOLESTR key) {
    if (!valid(key)) return E_INVALIDARG;
    Store& s = store();
    std::lock_guard guard(s.lock);
    return s.keys.count(fold(key)) ? S_OK : S_FALSE;
}
