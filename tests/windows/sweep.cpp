// trace_sweep OUTPUT: drives the component with the reference kit through
// every Init member and then every Compute member (and the two validity
// members) for every registered item, and writes what the kit saw to OUTPUT:
// the call trace of each member, its result and the error log. Built on every
// platform so that the files of two builds can be compared byte for byte.
//
// Two passes, each with a fresh kit: the first with no current values, the
// second with a fixed set of values that takes the conditions of the
// description down other branches.
//
// On Windows the component is created by its ProgID through the COM runtime
// (it must be registered); elsewhere it is loaded from the file built beside
// this program.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "com/text.h"
#include "frame/identifiers.h"
#include "kit/kit.h"
#include "refkit/kit.h"

#ifndef _WIN32
#include "host/loader.h"
#endif

namespace {

std::string hex(HRESULT hr) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%08X", static_cast<unsigned>(hr));
    return buf;
}

// The error info that a failed member left: "source: description".
std::string error_info() {
    com::Ptr<IErrorInfo> info;
    if (GetErrorInfo(0, info.put()) != S_OK || !info) return "no error info";
    com::Bstr source, description;
    info->GetSource(source.put());
    info->GetDescription(description.put());
    return refkit::quote(source.str()) + ": " + refkit::quote(description.str());
}

struct Value {
    const char16_t* name;
    com::Variant value;
};

// The second pass's values: the access state, the I/O module table, the
// measuring modes, units (the customer's own volume unit among them) and a few
// settings of the outputs, in all the variant types a host hands over.
std::vector<Value> fixed_values() {
    return {
        {u"HMISTATELOCKING", com::Variant::i2(2)},
        {u"HWBLOCKTABLEENTRY2", com::Variant::i2(96)},
        {u"HWBLOCKTABLEENTRY3", com::Variant::i2(68)},
        {u"HWBLOCKTABLEENTRY4", com::Variant::ui1(72)},
        {u"SENSSONICPARAMEASUREMENT1", com::Variant::i2(1)},
        {u"SENSSONICPARAMEASUREMENT2", com::Variant::i4(3)},
        {u"SYSUNITVOLFLOW", com::Variant::i2(85)},
        {u"SYSUNITARBITRARYVOL", com::Variant::text(u"Fässer \"alt\"")},
        {u"CURROUTPASSIGN1", com::Variant::i2(1)},
        {u"CURROUTPASSIGN2", com::Variant::i2(0)},
        {u"CURROUTPTIMECONST1", com::Variant::r8(0.01)},
        {u"CURROUTPASSIGN3", com::Variant::r4(2.0f)},
        {u"PULSEFREQOUTPOPERATIONMODE1", com::Variant::i2(2)},
        {u"PULSEFREQOUTPOPERATIONMODE2", com::Variant::i2(1)},
        {u"SYSUNITVOL", com::Variant::i2(21)},
        {u"is_Curr2Symmetry", com::Variant::boolean(true)},
        {u"is_FreqAssign1", com::Variant::boolean(false)},
        {u"HMILANGUAGE", com::Variant::null()},
    };
}

class Sweep {
public:
    Sweep(IDDDataModel& model, std::ostream& out) : model_(model), out_(out) {}

    // One pass with a fresh kit; returns the number of members that failed.
    int pass(const char* title, const std::vector<Value>& values) {
        refkit::Kit kit;
        kit.attach(&model_);
        for (const auto& v : values) kit.values().set(v.name, v.value);
        out_ << "#### pass: " << title << "\n";
        int failures = init_all(kit);
        // The items as registered, taken before any member runs again.
        std::vector<std::pair<LONG, std::u16string>> items;
        for (const auto& item : kit.registry().items()) {
            const refkit::DDReference* r = item->owner().reference();
            items.emplace_back(r->kind(), std::u16string(r->name().value));
        }
        out_ << "registered " << items.size() << " items\n";
        for (const auto& [kind, name] : items) failures += compute_all(kit, kind, name);
        out_ << "#### error log\n";
        for (const auto& text : kit.error_log().texts()) out_ << refkit::quote(text) << "\n";
        kit.attach(nullptr);
        return failures;
    }

    long calls() const { return calls_; }

private:
    using Init = HRESULT (STDMETHODCALLTYPE IDDDataModel::*)(IComponentModel*, IDDReferenceList*, IDDReferenceList*);

    int init_all(refkit::Kit& kit) {
        const std::pair<const char*, Init> members[] = {
            {"InitVariables", &IDDDataModel::InitVariables},   {"InitCommands", &IDDDataModel::InitCommands},
            {"InitCollections", &IDDDataModel::InitCollections}, {"InitMenus", &IDDDataModel::InitMenus},
            {"InitEditDisplays", &IDDDataModel::InitEditDisplays}, {"InitMethods", &IDDDataModel::InitMethods},
            {"InitRelations", &IDDDataModel::InitRelations},   {"InitArrays", &IDDDataModel::InitArrays},
        };
        int failures = 0;
        for (const auto& [name, member] : members) {
            refkit::Trace& t = kit.trace();
            t.clear();
            t.start();
            const HRESULT hr = (model_.*member)(&kit.component_model(), &kit.command_list(), &kit.relation_list());
            t.stop();
            out_ << "== " << name << "\n";
            finish(t, hr, nullptr);
            failures += FAILED(hr);
        }
        return failures;
    }

    template <class I>
    using Compute = HRESULT (STDMETHODCALLTYPE IDDDataModel::*)(IKernel*, IComponentModel*, BSTR*, I**, I**);
    template <class I>
    using Validity = HRESULT (STDMETHODCALLTYPE IDDDataModel::*)(IKernel*, IComponentModel*, BSTR*, I**, VARIANT_BOOL*);

    int compute_all(refkit::Kit& kit, LONG kind, const std::u16string& name) {
        switch (kind) {
        case kit::ItemKind::variable:
            return run(kit, "var", name, &IDDDataModel::ComputeVarAttrs) +
                   ask(kit, "var-validity", name, &IDDDataModel::ComputeVarValidity) +
                   run(kit, "var-type", name, &IDDDataModel::ComputeVarType);
        case kit::ItemKind::command: return run(kit, "command", name, &IDDDataModel::ComputeCmdAttrs);
        case kit::ItemKind::menu: return run(kit, "menu", name, &IDDDataModel::ComputeMenuAttrs);
        case kit::ItemKind::method:
            return run(kit, "method", name, &IDDDataModel::ComputeMethodAttrs) +
                   ask(kit, "method-validity", name, &IDDDataModel::ComputeMethodValidity);
        case kit::ItemKind::refresh_relation:
            return run(kit, "relation", name, &IDDDataModel::ComputeRefreshSpecifier);
        case kit::ItemKind::item_array: return run(kit, "array", name, &IDDDataModel::ComputeArrayAttrs);
        case kit::ItemKind::collection:
            return run(kit, "collection", name, &IDDDataModel::ComputeCollectionAttrs);
        default:
            out_ << "== unexpected item kind " << kind << " " << refkit::quote(name) << "\n";
            return 1;
        }
    }

    // The host's object of the item, viewed as I, named Obj in the trace.
    template <class I>
    com::Ptr<I> object(refkit::Kit& kit, LONG kind, const std::u16string& name) {
        refkit::DDItem* item = kit.registry().find(name, kind);
        com::Ptr<I> obj = item ? com::Ptr<IUnknown>(item->object()).as<I>() : com::Ptr<I>();
        kit.trace().clear();
        kit.trace().clear_role("Obj");
        if (obj) kit.trace().set_role(obj.get(), "Obj");
        return obj;
    }

    template <class I>
    int run(refkit::Kit& kit, const char* what, const std::u16string& name, Compute<I> member) {
        auto obj = object<I>(kit, kind_of<I>(), name);
        com::Bstr n(name);
        BSTR in_name = n.get();
        I* in = obj.get();
        com::Ptr<I> result;
        refkit::Trace& t = kit.trace();
        t.start();
        const HRESULT hr = (model_.*member)(&kit.kernel(), &kit.component_model(), &in_name, &in, result.put());
        t.stop();
        out_ << "== " << what << " " << refkit::quote(name) << "\n";
        std::string tail;
        if (SUCCEEDED(hr)) tail = same_object(result, obj) ? " Obj" : " another object";
        finish(t, hr, tail.c_str());
        return FAILED(hr);
    }

    template <class I>
    int ask(refkit::Kit& kit, const char* what, const std::u16string& name, Validity<I> member) {
        auto obj = object<I>(kit, kind_of<I>(), name);
        com::Bstr n(name);
        BSTR in_name = n.get();
        I* in = obj.get();
        VARIANT_BOOL valid = 7;
        refkit::Trace& t = kit.trace();
        t.start();
        const HRESULT hr = (model_.*member)(&kit.kernel(), &kit.component_model(), &in_name, &in, &valid);
        t.stop();
        out_ << "== " << what << " " << refkit::quote(name) << "\n";
        const std::string tail = SUCCEEDED(hr) ? " valid=" + std::to_string(valid) : std::string();
        finish(t, hr, tail.c_str());
        return FAILED(hr);
    }

    template <class I>
    static LONG kind_of() {
        if constexpr (std::is_same_v<I, IDDVariable>) return kit::ItemKind::variable;
        else if constexpr (std::is_same_v<I, IDDHartCommand>) return kit::ItemKind::command;
        else if constexpr (std::is_same_v<I, IDDMenu>) return kit::ItemKind::menu;
        else if constexpr (std::is_same_v<I, IDDMethod>) return kit::ItemKind::method;
        else if constexpr (std::is_same_v<I, IDDRefreshRelation>) return kit::ItemKind::refresh_relation;
        else if constexpr (std::is_same_v<I, IDDItemArray>) return kit::ItemKind::item_array;
        else return kit::ItemKind::collection;
    }

    void finish(refkit::Trace& t, HRESULT hr, const char* tail) {
        for (const auto& line : t.lines()) out_ << line << "\n";
        out_ << "=> " << hex(hr);
        if (FAILED(hr)) out_ << " " << error_info();
        else if (tail) out_ << tail;
        out_ << "\n";
        ++calls_;
        t.clear();
        t.clear_role("Obj");
    }

    IDDDataModel& model_;
    std::ostream& out_;
    long calls_ = 0;
};

com::Ptr<IDDDataModel> create_model() {
#ifdef _WIN32
    CLSID clsid;
    com::check(CLSIDFromProgID(L"QIRMVS_H7B3E0305.DDDataModel", &clsid));
    com::Ptr<IDDDataModel> model;
    com::check(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IDDDataModel::iid, model.put_void()));
    return model;
#else
    // The component stays loaded while the model lives.
    static host::Component component(host::Component::default_path());
    return component.create<IDDDataModel>(frame::CLSID_DDDataModel);
#endif
}

int sweep(const char* path) {
    // Binary, so that the lines end alike on every platform.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        std::cerr << "trace_sweep: cannot write " << path << "\n";
        return 2;
    }
    int failures = 0;
    long calls = 0;
    {
        auto model = create_model();
        Sweep s(*com::need(model), file);
        failures += s.pass("no values", {});
        failures += s.pass("fixed values", fixed_values());
        calls = s.calls();
    }
    file.close();
    if (!file) {
        std::cerr << "trace_sweep: cannot write " << path << "\n";
        return 2;
    }
    std::cout << "trace_sweep: " << calls << " member calls, " << failures << " failed, written to " << path << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: trace_sweep OUTPUT\n";
        return 2;
    }
#ifdef _WIN32
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) return 2;
#endif
    int rc = 2;
    try {
        rc = sweep(argv[1]);
    } catch (const com::Error& e) {
        std::cerr << "trace_sweep: failed: " << hex(e.code()) << "\n";
    } catch (const std::exception& e) {
        std::cerr << "trace_sweep: " << e.what() << "\n";
    }
#ifdef _WIN32
    CoUninitialize();
#endif
    return rc;
}
