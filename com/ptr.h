// Owning smart pointers for COM objects, strings and variants, and the
// translation of failed status codes into exceptions inside a component.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "com/com.h"

namespace com {

// The interface identifier of I: I::iid for this project's interfaces,
// the well-known identifiers for the platform's own.
template <class I>
inline const IID& iid_of() {
    return I::iid;
}
template <>
inline const IID& iid_of<IUnknown>() {
    return IID_IUnknown;
}
template <>
inline const IID& iid_of<IClassFactory>() {
    return IID_IClassFactory;
}
template <>
inline const IID& iid_of<IErrorInfo>() {
    return IID_IErrorInfo;
}
template <>
inline const IID& iid_of<ICreateErrorInfo>() {
    return IID_ICreateErrorInfo;
}
template <>
inline const IID& iid_of<ISupportErrorInfo>() {
    return IID_ISupportErrorInfo;
}
template <>
inline const IID& iid_of<IPicture>() {
    return IID_IPicture;
}
template <>
inline const IID& iid_of<IDispatch>() {
    return IID_IDispatch;
}
#ifndef _WIN32
template <>
inline const IID& iid_of<IPictureBits>() {
    return IID_IPictureBits;
}
#endif

// A failed status code travelling inside a component or a host, with the
// source and description that its error info is to carry, where the raiser
// names them.
class Error {
public:
    explicit Error(HRESULT hr) : hr_(hr) {}
    Error(HRESULT hr, std::u16string source, std::u16string description)
        : hr_(hr), source_(std::move(source)), description_(std::move(description)) {}
    HRESULT code() const { return hr_; }
    const std::u16string& source() const { return source_; }
    const std::u16string& description() const { return description_; }

private:
    HRESULT hr_;
    std::u16string source_;
    std::u16string description_;
};

// Turns a failed call into an exception; success codes (S_FALSE too) pass.
inline HRESULT check(HRESULT hr) {
    if (FAILED(hr)) throw Error(hr);
    return hr;
}

// An object that a call handed back, where one is needed: a null pointer is
// a failure (E_POINTER), never dereferenced.
template <class P>
decltype(auto) need(P&& p) {
    if (!p) throw Error(E_POINTER);
    return std::forward<P>(p);
}

// One reference to a COM object.
template <class T>
class Ptr {
public:
    Ptr() = default;
    Ptr(std::nullptr_t) {}
    // Takes a new reference to p.
    explicit Ptr(T* p) : p_(p) {
        if (p_) p_->AddRef();
    }
    Ptr(const Ptr& o) : Ptr(o.p_) {}
    Ptr(Ptr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    template <class U>
    Ptr(const Ptr<U>& o) : Ptr(static_cast<T*>(o.get())) {}
    Ptr& operator=(Ptr o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }
    ~Ptr() { reset(); }

    // Adopts a reference that the caller already owns.
    static Ptr adopt(T* p) {
        Ptr r;
        r.p_ = p;
        return r;
    }

    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }

    // For out parameters: releases what it holds and hands out its slot.
    T** put() {
        reset();
        return &p_;
    }
    void** put_void() { return reinterpret_cast<void**>(put()); }

    T* detach() { return std::exchange(p_, nullptr); }
    void reset() {
        if (p_) std::exchange(p_, nullptr)->Release();
    }

    // Hands out a new reference (for [out, retval] parameters).
    T* copy() const {
        if (p_) p_->AddRef();
        return p_;
    }

    // QueryInterface for another interface; a null pointer when the object
    // does not offer it.
    template <class U>
    Ptr<U> as() const {
        Ptr<U> r;
        if (p_) p_->QueryInterface(iid_of<U>(), r.put_void());
        return r;
    }

private:
    T* p_ = nullptr;
};

template <class T, class U>
bool same_object(const Ptr<T>& a, const Ptr<U>& b) {
    auto ua = a.template as<IUnknown>();
    auto ub = b.template as<IUnknown>();
    return ua.get() == ub.get();
}

// UTF-16 code units of the platform's strings. OLECHAR is char16_t here and
// wchar_t (two bytes) on Windows.
inline const OLECHAR* ole(const char16_t* s) { return reinterpret_cast<const OLECHAR*>(s); }
inline std::u16string_view view(const OLECHAR* s, std::size_t n) {
    return {reinterpret_cast<const char16_t*>(s), n};
}

// One automation string. Null and empty are different values.
class Bstr {
public:
    Bstr() = default;
    explicit Bstr(std::u16string_view s) : s_(alloc(s)) {}
    Bstr(const Bstr& o) : s_(o.s_ ? SysAllocStringLen(o.s_, SysStringLen(o.s_)) : nullptr) {
        if (o.s_ && !s_) throw Error(E_OUTOFMEMORY);
    }
    Bstr(Bstr&& o) noexcept : s_(std::exchange(o.s_, nullptr)) {}
    Bstr& operator=(Bstr o) noexcept {
        std::swap(s_, o.s_);
        return *this;
    }
    ~Bstr() { SysFreeString(s_); }

    static Bstr adopt(BSTR s) {
        Bstr r;
        r.s_ = s;
        return r;
    }
    // A copy of a BSTR (its length read from its prefix); null stays null.
    static Bstr copy_of(BSTR s) { return s ? Bstr(view(s, SysStringLen(s))) : Bstr(); }

    BSTR get() const { return s_; }
    BSTR* put() {
        SysFreeString(std::exchange(s_, nullptr));
        return &s_;
    }
    BSTR detach() { return std::exchange(s_, nullptr); }
    bool is_null() const { return s_ == nullptr; }
    std::u16string_view str() const { return s_ ? view(s_, SysStringLen(s_)) : std::u16string_view(); }

private:
    static BSTR alloc(std::u16string_view s) {
        BSTR b = SysAllocStringLen(ole(s.data()), static_cast<UINT>(s.size()));
        if (!b) throw Error(E_OUTOFMEMORY);
        return b;
    }
    BSTR s_ = nullptr;
};

// The text of a BSTR; a null BSTR reads as empty.
inline std::u16string_view str(BSTR s) { return s ? view(s, SysStringLen(s)) : std::u16string_view(); }

// A new BSTR for an [out, retval] string, never null: an empty (or null) view
// gives an empty string.
inline BSTR alloc_bstr(std::u16string_view s) { return Bstr(s).detach(); }

// One variant that owns what it holds.
class Variant {
public:
    Variant() { VariantInit(&v_); }
    Variant(const VARIANT& v) : Variant() { check(VariantCopy(&v_, &v)); }
    Variant(const Variant& o) : Variant(o.v_) {}
    Variant(Variant&& o) noexcept : v_(o.v_) { VariantInit(&o.v_); }
    Variant& operator=(Variant o) noexcept {
        std::swap(v_, o.v_);
        return *this;
    }
    ~Variant() { VariantClear(&v_); }

    static Variant i2(SHORT x) { return make(VT_I2, [&](VARIANT& v) { v.iVal = x; }); }
    static Variant i4(LONG x) { return make(VT_I4, [&](VARIANT& v) { v.lVal = x; }); }
    static Variant r4(FLOAT x) { return make(VT_R4, [&](VARIANT& v) { v.fltVal = x; }); }
    static Variant r8(DOUBLE x) { return make(VT_R8, [&](VARIANT& v) { v.dblVal = x; }); }
    static Variant ui1(BYTE x) { return make(VT_UI1, [&](VARIANT& v) { v.bVal = x; }); }
    static Variant boolean(bool x) {
        return make(VT_BOOL, [&](VARIANT& v) { v.boolVal = x ? VARIANT_TRUE : VARIANT_FALSE; });
    }
    static Variant null() { return make(VT_NULL, [](VARIANT&) {}); }
    static Variant text(std::u16string_view s) {
        Bstr b(s);
        return make(VT_BSTR, [&](VARIANT& v) { v.bstrVal = b.detach(); });
    }
    static Variant object(IUnknown* p) {
        if (p) p->AddRef();
        return make(VT_UNKNOWN, [&](VARIANT& v) { v.punkVal = p; });
    }

    const VARIANT& get() const { return v_; }
    VARIANT& get() { return v_; }
    VARIANT* put() {
        VariantClear(&v_);
        return &v_;
    }
    VARTYPE type() const { return v_.vt; }
    VARIANT detach() {
        VARIANT r = v_;
        VariantInit(&v_);
        return r;
    }

private:
    template <class F>
    static Variant make(VARTYPE t, F fill) {
        Variant r;
        r.v_.vt = t;
        fill(r.v_);
        return r;
    }
    VARIANT v_;
};

}  // namespace com
