#include "host/session.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "com/text.h"
#include "frame/identifiers.h"

namespace host {

namespace {

struct KindName {
    Kind kind;
    const char* name;
    LONG itemKind;
};
constexpr KindName kinds[] = {
    {Kind::var, "var", kit::ItemKind::variable},
    {Kind::var_validity, "var-validity", kit::ItemKind::variable},
    {Kind::var_type, "var-type", kit::ItemKind::variable},
    {Kind::command, "command", kit::ItemKind::command},
    {Kind::menu, "menu", kit::ItemKind::menu},
    {Kind::method, "method", kit::ItemKind::method},
    {Kind::method_validity, "method-validity", kit::ItemKind::method},
    {Kind::array, "array", kit::ItemKind::item_array},
    {Kind::collection, "collection", kit::ItemKind::collection},
    {Kind::relation, "relation", kit::ItemKind::refresh_relation},
};

std::string describe_error(HRESULT hr) {
    char code[32];
    std::snprintf(code, sizeof code, "0x%08X", static_cast<unsigned>(hr));
    std::string text = code;
    com::Ptr<IErrorInfo> info;
    if (GetErrorInfo(0, info.put()) == S_OK && info) {
        com::Bstr source, description;
        info->GetSource(source.put());
        info->GetDescription(description.put());
        text += " " + com::utf8(source.str()) + ": " + com::utf8(description.str());
    }
    return text;
}

template <class T>
com::Ptr<IUnknown> fresh(refkit::Kit& kit, std::u16string_view name, LONG itemKind) {
    auto object = refkit::make<T>(kit);
    auto reference = refkit::make<refkit::DDReference>(kit);
    reference->init(name, itemKind);
    object->set_reference(reference.get());
    return com::Ptr<IUnknown>(object->unknown());
}

}  // namespace

std::optional<Kind> parse_kind(std::string_view text) {
    for (const auto& k : kinds)
        if (text == k.name) return k.kind;
    return std::nullopt;
}

const char* kind_name(Kind kind) {
    for (const auto& k : kinds)
        if (k.kind == kind) return k.name;
    return "?";
}

LONG item_kind(Kind kind) {
    for (const auto& k : kinds)
        if (k.kind == kind) return k.itemKind;
    return -1;
}

const char* item_kind_name(LONG itemKind) {
    switch (itemKind) {
    case kit::ItemKind::variable: return "var";
    case kit::ItemKind::command: return "command";
    case kit::ItemKind::menu: return "menu";
    case kit::ItemKind::edit_display: return "edit-display";
    case kit::ItemKind::method: return "method";
    case kit::ItemKind::refresh_relation: return "relation";
    case kit::ItemKind::item_array: return "array";
    case kit::ItemKind::collection: return "collection";
    default: return "?";
    }
}

Session::Session(const std::string& componentPath)
    : component_(componentPath), kit_(std::make_unique<refkit::Kit>()) {
    model_ = component_.create<IDDDataModel>(frame::CLSID_DDDataModel);
    information_ = component_.create<IKernelInformation>(frame::CLSID_KernelInformation);
    kit_->attach(model_.get());
}

Session::~Session() {
    kit_.reset();
    information_.reset();
    model_.reset();
}

HRESULT Session::init_all() {
    using Init = HRESULT (STDMETHODCALLTYPE IDDDataModel::*)(IComponentModel*, IDDReferenceList*, IDDReferenceList*);
    const Init members[] = {&IDDDataModel::InitVariables,    &IDDDataModel::InitCommands, &IDDDataModel::InitCollections,
                            &IDDDataModel::InitMenus,        &IDDDataModel::InitEditDisplays,
                            &IDDDataModel::InitMethods,      &IDDDataModel::InitRelations, &IDDDataModel::InitArrays};
    for (Init member : members) {
        const HRESULT hr =
            (model_.get()->*member)(&kit_->component_model(), &kit_->command_list(), &kit_->relation_list());
        if (FAILED(hr)) return hr;
    }
    return S_OK;
}

com::Ptr<IUnknown> Session::object_for(Kind kind, std::u16string_view name) {
    const LONG itemKind = item_kind(kind);
    if (refkit::DDItem* item = kit_->registry().find(name, itemKind)) return com::Ptr<IUnknown>(item->object());
    switch (itemKind) {
    case kit::ItemKind::variable: return fresh<refkit::DDVariable>(*kit_, name, itemKind);
    case kit::ItemKind::command: return fresh<refkit::DDHartCommand>(*kit_, name, itemKind);
    case kit::ItemKind::menu: return fresh<refkit::DDMenu>(*kit_, name, itemKind);
    case kit::ItemKind::method: return fresh<refkit::DDMethod>(*kit_, name, itemKind);
    case kit::ItemKind::refresh_relation: return fresh<refkit::DDRefreshRelation>(*kit_, name, itemKind);
    case kit::ItemKind::item_array: return fresh<refkit::DDItemArray>(*kit_, name, itemKind);
    case kit::ItemKind::collection: return fresh<refkit::DDItemCollection>(*kit_, name, itemKind);
    default: return {};
    }
}

namespace {

template <class I>
HRESULT call(HRESULT (STDMETHODCALLTYPE IDDDataModel::*member)(IKernel*, IComponentModel*, BSTR*, I**, I**),
             IDDDataModel& model, refkit::Kit& kit, BSTR name, IUnknown* object) {
    auto obj = com::Ptr<IUnknown>(object).as<I>();
    I* in = obj.get();
    com::Ptr<I> result;
    return (model.*member)(&kit.kernel(), &kit.component_model(), &name, &in, result.put());
}

template <class I>
HRESULT ask(HRESULT (STDMETHODCALLTYPE IDDDataModel::*member)(IKernel*, IComponentModel*, BSTR*, I**, VARIANT_BOOL*),
            IDDDataModel& model, refkit::Kit& kit, BSTR name, IUnknown* object, std::optional<bool>& validity) {
    auto obj = com::Ptr<IUnknown>(object).as<I>();
    I* in = obj.get();
    VARIANT_BOOL valid = VARIANT_FALSE;
    const HRESULT hr = (model.*member)(&kit.kernel(), &kit.component_model(), &name, &in, &valid);
    if (SUCCEEDED(hr)) validity = valid != VARIANT_FALSE;
    return hr;
}

}  // namespace

Session::Result Session::compute(Kind kind, std::u16string_view name) {
    Result result;
    result.object = object_for(kind, name);
    com::Bstr n(name);
    refkit::Trace& t = kit_->trace();
    t.clear();
    t.clear_role("Obj");
    t.set_role(result.object.get(), "Obj");
    t.start();
    IDDDataModel& m = *model_;
    IUnknown* o = result.object.get();
    switch (kind) {
    case Kind::var: result.hr = call(&IDDDataModel::ComputeVarAttrs, m, *kit_, n.get(), o); break;
    case Kind::var_type: result.hr = call(&IDDDataModel::ComputeVarType, m, *kit_, n.get(), o); break;
    case Kind::var_validity:
        result.hr = ask(&IDDDataModel::ComputeVarValidity, m, *kit_, n.get(), o, result.validity);
        break;
    case Kind::command: result.hr = call(&IDDDataModel::ComputeCmdAttrs, m, *kit_, n.get(), o); break;
    case Kind::menu: result.hr = call(&IDDDataModel::ComputeMenuAttrs, m, *kit_, n.get(), o); break;
    case Kind::method: result.hr = call(&IDDDataModel::ComputeMethodAttrs, m, *kit_, n.get(), o); break;
    case Kind::method_validity:
        result.hr = ask(&IDDDataModel::ComputeMethodValidity, m, *kit_, n.get(), o, result.validity);
        break;
    case Kind::array: result.hr = call(&IDDDataModel::ComputeArrayAttrs, m, *kit_, n.get(), o); break;
    case Kind::collection: result.hr = call(&IDDDataModel::ComputeCollectionAttrs, m, *kit_, n.get(), o); break;
    case Kind::relation: result.hr = call(&IDDDataModel::ComputeRefreshSpecifier, m, *kit_, n.get(), o); break;
    }
    t.stop();
    if (FAILED(result.hr)) result.error = describe_error(result.hr);
    result.trace = t.lines();
    t.clear_role("Obj");
    return result;
}

std::optional<com::Variant> parse_value(std::string_view text) {
    auto whole = [](std::string_view s, long long& out) {
        auto r = std::from_chars(s.data(), s.data() + s.size(), out);
        return r.ec == std::errc() && r.ptr == s.data() + s.size() && !s.empty();
    };
    auto real = [](std::string_view s, double& out) {
        auto r = std::from_chars(s.data(), s.data() + s.size(), out);
        return r.ec == std::errc() && r.ptr == s.data() + s.size() && !s.empty() && std::isfinite(out);
    };
    if (text == "empty") return com::Variant();
    if (text == "null") return com::Variant::null();
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        return com::Variant::text(com::utf16(text.substr(1, text.size() - 2)));
    const auto colon = text.find(':');
    if (colon != std::string_view::npos) {
        const std::string_view type = text.substr(0, colon), value = text.substr(colon + 1);
        long long i = 0;
        double d = 0;
        if (type == "BSTR") return com::Variant::text(com::utf16(value));
        if (type == "I2" && whole(value, i) && i >= -32768 && i <= 32767) return com::Variant::i2(static_cast<SHORT>(i));
        if (type == "I4" && whole(value, i) && i >= INT32_MIN && i <= INT32_MAX) return com::Variant::i4(static_cast<LONG>(i));
        if (type == "UI1" && whole(value, i) && i >= 0 && i <= 255) return com::Variant::ui1(static_cast<BYTE>(i));
        if (type == "R8" && real(value, d)) return com::Variant::r8(d);
        if (type == "R4" && real(value, d)) return com::Variant::r4(static_cast<float>(d));
        if (type == "BOOL" && (value == "true" || value == "false")) return com::Variant::boolean(value == "true");
        return std::nullopt;
    }
    long long i = 0;
    if (whole(text, i)) {
        if (i >= -32768 && i <= 32767) return com::Variant::i2(static_cast<SHORT>(i));
        if (i >= INT32_MIN && i <= INT32_MAX) return com::Variant::i4(static_cast<LONG>(i));
        return std::nullopt;
    }
    double d = 0;
    if (real(text, d)) return com::Variant::r8(d);
    return std::nullopt;
}

}  // namespace host
