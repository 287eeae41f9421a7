/*
 * Implements the reference kit's variable objects: a variable, its type, its enumeration and
 * bit-enumeration entries, status classes, output statuses and index values. Each COM setter
 * passes its call name and arguments to act, together with a step that checks the input and then
 * updates the object's fields. When a check fails, the step returns E_INVALIDARG, E_POINTER or
 * DISP_E_TYPEMISMATCH before changing anything. Getters go through prop, get or get_list in the
 * same way, and the host reads the stored state back through the plain accessors declared in
 * variables.h. A variable's current value is not kept on the object; it is looked up in the kit's
 * Values table under the name of the variable's reference.
 */
#include "refkit/variables.h"

#include "refkit/kit.h"

namespace refkit {

namespace {

// Accepts exactly the nine kinds in the switch. SetKind uses it to refuse any other number with
// E_INVALIDARG before kind_ or the entry lists are touched.
bool known_var_kind(LONG kind) {
    namespace k = kit::VarKind;
    switch (kind) {
    case k::floating: case k::integer: case k::unsigned_integer: case k::enumerated: case k::bit_enumerated:
    case k::index: case k::ascii: case k::packed_ascii: case k::date:
        return true;
    default:
        return false;
    }
}

// A variant that a limit or factor may hold: a number.
bool numeric(const VARIANT& v) {
    // Only I2, I4, R4, R8 and UI1 pass. VT_EMPTY and VT_BOOL, which number() in value_numbers.h
    // reads as 0 and -1, are refused here, so a stored limit or scaling factor is never Empty or
    // Boolean.
    switch (v.vt) {
    case VT_I2: case VT_I4: case VT_R4: case VT_R8: case VT_UI1: return true;
    default: return false;
    }
}

// Keeps each key once in a vector that also remembers insertion order: a key already present has
// its entry replaced in place, and a new key is appended. For keys 3 then 5, putting 3 again
// leaves the order 3, 5 with the new entry under 3. The search is linear in the number of entries.
template <class E>
void put_entry(std::vector<DDVarType::Entry<E>>& entries, LONG key, E* entry) {
    for (auto& e : entries) {
        if (e.key == key) {
            e.entry = com::Ptr<E>(entry);
            return;
        }
    }
    entries.push_back({key, com::Ptr<E>(entry)});
}

}  // namespace

// DDVariable

DDVariable::DDVariable(Kit& kit)
    : Registered(kit, "DDVariable", "IDDVariable"),
      flags_(make<DDVarClassFlags>(kit, "DDVarClassFlags", "IDDVarClassFlags", kit::VarClass::last)),
      type_(make<DDVarType>(kit)) {}

// With no reference attached this returns an empty string, and get_Value then looks up that empty
// name.
std::u16string DDVariable::name() const {
    DDReference* r = reference();
    return r ? r->name().value : std::u16string();
}

// The value is read from the kit's Values table under the variable's current name, and a name with
// no value there copies as Empty. VariantInit runs first so the output is a valid Empty variant
// even if VariantCopy fails, and VariantCopy's HRESULT is returned unchanged.
HRESULT DDVariable::get_Value(VARIANT* value) {
    return prop("Value", value, [&](VARIANT& v) {
        VariantInit(&v);
        return VariantCopy(&v, &kit().values().get(name()).get());
    });
}

HRESULT DDVariable::SetValidity(VARIANT_BOOL valid) {
    return act(
        "SetValidity",
        [&] {
            // Any nonzero VARIANT_BOOL counts as valid, not only VARIANT_TRUE; passing 1 sets
            // validity_ to true.
            validity_ = valid != VARIANT_FALSE;
            return S_OK;
        },
        Flag{valid});
}

HRESULT DDVariable::get_Validity(VARIANT_BOOL* valid) {
    return prop_flag("Validity", valid, [&](VARIANT_BOOL& v) {
        v = validity_ ? VARIANT_TRUE : VARIANT_FALSE;
        return S_OK;
    });
}

HRESULT DDVariable::get_ClassFlags(IDDVarClassFlags** flags) {
    return prop("ClassFlags", flags, [&](IDDVarClassFlags*& f) {
        f = flags_.copy();
        return S_OK;
    });
}

HRESULT DDVariable::SetLabel(BSTR label) {
    return act("SetLabel", [&] { return label_.assign(label), S_OK; }, label);
}

HRESULT DDVariable::SetHelp(BSTR help) {
    return act("SetHelp", [&] { return help_.assign(help), S_OK; }, help);
}

HRESULT DDVariable::SetHandling(LONG kind, VARIANT_BOOL granted) {
    return act(
        "SetHandling",
        [&] {
            // Only kit::Handling::read and kit::Handling::write are understood. Any other kind
            // returns E_INVALIDARG and leaves both flags unchanged, and any nonzero granted counts
            // as true.
            if (kind == kit::Handling::read) read_ = granted != VARIANT_FALSE;
            else if (kind == kit::Handling::write) write_ = granted != VARIANT_FALSE;
            else return E_INVALIDARG;
            return S_OK;
        },
        kind, Flag{granted});
}

HRESULT DDVariable::SetConstantUnit(BSTR unit) {
    return act("SetConstantUnit", [&] { return unit_.assign(unit), S_OK; }, unit);
}

// Shared by the three action-list setters: member is the call name given to act, and slot is the
// field to replace. A null list gives E_POINTER, and a list that impl cannot map to a
// DDReferenceList gives E_INVALIDARG; both leave the previous list in place.
HRESULT DDVariable::actions(const char* member, IDDReferenceList* list, com::Ptr<DDReferenceList>& slot) {
    return act(
        member,
        [&] {
            if (!list) return E_POINTER;
            auto* l = impl<DDReferenceList>(list);
            if (!l) return E_INVALIDARG;
            slot = com::Ptr<DDReferenceList>(l);
            return S_OK;
        },
        list);
}

HRESULT DDVariable::SetPreEditActions(IDDReferenceList* m) { return actions("SetPreEditActions", m, pre_edit_); }
HRESULT DDVariable::SetPostEditActions(IDDReferenceList* m) { return actions("SetPostEditActions", m, post_edit_); }
HRESULT DDVariable::SetPostReadActions(IDDReferenceList* m) { return actions("SetPostReadActions", m, post_read_); }

HRESULT DDVariable::SetVarType(IDDVarType* type) {
    return act(
        "SetVarType",
        [&] {
            // Null and foreign type objects are refused. Because the constructor creates type_, it
            // therefore never becomes null, and type() can dereference it without a check.
            if (!type) return E_POINTER;
            auto* t = impl<DDVarType>(type);
            if (!t) return E_INVALIDARG;
            type_ = com::Ptr<DDVarType>(t);
            return S_OK;
        },
        type);
}

HRESULT DDVariable::get_VarType(IDDVarType** type) {
    return prop("VarType", type, [&](IDDVarType*& t) {
        t = type_.copy();
        return S_OK;
    });
}

// DDEnumValue

HRESULT DDEnumValue::SetValue(LONG value) {
    return act("SetValue", [&] { return value_ = value, S_OK; }, value);
}
HRESULT DDEnumValue::SetDescription(BSTR text) {
    return act("SetDescription", [&] { return description_.assign(text), S_OK; }, text);
}
HRESULT DDEnumValue::SetHelp(BSTR text) {
    return act("SetHelp", [&] { return help_.assign(text), S_OK; }, text);
}
HRESULT DDEnumValue::GetDescription(BSTR* text) {
    return get("GetDescription", text, [&](BSTR& s) {
        // When description_ is marked null, the result is a null BSTR rather than an empty string,
        // so a caller can tell an absent description from an empty one.
        s = description_.null ? nullptr : com::alloc_bstr(description_.value);
        return S_OK;
    });
}

// DDOutputStatus

HRESULT DDOutputStatus::SetKind(LONG kind) {
    return act("SetKind", [&] { return kind_ = kind, S_OK; }, kind);
}
HRESULT DDOutputStatus::SetFlag(LONG index, VARIANT_BOOL on) {
    return act(
        "SetFlag",
        [&] {
            // Only flags 0 and 1 exist; any other index returns E_INVALIDARG. flags_ records only
            // the indices set explicitly, so an index never set is absent from flags() rather than
            // false.
            if (index < 0 || index > 1) return E_INVALIDARG;
            flags_[index] = on != VARIANT_FALSE;
            return S_OK;
        },
        index, Flag{on});
}

// DDStatusClasses

HRESULT DDStatusClasses::SetFlag(LONG statusClass, VARIANT_BOOL on) {
    return act(
        "SetFlag",
        [&] {
            // Classes run from 0 to kit::StatusClass::highest inclusive. The erase removes any
            // earlier entry, so each class appears at most once, and switching one on again moves
            // it to the end: on 2, on 5, on 2 gives [5, 2], and then off 5 gives [2].
            if (statusClass < 0 || statusClass > kit::StatusClass::highest) return E_INVALIDARG;
            std::erase(classes_, statusClass);
            if (on != VARIANT_FALSE) classes_.push_back(statusClass);
            return S_OK;
        },
        statusClass, Flag{on});
}
HRESULT DDStatusClasses::SetOutputStatuses(IDDOutputStatusList* list) {
    return set_list("SetOutputStatuses", list, outputs_);
}
HRESULT DDStatusClasses::get_OutputStatuses(IDDOutputStatusList** list) {
    return get_list("OutputStatuses", list, outputs_);
}

// DDBitEnumValue

HRESULT DDBitEnumValue::SetValue(LONG bit) {
    return act("SetValue", [&] { return value_ = bit, S_OK; }, bit);
}
HRESULT DDBitEnumValue::SetDescription(BSTR text) {
    return act("SetDescription", [&] { return description_.assign(text), S_OK; }, text);
}
HRESULT DDBitEnumValue::SetHelp(BSTR text) {
    return act("SetHelp", [&] { return help_.assign(text), S_OK; }, text);
}
HRESULT DDBitEnumValue::SetAction(IDDReference* method) {
    return act(
        "SetAction",
        [&] {
            // The flag is set even when method is null, so the host can tell an action explicitly
            // set to none from one never set.
            action_set_ = true;
            action_ = com::Ptr<IDDReference>(method);
            return S_OK;
        },
        method);
}
HRESULT DDBitEnumValue::SetFunctionalClass(IDDVarClassFlags* flags) {
    return act(
        "SetFunctionalClass",
        [&] {
            // As in SetAction, the flag records that the call was made, whether or not flags is
            // null.
            functional_class_set_ = true;
            functional_class_ = com::Ptr<IDDVarClassFlags>(flags);
            return S_OK;
        },
        flags);
}
HRESULT DDBitEnumValue::SetStatusClasses(IDDStatusClasses* classes) {
    return act(
        "SetStatusClasses",
        [&] {
            auto* c = impl<DDStatusClasses>(classes);
            // A null classes object is accepted and clears status_classes_. A non-null one that
            // impl cannot map to DDStatusClasses returns E_INVALIDARG and keeps the previous
            // object.
            if (!c && classes) return E_INVALIDARG;
            status_classes_ = com::Ptr<DDStatusClasses>(c);  // null: no status classes
            return S_OK;
        },
        classes);
}
HRESULT DDBitEnumValue::get_StatusClasses(IDDStatusClasses** classes) {
    return get_list("StatusClasses", classes, status_classes_);
}

// DDIndexValues

HRESULT DDIndexValues::Add(VARIANT value) {
    // Values are appended in call order with no check on their type, and duplicates are kept.
    return act("Add", [&] { return values_.emplace_back(value), S_OK; }, value);
}
HRESULT DDIndexValues::get_Count(LONG* count) {
    return prop("Count", count, [&](LONG& n) {
        n = static_cast<LONG>(values_.size());
        return S_OK;
    });
}
HRESULT DDIndexValues::get_Item(LONG index, VARIANT* value) {
    return prop(
        "Item", value,
        [&](VARIANT& v) {
            VariantInit(&v);
            // Items are numbered from 1. With three values, index 3 reads values_[2], while 0,
            // negative numbers and 4 give DISP_E_BADINDEX and leave the output Empty.
            if (index < 1 || index > static_cast<LONG>(values_.size())) return DISP_E_BADINDEX;
            return VariantCopy(&v, &values_[static_cast<std::size_t>(index - 1)].get());
        },
        index);
}

// DDVarType

HRESULT DDVarType::SetKind(LONG kind) {
    return act(
        "SetKind",
        [&] {
            // The kind is checked before anything changes. Once it is accepted, both entry lists
            // are emptied even when the kind is unchanged, so enumeration and bit-enumeration
            // entries must be added after SetKind or they are lost.
            if (!known_var_kind(kind)) return E_INVALIDARG;
            kind_ = kind;
            enums_.clear();
            bits_.clear();
            return S_OK;
        },
        kind);
}
HRESULT DDVarType::SetSize(SHORT size) {
    return act(
        "SetSize",
        [&] {
            // Zero and negative sizes are refused with E_INVALIDARG, and size_ keeps its earlier
            // value.
            if (size <= 0) return E_INVALIDARG;
            size_ = size;
            return S_OK;
        },
        size);
}
HRESULT DDVarType::SetScalingFactor(VARIANT factor) {
    return act(
        "SetScalingFactor",
        [&] {
            // A non-numeric variant, Empty and Boolean included, gives DISP_E_TYPEMISMATCH and
            // keeps the previous factor.
            if (!numeric(factor)) return DISP_E_TYPEMISMATCH;
            scaling_ = com::Variant(factor);
            return S_OK;
        },
        factor);
}
HRESULT DDVarType::SetDisplayFormat(BSTR format) {
    return act("SetDisplayFormat", [&] { return display_format_.assign(format), S_OK; }, format);
}
HRESULT DDVarType::SetEditFormat(BSTR format) {
    return act("SetEditFormat", [&] { return edit_format_.assign(format), S_OK; }, format);
}
HRESULT DDVarType::SetArithmeticOption(SHORT option) {
    return act("SetArithmeticOption", [&] { return arithmetic_ = option, S_OK; }, option);
}
HRESULT DDVarType::SetMinValue(LONG pair, VARIANT value) {
    return act(
        "SetMinValue",
        [&] {
            // Limits are kept per pair number from 0 upward: a negative pair is refused, and a
            // pair set again replaces its earlier limit. The minimum and maximum of a pair are set
            // independently, so either one may be missing.
            if (pair < 0) return E_INVALIDARG;
            if (!numeric(value)) return DISP_E_TYPEMISMATCH;
            min_[pair] = com::Variant(value);
            return S_OK;
        },
        pair, value);
}
HRESULT DDVarType::SetMaxValue(LONG pair, VARIANT value) {
    return act(
        "SetMaxValue",
        [&] {
            if (pair < 0) return E_INVALIDARG;
            if (!numeric(value)) return DISP_E_TYPEMISMATCH;
            max_[pair] = com::Variant(value);
            return S_OK;
        },
        pair, value);
}
HRESULT DDVarType::SetEnumLimit(LONG limit) {
    // Any number is stored as the limit; nothing here checks it against the entries.
    return act("SetEnumLimit", [&] { return enum_limit_ = limit, S_OK; }, limit);
}
HRESULT DDVarType::SetEnumValue(LONG value, IDDEnumValue* entry) {
    return act(
        "SetEnumValue",
        [&] {
            auto* e = impl<DDEnumValue>(entry);
            // A null entry gives E_POINTER and a foreign one E_INVALIDARG. The entry is filed
            // under the value argument, not under the DDEnumValue's own value, so the two may
            // differ.
            if (!e) return entry ? E_INVALIDARG : E_POINTER;
            put_entry(enums_, value, e);
            return S_OK;
        },
        value, entry);
}
HRESULT DDVarType::GetEnumValue(LONG value, IDDEnumValue** entry) {
    return get(
        "GetEnumValue", entry,
        [&](IDDEnumValue*& e) {
            // The lookup goes by the key given to SetEnumValue, and an unknown key returns
            // DISP_E_BADINDEX. The AddRef gives the caller its own reference, as COM output
            // parameters require.
            DDEnumValue* found = enum_value(value);
            if (!found) return DISP_E_BADINDEX;
            e = found;
            e->AddRef();
            return S_OK;
        },
        value);
}
HRESULT DDVarType::SetBitEnumLimit(LONG limit) {
    return act("SetBitEnumLimit", [&] { return bit_enum_limit_ = limit, S_OK; }, limit);
}
HRESULT DDVarType::SetBitEnumValue(LONG bit, IDDBitEnumValue* entry) {
    return act(
        "SetBitEnumValue",
        [&] {
            auto* e = impl<DDBitEnumValue>(entry);
            if (!e) return entry ? E_INVALIDARG : E_POINTER;
            // As in SetEnumValue, the entry is keyed by the bit argument, and a bit already
            // present keeps its position in bits_.
            put_entry(bits_, bit, e);
            return S_OK;
        },
        bit, entry);
}
HRESULT DDVarType::SetIndexedArray(IDDItemArray* array) {
    return act(
        "SetIndexedArray",
        [&] {
            // Null is refused, but any IDDItemArray is accepted, not only one backed by
            // DDItemArray.
            if (!array) return E_POINTER;
            indexed_array_ = com::Ptr<IDDItemArray>(array);
            return S_OK;
        },
        array);
}
HRESULT DDVarType::get_IndexedArray(IDDItemArray** array) {
    return prop("IndexedArray", array, [&](IDDItemArray*& a) {
        a = indexed_array_.copy();
        return S_OK;
    });
}
HRESULT DDVarType::SetIndexValues(IDDIndexValues* values) {
    return set_list("SetIndexValues", values, index_values_);
}
HRESULT DDVarType::get_IndexValues(IDDIndexValues** values) {
    return get_list("IndexValues", values, index_values_);
}

const com::Variant* DDVarType::min_value(LONG pair) const {
    // Returns null for a pair never set; otherwise it points at the variant stored in min_.
    auto it = min_.find(pair);
    return it == min_.end() ? nullptr : &it->second;
}
const com::Variant* DDVarType::max_value(LONG pair) const {
    auto it = max_.find(pair);
    return it == max_.end() ? nullptr : &it->second;
}
DDEnumValue* DDVarType::enum_value(LONG key) const {
    // A linear search. put_entry keeps keys unique, so at most one entry matches, and the raw
    // pointer is returned without an AddRef, unlike GetEnumValue.
    for (const auto& e : enums_)
        if (e.key == key) return e.entry.get();
    return nullptr;
}

}  // namespace refkit
