#include "host/session.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "com/text.h"
#include "frame/identifiers.h"
#include "host/text.h"

namespace host {

namespace {

struct KindName {
    Kind kind;
    const char* name;
    LONG itemKind;
    const char* member;
};
constexpr KindName kinds[] = {
    {Kind::var, "var", kit::ItemKind::variable, "ComputeVarAttrs"},
    {Kind::var_validity, "var-validity", kit::ItemKind::variable, "ComputeVarValidity"},
    {Kind::var_type, "var-type", kit::ItemKind::variable, "ComputeVarType"},
    {Kind::command, "command", kit::ItemKind::command, "ComputeCmdAttrs"},
    {Kind::menu, "menu", kit::ItemKind::menu, "ComputeMenuAttrs"},
    {Kind::method, "method", kit::ItemKind::method, "ComputeMethodAttrs"},
    {Kind::method_validity, "method-validity", kit::ItemKind::method, "ComputeMethodValidity"},
    {Kind::array, "array", kit::ItemKind::item_array, "ComputeArrayAttrs"},
    {Kind::collection, "collection", kit::ItemKind::collection, "ComputeCollectionAttrs"},
    {Kind::relation, "relation", kit::ItemKind::refresh_relation, "ComputeRefreshSpecifier"},
};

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

const char* member_name(Kind kind) {
    for (const auto& k : kinds)
        if (k.kind == kind) return k.member;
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

Session::Session(const std::string& componentPath) : component_(componentPath), kit_(std::make_unique<refkit::Kit>()) {
    model_ = component_.create<IDDDataModel>(frame::CLSID_DDDataModel, "DDDataModel");
    information_ = component_.create<IKernelInformation>(frame::CLSID_KernelInformation, "KernelInformation");
    kit_->attach(model_.get());
}

Session::~Session() {
    kit_.reset();
    information_.reset();
    model_.reset();
}

HRESULT Session::init_all(const char** failedMember) {
    using Init = HRESULT (STDMETHODCALLTYPE IDDDataModel::*)(IComponentModel*, IDDReferenceList*, IDDReferenceList*);
    const struct {
        Init member;
        const char* name;
    } members[] = {{&IDDDataModel::InitVariables, "InitVariables"},       {&IDDDataModel::InitCommands, "InitCommands"},
                   {&IDDDataModel::InitCollections, "InitCollections"},   {&IDDDataModel::InitMenus, "InitMenus"},
                   {&IDDDataModel::InitEditDisplays, "InitEditDisplays"}, {&IDDDataModel::InitMethods, "InitMethods"},
                   {&IDDDataModel::InitRelations, "InitRelations"},       {&IDDDataModel::InitArrays, "InitArrays"}};
    for (const auto& m : members) {
        const HRESULT hr =
            (model_.get()->*m.member)(&kit_->component_model(), &kit_->command_list(), &kit_->relation_list());
        if (FAILED(hr)) {
            if (failedMember) *failedMember = m.name;
            return hr;
        }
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
    if (FAILED(result.hr)) result.error = describe_failure(result.hr);
    result.trace = t.lines();
    t.clear_role("Obj");
    return result;
}

namespace {

// A whole number: an optional minus and decimal digits.
bool whole_form(std::string_view s) {
    if (!s.empty() && s.front() == '-') s.remove_prefix(1);
    return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

void note(std::string* why, std::string reason) {
    if (why) *why = std::move(reason);
}

std::optional<com::Variant> refuse(std::string* why, std::string reason) {
    note(why, std::move(reason));
    return std::nullopt;
}

// A whole number of the range [low, high], as stored in type.
std::optional<long long> whole(std::string_view s, long long low, long long high, const char* type, std::string* why) {
    if (!whole_form(s)) {
        note(why, std::string("not a whole number for ") + type);
        return std::nullopt;
    }
    long long v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc() || v < low || v > high) {
        note(why, "out of the range of " + std::string(type) + " (" + std::to_string(low) + " to " +
                      std::to_string(high) + ")");
        return std::nullopt;
    }
    return v;
}

// A finite real number of type T; one that overflows or underflows T is
// refused like infinity.
template <class T>
std::optional<T> real(std::string_view s, const char* type, std::string* why) {
    T v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    std::string reason;
    if (s.empty() || r.ptr != s.data() + s.size() || r.ec == std::errc::invalid_argument)
        reason = std::string("not a number for ") + type;
    else if (r.ec == std::errc::result_out_of_range)
        reason = std::string("out of the range of ") + type;
    else if (!std::isfinite(v))
        reason = std::string("not a finite number for ") + type;
    if (reason.empty()) return v;
    note(why, std::move(reason));
    return std::nullopt;
}

}  // namespace

std::optional<com::Variant> parse_value(std::string_view text, std::string* why) {
    if (text == "empty") return com::Variant();
    if (text == "null") return com::Variant::null();
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        return com::Variant::text(com::utf16(text.substr(1, text.size() - 2)));
    const auto colon = text.find(':');
    if (colon != std::string_view::npos) {
        const std::string_view type = text.substr(0, colon), value = text.substr(colon + 1);
        if (type == "BSTR") return com::Variant::text(com::utf16(value));
        if (type == "I2") {
            if (auto i = whole(value, -32768, 32767, "I2", why)) return com::Variant::i2(static_cast<SHORT>(*i));
            return std::nullopt;
        }
        if (type == "I4") {
            if (auto i = whole(value, INT32_MIN, INT32_MAX, "I4", why)) return com::Variant::i4(static_cast<LONG>(*i));
            return std::nullopt;
        }
        if (type == "UI1") {
            if (auto i = whole(value, 0, 255, "UI1", why)) return com::Variant::ui1(static_cast<BYTE>(*i));
            return std::nullopt;
        }
        if (type == "R8") {
            if (auto d = real<double>(value, "R8", why)) return com::Variant::r8(*d);
            return std::nullopt;
        }
        if (type == "R4") {
            if (auto f = real<float>(value, "R4", why)) return com::Variant::r4(*f);
            return std::nullopt;
        }
        if (type == "BOOL") {
            if (value == "true" || value == "false") return com::Variant::boolean(value == "true");
            return refuse(why, "BOOL takes true or false");
        }
        return refuse(why, "unknown type (I2, I4, R4, R8, UI1, BOOL, BSTR)");
    }
    // A whole number is stored as I2, or as I4 when it does not fit.
    if (whole_form(text)) {
        const auto i = whole(text, INT32_MIN, INT32_MAX, "I4", why);
        if (!i) return std::nullopt;
        if (*i >= -32768 && *i <= 32767) return com::Variant::i2(static_cast<SHORT>(*i));
        return com::Variant::i4(static_cast<LONG>(*i));
    }
    if (auto d = real<double>(text, "R8", why)) return com::Variant::r8(*d);
    if (why && why->rfind("not a number", 0) == 0) *why = "not a value (see --help)";
    return std::nullopt;
}

namespace {

const char* kind_noun(LONG itemKind) {
    switch (itemKind) {
    case kit::ItemKind::variable: return "variable";
    case kit::ItemKind::command: return "command";
    case kit::ItemKind::menu: return "menu";
    case kit::ItemKind::edit_display: return "edit display";
    case kit::ItemKind::method: return "method";
    case kit::ItemKind::refresh_relation: return "refresh relation";
    case kit::ItemKind::item_array: return "array";
    case kit::ItemKind::collection: return "collection";
    default: return "item";
    }
}

char16_t lower(char16_t c) {
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

// Edit distance in half edits: inserting, deleting or changing a character
// costs 2, changing only its letter case 1.
std::size_t distance(std::u16string_view a, std::u16string_view b) {
    std::vector<std::size_t> row(b.size() + 1), next(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = 2 * j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        next[0] = 2 * i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t change = a[i - 1] == b[j - 1] ? 0 : lower(a[i - 1]) == lower(b[j - 1]) ? 1 : 2;
            next[j] = std::min({row[j] + 2, next[j - 1] + 2, row[j - 1] + change});
        }
        std::swap(row, next);
    }
    return row[b.size()];
}

}  // namespace

std::vector<std::u16string> nearest_names(const refkit::DDItemRegistry& registry, LONG itemKind,
                                          std::u16string_view name, std::size_t count) {
    std::vector<std::pair<std::size_t, std::u16string>> ranked;
    for (const auto& item : registry.items()) {
        const refkit::DDReference* r = item->owner().reference();
        if (!r || r->kind() != itemKind || r->name().null) continue;
        ranked.emplace_back(distance(name, r->name().value), r->name().value);
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    std::vector<std::u16string> out;
    for (auto& [d, n] : ranked) {
        if (out.size() == count) break;
        if (std::find(out.begin(), out.end(), n) == out.end()) out.push_back(std::move(n));
    }
    return out;
}

std::optional<std::string> unregistered(const refkit::DDItemRegistry& registry, LONG itemKind,
                                        std::u16string_view name) {
    if (registry.find(name, itemKind)) return std::nullopt;
    std::string line = std::string("no ") + kind_noun(itemKind) + " is named '" + printable(name) + "'";
    const auto nearest = nearest_names(registry, itemKind, name);
    for (std::size_t i = 0; i < nearest.size(); ++i) line += (i ? ", " : "; nearest: ") + printable(nearest[i]);
    return line;
}

}  // namespace host
