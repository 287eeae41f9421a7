// typelib_relink SOURCE.tlb IMPORTED.tlb OUTPUT.tlb
//
// Rewrites a type library built by widl so that the types it took over from
// an imported library are references into that library again. widl cannot
// list an interface of an importlib'd library in a coclass, so the IDL imports
// the other library's IDL as well and widl copies those interfaces in; this
// tool drops every type whose identifier the imported library holds and
// points each reference to such a type at the imported library's own type.
//
// It copies the library's attributes, member-less interfaces (dual or not)
// and coclasses; any other kind of type, or an interface with members, stops
// it with an error rather than being dropped. Run at build time (under Wine
// when cross-compiling).
#include <windows.h>
#include <oleauto.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void check(HRESULT hr, const char* what) {
    if (FAILED(hr)) {
        char text[256];
        std::snprintf(text, sizeof text, "%s failed: 0x%08lX", what, static_cast<unsigned long>(hr));
        throw Failure(text);
    }
}

template <class I>
class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    Ref(Ref&& o) noexcept : p_(o.p_) { o.p_ = nullptr; }
    ~Ref() {
        if (p_) p_->Release();
    }
    I* operator->() const { return p_; }
    I* get() const { return p_; }
    I** put() { return &p_; }
    void** put_void() { return reinterpret_cast<void**>(&p_); }

private:
    I* p_ = nullptr;
};

class Attr {
public:
    explicit Attr(ITypeInfo* info) : info_(info) { check(info->GetTypeAttr(&attr_), "GetTypeAttr"); }
    ~Attr() { info_->ReleaseTypeAttr(attr_); }
    Attr(const Attr&) = delete;
    Attr& operator=(const Attr&) = delete;
    const TYPEATTR* operator->() const { return attr_; }

private:
    ITypeInfo* info_;
    TYPEATTR* attr_ = nullptr;
};

struct Documentation {
    BSTR name = nullptr;
    BSTR doc = nullptr;
    DWORD context = 0;
    ~Documentation() {
        SysFreeString(name);
        SysFreeString(doc);
    }
};

std::string narrow(const wchar_t* s) {
    std::string r;
    for (; s && *s; ++s) r += *s < 128 ? static_cast<char>(*s) : '?';
    return r;
}

class Relink {
public:
    Relink(ITypeLib* source, ITypeLib* imported, ICreateTypeLib2* target)
        : source_(source), imported_(imported), target_(target) {}

    void run() {
        copy_library();
        const UINT count = source_->GetTypeInfoCount();
        // Interfaces first, so that every coclass finds what it lists.
        for (int round = 0; round < 2; ++round) {
            for (UINT i = 0; i < count; ++i) {
                Ref<ITypeInfo> info;
                check(source_->GetTypeInfo(i, info.put()), "GetTypeInfo");
                Attr attr(info.get());
                if (in_imported(attr->guid)) continue;
                const bool coclass = attr->typekind == TKIND_COCLASS;
                if (coclass != (round == 1)) continue;
                if (coclass) copy_coclass(info.get());
                else copy_interface(info.get());
            }
        }
        check(target_->SaveAllChanges(), "SaveAllChanges");
    }

private:
    bool in_imported(REFGUID guid) {
        Ref<ITypeInfo> info;
        return SUCCEEDED(imported_->GetTypeInfoOfGuid(guid, info.put()));
    }

    void copy_library() {
        TLIBATTR* attr = nullptr;
        check(source_->GetLibAttr(&attr), "GetLibAttr");
        const TLIBATTR a = *attr;
        source_->ReleaseTLibAttr(attr);
        check(target_->SetGuid(a.guid), "SetGuid");
        check(target_->SetLcid(a.lcid), "SetLcid");
        check(target_->SetVersion(a.wMajorVerNum, a.wMinorVerNum), "SetVersion");
        check(target_->SetLibFlags(a.wLibFlags), "SetLibFlags");
        Documentation d;
        check(source_->GetDocumentation(-1, &d.name, &d.doc, &d.context, nullptr), "GetDocumentation");
        check(target_->SetName(d.name), "SetName");
        if (d.doc) check(target_->SetDocString(d.doc), "SetDocString");
        if (d.context) check(target_->SetHelpContext(d.context), "SetHelpContext");
    }

    Ref<ICreateTypeInfo> create(ITypeInfo* info, TYPEKIND kind) {
        Attr attr(info);
        Documentation d;
        check(info->GetDocumentation(MEMBERID_NIL, &d.name, &d.doc, &d.context, nullptr), "GetDocumentation");
        Ref<ICreateTypeInfo> made;
        check(target_->CreateTypeInfo(d.name, kind, made.put()), "CreateTypeInfo");
        check(made->SetGuid(attr->guid), "SetGuid");
        check(made->SetVersion(attr->wMajorVerNum, attr->wMinorVerNum), "SetVersion");
        if (d.doc) check(made->SetDocString(d.doc), "SetDocString");
        if (d.context) check(made->SetHelpContext(d.context), "SetHelpContext");
        return made;
    }

    // The type that a reference of the source library stands for in the
    // target: a type of the target, of the imported library, or of another
    // library that the source imports.
    HREFTYPE reference(ICreateTypeInfo* made, ITypeInfo* from, HREFTYPE ref) {
        Ref<ITypeInfo> referenced;
        check(from->GetRefTypeInfo(ref, referenced.put()), "GetRefTypeInfo");
        Attr attr(referenced.get());
        Ref<ITypeInfo> use;
        auto mine = made_.find(attr->guid);
        if (mine != made_.end()) {
            check(mine->second->QueryInterface(IID_ITypeInfo, use.put_void()), "QueryInterface(ITypeInfo)");
        } else if (FAILED(imported_->GetTypeInfoOfGuid(attr->guid, use.put()))) {
            Ref<ITypeLib> lib;
            UINT index = 0;
            check(referenced->GetContainingTypeLib(lib.put(), &index), "GetContainingTypeLib");
            if (lib.get() == source_) throw Failure("a reference to a type that is not copied");
            check(referenced->QueryInterface(IID_ITypeInfo, use.put_void()), "QueryInterface(ITypeInfo)");
        }
        HREFTYPE result = 0;
        check(made->AddRefTypeInfo(use.get(), &result), "AddRefTypeInfo");
        return result;
    }

    void copy_interface(ITypeInfo* info) {
        Attr attr(info);
        Ref<ITypeInfo> iface;
        if (attr->typekind == TKIND_DISPATCH && (attr->wTypeFlags & TYPEFLAG_FDUAL)) {
            // The interface half of a dual interface.
            HREFTYPE half = 0;
            check(info->GetRefTypeOfImplType(-1, &half), "GetRefTypeOfImplType(-1)");
            check(info->GetRefTypeInfo(half, iface.put()), "GetRefTypeInfo");
        } else if (attr->typekind == TKIND_INTERFACE) {
            info->AddRef();
            *iface.put() = info;
        } else {
            throw Failure("type kind " + std::to_string(attr->typekind) + " cannot be relinked");
        }
        Attr a(iface.get());
        Documentation d;
        check(iface->GetDocumentation(MEMBERID_NIL, &d.name, nullptr, nullptr, nullptr), "GetDocumentation");
        if (a->cFuncs || a->cVars)
            throw Failure("interface " + narrow(d.name) + " has members; only member-less interfaces are relinked");
        if (a->cImplTypes != 1) throw Failure("interface " + narrow(d.name) + " has no single base");
        Ref<ICreateTypeInfo> made = create(iface.get(), TKIND_INTERFACE);
        HREFTYPE base = 0;
        check(iface->GetRefTypeOfImplType(0, &base), "GetRefTypeOfImplType");
        check(made->AddImplType(0, reference(made.get(), iface.get(), base)), "AddImplType");
        check(made->SetTypeFlags(a->wTypeFlags), "SetTypeFlags");
        check(made->LayOut(), "LayOut");
        made_.emplace(a->guid, std::move(made));
    }

    void copy_coclass(ITypeInfo* info) {
        Attr attr(info);
        Ref<ICreateTypeInfo> made = create(info, TKIND_COCLASS);
        check(made->SetTypeFlags(attr->wTypeFlags), "SetTypeFlags");
        for (UINT i = 0; i < attr->cImplTypes; ++i) {
            HREFTYPE ref = 0;
            INT flags = 0;
            check(info->GetRefTypeOfImplType(i, &ref), "GetRefTypeOfImplType");
            check(info->GetImplTypeFlags(i, &flags), "GetImplTypeFlags");
            check(made->AddImplType(i, reference(made.get(), info, ref)), "AddImplType");
            check(made->SetImplTypeFlags(i, flags), "SetImplTypeFlags");
        }
        check(made->LayOut(), "LayOut");
        made_.emplace(attr->guid, std::move(made));
    }

    struct GuidLess {
        bool operator()(const GUID& a, const GUID& b) const { return std::memcmp(&a, &b, sizeof a) < 0; }
    };

    ITypeLib* source_;
    ITypeLib* imported_;
    ICreateTypeLib2* target_;
    std::map<GUID, Ref<ICreateTypeInfo>, GuidLess> made_;
};

}  // namespace

// The wide-character entry point (linked with -municode).
int wmain(int argc, wchar_t** argv);

int wmain(int argc, wchar_t** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: typelib_relink SOURCE.tlb IMPORTED.tlb OUTPUT.tlb\n");
        return 2;
    }
    try {
        Ref<ITypeLib> source, imported;
        check(LoadTypeLibEx(argv[1], REGKIND_NONE, source.put()), "LoadTypeLibEx(SOURCE)");
        check(LoadTypeLibEx(argv[2], REGKIND_NONE, imported.put()), "LoadTypeLibEx(IMPORTED)");
        TLIBATTR* attr = nullptr;
        check(source->GetLibAttr(&attr), "GetLibAttr");
        const SYSKIND kind = attr->syskind;
        source->ReleaseTLibAttr(attr);
        DeleteFileW(argv[3]);
        Ref<ICreateTypeLib2> target;
        check(CreateTypeLib2(kind, argv[3], target.put()), "CreateTypeLib2");
        Relink(source.get(), imported.get(), target.get()).run();
    } catch (const Failure& f) {
        std::fprintf(stderr, "typelib_relink: %s\n", f.what());
        return 1;
    }
    return 0;
}
