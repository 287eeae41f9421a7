// The base of every object of the reference kit: COM identity and reference
// counting, a name for the trace, counts of live objects and of the
// references held to them, and the one path through which every member
// called on the kit's interfaces runs (recording, fault injection, no
// exception leaving the object).
#pragma once

#include <atomic>
#include <cstdint>
#include <cstring>
#include <new>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "com/ptr.h"
#include "refkit/trace.h"

namespace refkit {

class Kit;

template <class T>
T* impl(IUnknown* p);

// Answers QueryInterface on every kit object with its KitObject (a way for
// the host side to reach the object behind an interface).
inline constexpr IID IID_KitObject = {0x0B7E3A5D, 0x2C61, 0x4F19, {0x8A, 0x04, 0x6E, 0x91, 0xD2, 0x3B, 0x57, 0xC8}};

class KitObject {
public:
    KitObject(const KitObject&) = delete;
    KitObject& operator=(const KitObject&) = delete;

    Kit& kit() const { return kit_; }
    const char* class_name() const { return class_name_; }
    std::uint64_t serial() const { return serial_; }
    virtual IUnknown* unknown() = 0;
    // The references held to the object now (for the host's checks that a
    // call leaves no reference behind).
    virtual ULONG references() const = 0;

    // What an argument of this object shows after its name; references show
    // their name and kind.
    virtual void describe(std::string&) const {}

    // The kit object behind p, or null for another object.
    static KitObject* from(IUnknown* p);

    // Kit objects alive in this process (Kit::live: of one kit).
    static long live() { return live_.load(); }

protected:
    // interface_name: the interface that a member name without a dot belongs to.
    KitObject(Kit& kit, const char* class_name, const char* interface_name);
    virtual ~KitObject();

    // Adds d to the kit's count of the references held to its objects (the
    // creator's reference, every AddRef, less every Release).
    void count_references(long d) { kit_references_.fetch_add(d, std::memory_order_relaxed); }

    Trace& trace() const;

    // One member called through an interface: a method without a result.
    template <class Body, class... Args>
    HRESULT act(const char* member, Body&& body, const Args&... args) {
        return run(Form::method, member, static_cast<NoResult*>(nullptr), body, args...);
    }
    // A method with a result; body fills the result and returns a status.
    template <class R, class Body, class... Args>
    HRESULT get(const char* member, R* out, Body&& body, const Args&... args) {
        return run(Form::method, member, out, body, args...);
    }
    // A property read (arguments, where it has any, are indexes).
    template <class R, class Body, class... Args>
    HRESULT prop(const char* member, R* out, Body&& body, const Args&... args) {
        return run(Form::property, member, out, body, args...);
    }

    // A list that the object keeps, set by Set<Name> and read by get_<Name>:
    // the setter takes the kit's own list of that class (another object is
    // E_INVALIDARG, none E_POINTER); the property hands out the list kept, or
    // none before one is set.
    template <class List, class I>
    HRESULT set_list(const char* member, I* list, com::Ptr<List>& kept) {
        return act(
            member,
            [&] {
                auto* l = impl<List>(list);
                if (!l) return list ? E_INVALIDARG : E_POINTER;
                kept = com::Ptr<List>(l);
                return S_OK;
            },
            list);
    }
    template <class List, class I>
    HRESULT get_list(const char* property, I** out, const com::Ptr<List>& kept) {
        return prop(property, out, [&](I*& l) {
            l = kept.copy();
            return S_OK;
        });
    }

    // The same for a truth-value result.
    template <class Body, class... Args>
    HRESULT prop_flag(const char* member, VARIANT_BOOL* out, Body&& body, const Args&... args) {
        return flag(Form::property, member, out, body, args...);
    }
    template <class Body, class... Args>
    HRESULT get_flag(const char* member, VARIANT_BOOL* out, Body&& body, const Args&... args) {
        return flag(Form::method, member, out, body, args...);
    }

private:
    struct NoResult {};

    // A result of an interface type: an object (or none).
    template <class R>
    static constexpr bool gives_object_v =
        std::is_pointer_v<R> && std::is_base_of_v<IUnknown, std::remove_pointer_t<R>>;

    template <class Body, class... Args>
    HRESULT flag(Form form, const char* member, VARIANT_BOOL* out, Body& body, const Args&... args) {
        Flag f{VARIANT_FALSE};
        auto wrapped = [&](Flag& r) { return body(r.value); };
        HRESULT hr = run(form, member, out ? &f : nullptr, wrapped, args...);
        if (out) *out = f.value;
        return hr;
    }

    template <class R, class Body, class... Args>
    HRESULT run(Form form, const char* member, R* out, Body& body, const Args&... args) {
        Trace& t = trace();
        const bool recording = t.recording();
        constexpr bool gives_object = gives_object_v<R>;
        const Trace::Injection injected = recording ? t.take(gives_object) : Trace::Injection{};
        HRESULT hr = injected.hr;
        if (injected.null) {
            if constexpr (gives_object) {
                if (out) *out = nullptr;
                else hr = E_POINTER;
            }
        } else if (SUCCEEDED(hr)) {
            if constexpr (std::is_same_v<R, NoResult>) {
                hr = guarded([&] { return body(); });
            } else {
                if (!out) hr = E_POINTER;
                else hr = guarded([&] { return body(*out); });
            }
        } else if constexpr (!std::is_same_v<R, NoResult>) {
            if (out) clear(*out);
        }
        if (recording && FAILED(hr) && injected.error_info) {
            std::string call;
            if (!std::strchr(member, '.')) call = std::string(interface_name_) + '.';
            Trace::raise(call + member);
        }
        if (recording && t.keeps_lines()) {
            std::string line = t.receiver(*this);
            line += ": ";
            if (!std::strchr(member, '.')) {
                line += interface_name_;
                line += '.';
            }
            line += member;
            if (form == Form::method || sizeof...(Args) > 0) {
                line += '(';
                bool first = true;
                ((line += first ? "" : ", ", first = false, t.format(line, args)), ...);
                line += ')';
            }
            if (FAILED(hr)) {
                t.format_failure(line, hr);
            } else if constexpr (!std::is_same_v<R, NoResult>) {
                line += " -> ";
                t.format(line, *out);
            }
            t.add(std::move(line));
        }
        return hr;
    }

    template <class F>
    static HRESULT guarded(F&& f) noexcept {
        try {
            return f();
        } catch (const com::Error& e) {
            return e.code();
        } catch (const std::bad_alloc&) {
            return E_OUTOFMEMORY;
        } catch (...) {
            return E_UNEXPECTED;
        }
    }

    template <class T>
    static void clear(T*& p) { p = nullptr; }
    static void clear(BSTR& s) { s = nullptr; }
    static void clear(VARIANT& v) { VariantInit(&v); }
    template <class T>
    static void clear(T& v) { v = T{}; }

    Kit& kit_;
    std::atomic<long>& kit_references_;
    const char* class_name_;
    const char* interface_name_;
    std::uint64_t serial_;
    static std::atomic<long> live_;
};

// A kit object implementing the interfaces Is...
template <class Derived, class... Is>
class Impl : public Is..., public KitObject {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override {
        if (!ppv) return E_POINTER;
        *ppv = nullptr;
        if (riid == IID_KitObject) {
            *ppv = static_cast<KitObject*>(this);
        } else if (riid == IID_IUnknown) {
            *ppv = unknown();
        } else {
            ((riid == com::iid_of<Is>() ? (*ppv = static_cast<Is*>(this), true) : false) || ...);
        }
        if (!*ppv) return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override {
        count_references(1);
        return ++refs_;
    }
    ULONG STDMETHODCALLTYPE Release() override {
        count_references(-1);
        const ULONG left = --refs_;
        if (!left) delete static_cast<Derived*>(this);
        return left;
    }
    IUnknown* unknown() override { return static_cast<First*>(this); }
    ULONG references() const override { return refs_.load(); }

protected:
    // The object starts with its creator's reference.
    Impl(Kit& kit, const char* class_name, const char* interface_name)
        : KitObject(kit, class_name, interface_name) {
        count_references(1);
    }
    ~Impl() override = default;

private:
    using First = std::tuple_element_t<0, std::tuple<Is...>>;
    std::atomic<ULONG> refs_{1};
};

// A new object of a kit class, created by the host side (outside the trace).
template <class T, class... A>
com::Ptr<T> make(Kit& kit, A&&... args) {
    return com::Ptr<T>::adopt(new T(kit, std::forward<A>(args)...));
}

// The kit object of class T behind an interface pointer, or null.
template <class T>
T* impl(IUnknown* p) {
    return dynamic_cast<T*>(KitObject::from(p));
}
template <class T, class I>
T* impl(const com::Ptr<I>& p) {
    return impl<T>(static_cast<IUnknown*>(p.get()));
}

}  // namespace refkit
