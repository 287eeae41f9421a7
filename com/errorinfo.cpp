/*
 * Provides per-thread error info. ErrorInfo holds a GUID, three strings that remember being set to
 * null, and a help context; its setters come through ICreateErrorInfo and its getters through
 * IErrorInfo. CreateErrorInfo hands out a new object with its first reference. SetErrorInfo keeps
 * one reference in a thread_local slot, releasing any earlier one. GetErrorInfo passes that
 * reference to the caller and empties the slot, and the slot releases whatever is left when the
 * thread ends.
 */
#include <string>

#include "com/object.h"
#include "com/oleauto.h"

namespace {

BSTR copy(const std::u16string& s, bool isNull) {
    return isNull ? nullptr : SysAllocStringLen(s.data(), static_cast<UINT>(s.size()));
}

// Keeps null apart from empty. A field never set, or set to null, reads back as a null BSTR, while
// one set to "" reads back as a zero-length string.
struct Text {
    std::u16string value;
    bool isNull = true;
    void set(LPCOLESTR s) {
        isNull = s == nullptr;
        value = s ? std::u16string(s) : std::u16string();
    }
    HRESULT get(BSTR* out) const {
        if (!out) return E_POINTER;
        *out = copy(value, isNull);
        // A null result means allocation failed only when the field was not null.
        return (*out || isNull) ? S_OK : E_OUTOFMEMORY;
    }
};

class ErrorInfo final : public com::Object<ErrorInfo, IErrorInfo, ICreateErrorInfo> {
public:
    HRESULT STDMETHODCALLTYPE GetGUID(GUID* guid) override {
        if (!guid) return E_POINTER;
        *guid = guid_;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetSource(BSTR* s) override { return source_.get(s); }
    HRESULT STDMETHODCALLTYPE GetDescription(BSTR* s) override { return description_.get(s); }
    HRESULT STDMETHODCALLTYPE GetHelpFile(BSTR* s) override { return helpFile_.get(s); }
    HRESULT STDMETHODCALLTYPE GetHelpContext(DWORD* c) override {
        if (!c) return E_POINTER;
        *c = helpContext_;
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE SetGUID(REFGUID guid) override {
        guid_ = guid;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE SetSource(LPOLESTR s) override {
        source_.set(s);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE SetDescription(LPOLESTR s) override {
        description_.set(s);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE SetHelpFile(LPOLESTR s) override {
        helpFile_.set(s);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE SetHelpContext(DWORD c) override {
        helpContext_ = c;
        return S_OK;
    }

private:
    friend class com::Object<ErrorInfo, IErrorInfo, ICreateErrorInfo>;
    ~ErrorInfo() = default;

    GUID guid_ = GUID_NULL;
    Text source_, description_, helpFile_;
    DWORD helpContext_ = 0;
};

struct Slot {
    IErrorInfo* info = nullptr;
    ~Slot() {
        if (info) info->Release();
    }
};
thread_local Slot current;

}  // namespace

extern "C" HRESULT CreateErrorInfo(ICreateErrorInfo** out) {
    if (!out) return E_POINTER;
    // With nothrow new, a failed allocation is reported as E_OUTOFMEMORY instead of being thrown.
    auto* info = new (std::nothrow) ErrorInfo();
    *out = info ? static_cast<ICreateErrorInfo*>(info) : nullptr;
    return info ? S_OK : E_OUTOFMEMORY;
}

extern "C" HRESULT SetErrorInfo(ULONG, IErrorInfo* info) {
    // The new object gains its reference before the old one is released, so storing the object
    // already held does not free it.
    if (info) info->AddRef();
    if (current.info) current.info->Release();
    current.info = info;
    return S_OK;
}

extern "C" HRESULT GetErrorInfo(ULONG, IErrorInfo** info) {
    if (!info) return E_POINTER;
    *info = current.info;
    // The caller now owns the stored reference. A second call finds the slot empty and returns
    // S_FALSE with null.
    current.info = nullptr;
    return *info ? S_OK : S_FALSE;
}
