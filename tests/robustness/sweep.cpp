/*
 * Calls each data-model member one at a time on the reference kit and records what the call did as
 * an Outcome. Runner::prepare resets the kit, registers items through the Init members, applies
 * the variable values and builds targets from the registry; run sends Init targets to run_init and
 * all others to run_item. Both take the host objects' reference counts and the kit's total
 * references before the call, arm the trace, make the call, then gather the trace, error info,
 * error-log texts and reference changes. Because run_init resets the kit and so undoes
 * registration, full_sweep runs every Init target first, before prepare.
 */
#include "tests/robustness/sweep.h"

#include <cstdio>

#include "com/text.h"

namespace robustness {

namespace {

std::string hex(HRESULT hr) {
    char buf[16];
    // The buffer holds "0x", eight hex digits and the terminator; the unsigned cast prints failure
    // codes as their plain bit pattern rather than as a negative number.
    std::snprintf(buf, sizeof buf, "0x%08X", static_cast<unsigned>(hr));
    return buf;
}

// A fresh host object of the class T of a registered item: the same
// reference, nothing else.
template <class T>
com::Ptr<IUnknown> fresh_like(refkit::Kit& kit, IUnknown* registered) {
    // When registered is null or impl finds no T in it, source is null and the fresh object gets a
    // null reference.
    T* source = refkit::impl<T>(registered);
    auto object = refkit::make<T>(kit);
    object->set_reference(source ? source->reference() : nullptr);
    return com::Ptr<IUnknown>(object->unknown());
}

// An item kind outside the switch yields an empty pointer.
com::Ptr<IUnknown> fresh_object(refkit::Kit& kit, LONG item_kind, IUnknown* registered) {
    switch (item_kind) {
    case kit::ItemKind::variable: return fresh_like<refkit::DDVariable>(kit, registered);
    case kit::ItemKind::command: return fresh_like<refkit::DDHartCommand>(kit, registered);
    case kit::ItemKind::menu: return fresh_like<refkit::DDMenu>(kit, registered);
    case kit::ItemKind::method: return fresh_like<refkit::DDMethod>(kit, registered);
    case kit::ItemKind::refresh_relation: return fresh_like<refkit::DDRefreshRelation>(kit, registered);
    case kit::ItemKind::item_array: return fresh_like<refkit::DDItemArray>(kit, registered);
    case kit::ItemKind::collection: return fresh_like<refkit::DDItemCollection>(kit, registered);
    default: return {};
    }
}

using Init = HRESULT (STDMETHODCALLTYPE IDDDataModel::*)(IComponentModel*, IDDReferenceList*, IDDReferenceList*);
// The order matches init_names, so Target::init indexes both arrays alike.
constexpr Init init_members[] = {&IDDDataModel::InitVariables, &IDDDataModel::InitCommands,
                                 &IDDDataModel::InitCollections, &IDDDataModel::InitMenus,
                                 &IDDDataModel::InitEditDisplays, &IDDDataModel::InitMethods,
                                 &IDDDataModel::InitRelations, &IDDDataModel::InitArrays};

template <class I>
using Compute = HRESULT (STDMETHODCALLTYPE IDDDataModel::*)(IKernel*, IComponentModel*, BSTR*, I**, I**);
template <class I>
using Validity = HRESULT (STDMETHODCALLTYPE IDDDataModel::*)(IKernel*, IComponentModel*, BSTR*, I**, VARIANT_BOOL*);

template <class I>
HRESULT compute(Compute<I> member, IDDDataModel& model, refkit::Kit& kit, BSTR name, IUnknown* object,
                Outcome& out) {
    // The object goes in by address, so the member may replace in; returned_obj compares the
    // result with the original obj. A result that is neither Obj nor null leaves both flags false.
    auto obj = com::Ptr<IUnknown>(object).as<I>();
    I* in = obj.get();
    com::Ptr<I> result;
    const HRESULT hr = (model.*member)(&kit.kernel(), &kit.component_model(), &name, &in, result.put());
    out.returned_obj = result && result.get() == obj.get();
    out.returned_none = !result;
    return hr;
}

template <class I>
HRESULT ask(Validity<I> member, IDDDataModel& model, refkit::Kit& kit, BSTR name, IUnknown* object, Outcome& out) {
    auto obj = com::Ptr<IUnknown>(object).as<I>();
    I* in = obj.get();
    // The start value is neither VARIANT_FALSE nor VARIANT_TRUE, and any value but VARIANT_FALSE
    // counts as valid, so a successful call that never writes valid reads as valid. On failure
    // validity stays empty.
    VARIANT_BOOL valid = 7;
    const HRESULT hr = (model.*member)(&kit.kernel(), &kit.component_model(), &name, &in, &valid);
    if (SUCCEEDED(hr)) out.validity = valid != VARIANT_FALSE;
    return hr;
}

// The reference counts of the host's own objects, which every call is
// handed or reaches and none may keep: by role.
using References = std::vector<std::pair<const char*, ULONG>>;

// changed pairs entries by position, so both snapshots must come from this function in this fixed
// order.
References host_references(const refkit::Kit& kit) {
    return {{"Kernel", kit.kernel().references()},
            {"ComponentModel", kit.component_model().references()},
            {"ItemRegistry", kit.registry().references()},
            {"ErrorLog", kit.error_log().references()},
            {"CommandList", kit.command_list().references()},
            {"RelationList", kit.relation_list().references()}};
}

// The objects whose count differs from before, and by how much.
std::vector<std::pair<std::string, long>> changed(const References& before, const References& after) {
    std::vector<std::pair<std::string, long>> out;
    for (std::size_t i = 0; i < before.size(); ++i) {
        // The counts are cast before subtracting so a drop is negative: before 3, after 2 gives
        // -1.
        const long d = static_cast<long>(after[i].second) - static_cast<long>(before[i].second);
        if (d) out.emplace_back(before[i].first, d);
    }
    return out;
}

// Of the change in the references held to all kit objects, the part that
// is not on the host's own objects (those are in held).
long on_other_objects(long change, const std::vector<std::pair<std::string, long>>& held) {
    // Example: a kit-wide change of 5 with Kernel +1 and ErrorLog +2 in held leaves 2.
    for (const auto& [object, d] : held) change -= d;
    return change;
}

// Takes the thread's error info into out.
void take_error_info(Outcome& out) {
    com::Ptr<IErrorInfo> info;
    // When the thread has no error info this returns S_FALSE and out is left as it was; a
    // successful GetErrorInfo also clears the thread's error info.
    if (GetErrorInfo(0, info.put()) != S_OK || !info) return;
    out.error_info = true;
    com::Bstr source, description;
    info->GetSource(source.put());
    info->GetDescription(description.put());
    out.error_source = source.str();
    out.error_description = description.str();
}

}  // namespace

std::string Target::label() const {
    // Init targets are labelled by member name alone; item targets by kind name, or "method-body",
    // then the item name in UTF-8.
    if (init >= 0) return init_names[init];
    return std::string(body ? "method-body" : host::kind_name(kind)) + " " + com::utf8(name);
}

std::string Target::member() const {
    if (init >= 0) return init_names[init];
    if (body) return "ExecuteMethodBody";
    switch (kind) {
    case host::Kind::var: return "ComputeVarAttrs";
    case host::Kind::var_type: return "ComputeVarType";
    case host::Kind::var_validity: return "ComputeVarValidity";
    case host::Kind::command: return "ComputeCmdAttrs";
    case host::Kind::menu: return "ComputeMenuAttrs";
    case host::Kind::method: return "ComputeMethodAttrs";
    case host::Kind::method_validity: return "ComputeMethodValidity";
    case host::Kind::array: return "ComputeArrayAttrs";
    case host::Kind::collection: return "ComputeCollectionAttrs";
    case host::Kind::relation: return "ComputeRefreshSpecifier";
    }
    // Reached only for a kind value outside the switch.
    return "?";
}

std::string Outcome::text() const {
    std::string out;
    for (const auto& line : lines) out += line + "\n";
    out += "=> " + hex(hr);
    // Source and description are empty unless take_error_info found error info for this call.
    if (FAILED(hr)) out += " " + com::utf8(error_source) + ": " + com::utf8(error_description);
    if (returned_obj) out += " Obj";
    // Printed only when a validity member succeeded, since only then is validity set.
    if (validity) out += *validity ? " valid" : " invalid";
    out += "\n";
    for (const auto& text : reported) out += "log: " + refkit::quote(text) + "\n";
    // Positive changes get a "+"; negative ones carry their own minus, as in "held: Kernel -1".
    for (const auto& [object, d] : held) out += "held: " + object + (d > 0 ? " +" : " ") + std::to_string(d) + "\n";
    return out;
}

std::vector<std::pair<std::u16string, com::Variant>> value_grid(const std::string& name) {
    // Any other name, "none" included, gives no values, so no variable is set.
    if (name != "fixed") return {};
    return {
        {u"HMISTATELOCKING", com::Variant::i2(2)},
        {u"HWBLOCKTABLEENTRY2", com::Variant::i2(96)},
        {u"HWBLOCKTABLEENTRY3", com::Variant::i2(68)},
        {u"HWBLOCKTABLEENTRY4", com::Variant::ui1(72)},
        {u"SENSSONICPARAMEASUREMENT1", com::Variant::i2(1)},
        {u"SENSSONICPARAMEASUREMENT2", com::Variant::i4(3)},
        {u"SYSUNITVOLFLOW", com::Variant::i2(85)},
        {u"SYSUNITARBITRARYVOL", com::Variant::text(u"Fässer")},
        {u"CURROUTPASSIGN1", com::Variant::i2(1)},
        {u"CURROUTPASSIGN2", com::Variant::i2(0)},
        {u"CURROUTPASSIGN3", com::Variant::r4(2.0f)},
        {u"PULSEFREQOUTPOPERATIONMODE1", com::Variant::i2(2)},
        {u"PULSEFREQOUTPOPERATIONMODE2", com::Variant::i2(1)},
        {u"FREQOUTPASSIGN1", com::Variant::i2(3)},
        {u"STATEOUTPASSIGN1", com::Variant::i2(1)},
        {u"STATERELOUTPASSIGN2", com::Variant::i2(2)},
        {u"TOTASSIGN1", com::Variant::i2(1)},
        {u"SYSUNITVOL", com::Variant::i2(21)},
        {u"varIdx11", com::Variant::i2(1648)},
        {u"is_Curr2Symmetry", com::Variant::boolean(true)},
    };
}

HRESULT Runner::prepare(const std::vector<std::pair<std::u16string, com::Variant>>& values) {
    // The kit is reset first so registration starts from an empty registry; the first failing Init
    // member ends prepare before values or targets are touched.
    kit_.reset();
    for (Init member : init_members) {
        const HRESULT hr = (model_.*member)(&kit_.component_model(), &kit_.command_list(), &kit_.relation_list());
        if (FAILED(hr)) return hr;
    }
    // Kept so run_init can repeat prepare with the same values after its reset.
    values_ = values;
    for (const auto& [name, value] : values_) kit_.values().set(name, value);
    items_.clear();
    for (const auto& item : kit_.registry().items()) {
        const refkit::DDReference* r = item->owner().reference();
        const std::u16string name = r->name().value;
        // init -1 makes run send these targets to run_item.
        auto add = [&](host::Kind kind, bool body = false) { items_.push_back({-1, kind, body, name}); };
        switch (r->kind()) {
        // A variable yields three targets and a method three, the last being the body target: kind
        // method with body set.
        case kit::ItemKind::variable:
            add(host::Kind::var);
            add(host::Kind::var_validity);
            add(host::Kind::var_type);
            break;
        case kit::ItemKind::command: add(host::Kind::command); break;
        case kit::ItemKind::menu: add(host::Kind::menu); break;
        case kit::ItemKind::method:
            add(host::Kind::method);
            add(host::Kind::method_validity);
            add(host::Kind::method, true);
            break;
        case kit::ItemKind::refresh_relation: add(host::Kind::relation); break;
        case kit::ItemKind::item_array: add(host::Kind::array); break;
        case kit::ItemKind::collection: add(host::Kind::collection); break;
        default: break;
        }
    }
    // Taken after registration, while no object of a call is alive.
    resting_ = kit_.live();
    return S_OK;
}

std::vector<Target> Runner::targets() const {
    std::vector<Target> all;
    // Init targets carry a placeholder kind and no name; only the index is used. They come before
    // the item targets.
    for (int i = 0; i < init_count; ++i) all.push_back({i, host::Kind::var, false, {}});
    all.insert(all.end(), items_.begin(), items_.end());
    return all;
}

Outcome Runner::run(const Target& target, const std::function<void(refkit::Trace&)>& inject, bool lines) {
    return target.init >= 0 ? run_init(target.init, inject, lines) : run_item(target, inject, lines);
}

Outcome Runner::run_init(int index, const std::function<void(refkit::Trace&)>& inject, bool lines) {
    Outcome out;
    // The reset gives the Init member an empty registry and fresh lists.
    kit_.reset();
    refkit::Trace& t = kit_.trace();
    t.clear();
    t.clear_role("Obj");
    // Clearing the thread's error info means take_error_info sees only what this call set.
    SetErrorInfo(0, nullptr);
    // inject runs after the trace is cleared, so its setup survives into the call.
    if (inject) inject(t);
    t.keep_lines(lines);
    const References before = host_references(kit_);
    const long all_before = kit_.references();
    t.start();
    out.hr = (model_.*init_members[index])(&kit_.component_model(), &kit_.command_list(), &kit_.relation_list());
    t.stop();
    // The lists are the kit's until the reset below.
    out.held = changed(before, host_references(kit_));
    // Line keeping is restored and the injected fault cleared so neither carries into later work,
    // such as the prepare below.
    t.keep_lines(true);
    t.clear_fault();
    take_error_info(out);
    out.lines = t.lines();
    out.calls = t.calls();
    out.object_calls = t.object_calls();
    out.reported = kit_.error_log().texts();
    // The reset releases what the call registered, so live_after and references count only what
    // outlives it.
    kit_.reset();
    out.live_after = kit_.live();
    out.references = on_other_objects(kit_.references() - all_before, out.held);
    // Registration was undone: the items are registered again.
    if (!items_.empty()) {
        // A copy is passed because prepare assigns values_ from its argument. When items_ is empty
        // prepare has never run and nothing is redone.
        const auto values = values_;
        prepare(values);
    }
    return out;
}

Outcome Runner::run_item(const Target& target, const std::function<void(refkit::Trace&)>& inject, bool lines) {
    Outcome out;
    const LONG item_kind = host::item_kind(target.kind);
    // find may give null, and then the fresh object gets a null reference.
    refkit::DDItem* item = kit_.registry().find(target.name, item_kind);
    // Saved so the values can be put back after the call, whatever it set.
    const refkit::Values values = kit_.values();
    const References before = host_references(kit_);
    const long all_before = kit_.references();
    {
        com::Ptr<IUnknown> object = fresh_object(kit_, item_kind, item ? item->object() : nullptr);
        com::Ptr<IDDItem> item_view;
        if (target.body) {
            auto method = object.as<IDDMethod>();
            // For a method body the item view of the fresh method is what is passed and traced as
            // Obj.
            if (auto* m = refkit::impl<refkit::DDMethod>(method)) item_view = m->item_view();
        }
        com::Bstr name(target.name);
        refkit::Trace& t = kit_.trace();
        t.clear();
        t.clear_role("Obj");
        if (target.body && item_view) t.set_role(item_view.get(), "Obj");
        else t.set_role(object.get(), "Obj");
        SetErrorInfo(0, nullptr);
        if (inject) inject(t);
        t.keep_lines(lines);
        t.start();
        BSTR n = name.get();
        IDDDataModel& m = model_;
        IUnknown* o = object.get();
        if (target.body) {
            IDDItem* in = item_view.get();
            // The abort flag starts false.
            VARIANT_BOOL in_abort = VARIANT_FALSE;
            out.hr = m.ExecuteMethodBody(&kit_.kernel(), &kit_.component_model(), &n, &in, &in_abort);
        } else {
            switch (target.kind) {
            case host::Kind::var: out.hr = compute(&IDDDataModel::ComputeVarAttrs, m, kit_, n, o, out); break;
            case host::Kind::var_type: out.hr = compute(&IDDDataModel::ComputeVarType, m, kit_, n, o, out); break;
            case host::Kind::var_validity: out.hr = ask(&IDDDataModel::ComputeVarValidity, m, kit_, n, o, out); break;
            case host::Kind::command: out.hr = compute(&IDDDataModel::ComputeCmdAttrs, m, kit_, n, o, out); break;
            case host::Kind::menu: out.hr = compute(&IDDDataModel::ComputeMenuAttrs, m, kit_, n, o, out); break;
            case host::Kind::method: out.hr = compute(&IDDDataModel::ComputeMethodAttrs, m, kit_, n, o, out); break;
            case host::Kind::method_validity:
                out.hr = ask(&IDDDataModel::ComputeMethodValidity, m, kit_, n, o, out);
                break;
            case host::Kind::array: out.hr = compute(&IDDDataModel::ComputeArrayAttrs, m, kit_, n, o, out); break;
            case host::Kind::collection:
                out.hr = compute(&IDDDataModel::ComputeCollectionAttrs, m, kit_, n, o, out);
                break;
            case host::Kind::relation:
                out.hr = compute(&IDDDataModel::ComputeRefreshSpecifier, m, kit_, n, o, out);
                break;
            }
        }
        t.stop();
        t.keep_lines(true);
        t.clear_fault();
        take_error_info(out);
        out.lines = t.lines();
        out.calls = t.calls();
        out.object_calls = t.object_calls();
        // The trace drops its lines and the Obj role while the object is still alive, before the
        // block ends.
        t.clear();
        t.clear_role("Obj");
    }
    out.reported = kit_.error_log().texts();
    // The error log, the method contexts and the values go back to their state before the call, so
    // the next call sees none of this one.
    kit_.error_log().clear();
    kit_.method_contexts().reset();
    kit_.values() = values;
    out.live_after = kit_.live();
    // Measured after the cleanup above, so only references the call itself kept remain.
    out.held = changed(before, host_references(kit_));
    out.references = on_other_objects(kit_.references() - all_before, out.held);
    return out;
}

Sweep full_sweep(refkit::Kit& kit, IDDDataModel& model, const std::string& grid) {
    Runner runner(kit, model);
    Sweep sweep;
    auto run = [&](const Target& target) {
        // Each clean run uses no inject and keeps the trace lines.
        sweep.text += "== " + target.label() + "\n" + runner.run(target).text();
        ++sweep.member_calls;
    };
    // These run before prepare, while items_ is empty, so run_init does not repeat registration
    // after each of them.
    for (int i = 0; i < init_count; ++i) run({i, host::Kind::var, false, {}});
    // When prepare fails the sweep stops, and member_calls counts only the Init calls.
    if (FAILED(runner.prepare(value_grid(grid)))) {
        sweep.text += "prepare failed\n";
        return sweep;
    }
    for (const Target& target : runner.targets())
        if (target.init < 0) run(target);
    return sweep;
}

}  // namespace robustness
