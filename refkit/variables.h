// A variable and its parts, as the reference kit keeps them.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "refkit/items.h"

namespace refkit {

// Declared ahead because DDVariable, defined below, holds a com::Ptr to it and returns it from
// type().
class DDVarType;

// A set of class flags 0..last (13 for variables, 11 for methods).
template <class I>
class ClassFlags final : public Impl<ClassFlags<I>, I> {
public:
    // flags_ gets last + 1 entries, all initially off, so last 13 gives flags 0 to 13. The class
    // and interface names pass to the Impl base unchanged.
    ClassFlags(Kit& kit, const char* class_name, const char* interface_name, LONG last)
        : Impl<ClassFlags<I>, I>(kit, class_name, interface_name), flags_(static_cast<std::size_t>(last) + 1) {}

    HRESULT STDMETHODCALLTYPE SetFlag(LONG index, VARIANT_BOOL on) override {
        return this->act(
            "SetFlag",
            [&] {
                // The index must lie within 0..last; anything else returns E_INVALIDARG and
                // changes no flag.
                if (index < 0 || index >= static_cast<LONG>(flags_.size())) return E_INVALIDARG;
                flags_[static_cast<std::size_t>(index)] = on != VARIANT_FALSE;
                return S_OK;
            },
            index, Flag{on});
    }

    // The host-side flag and set use at(), so an out-of-range index throws std::out_of_range
    // instead of returning an HRESULT. Callers must stay within 0..last.
    bool flag(LONG index) const { return flags_.at(static_cast<std::size_t>(index)); }
    // Changes the flag directly, without going through act as SetFlag does.
    void set(LONG index, bool on) { flags_.at(static_cast<std::size_t>(index)) = on; }
    // The numbers of the flags that are on, ascending.
    std::vector<LONG> on() const {
        // With flags 1 and 4 on this returns {1, 4}; with none on, an empty vector.
        std::vector<LONG> r;
        for (std::size_t i = 0; i < flags_.size(); ++i)
            if (flags_[i]) r.push_back(static_cast<LONG>(i));
        return r;
    }

private:
    std::vector<bool> flags_;
};
using DDVarClassFlags = ClassFlags<IDDVarClassFlags>;

// A device variable as the component describes it: the component fills it through the COM setters,
// and the host reads it back through the plain accessors. It keeps its own class flags and type
// object, made in the constructor, while its current value lives in the kit's Values table under
// its name.
class DDVariable final : public Registered<DDVariable, IDDVariable> {
public:
    explicit DDVariable(Kit& kit);

    HRESULT STDMETHODCALLTYPE get_Value(VARIANT* value) override;
    HRESULT STDMETHODCALLTYPE SetValidity(VARIANT_BOOL valid) override;
    HRESULT STDMETHODCALLTYPE get_Validity(VARIANT_BOOL* valid) override;
    HRESULT STDMETHODCALLTYPE get_ClassFlags(IDDVarClassFlags** flags) override;
    HRESULT STDMETHODCALLTYPE SetLabel(BSTR label) override;
    HRESULT STDMETHODCALLTYPE SetHelp(BSTR help) override;
    HRESULT STDMETHODCALLTYPE SetHandling(LONG kind, VARIANT_BOOL granted) override;
    HRESULT STDMETHODCALLTYPE SetConstantUnit(BSTR unit) override;
    HRESULT STDMETHODCALLTYPE SetPreEditActions(IDDReferenceList* methods) override;
    HRESULT STDMETHODCALLTYPE SetPostEditActions(IDDReferenceList* methods) override;
    HRESULT STDMETHODCALLTYPE SetPostReadActions(IDDReferenceList* methods) override;
    HRESULT STDMETHODCALLTYPE SetVarType(IDDVarType* type) override;
    HRESULT STDMETHODCALLTYPE get_VarType(IDDVarType** type) override;

    // Host side. A new variable is valid, readable and not writable, and holds
    // an empty type object.
    bool validity() const { return validity_; }
    // Host-side, without act; the component's SetValidity writes the same field.
    void set_validity(bool v) { validity_ = v; }
    // flags_ is assigned only by the constructor, so the dereference always finds an object.
    DDVarClassFlags& class_flags() const { return *flags_; }
    const Text& label() const { return label_; }
    const Text& help() const { return help_; }
    const Text& unit() const { return unit_; }
    bool readable() const { return read_; }
    bool writable() const { return write_; }
    // Each of the three lists is null until its setter succeeds.
    DDReferenceList* pre_edit_actions() const { return pre_edit_.get(); }
    DDReferenceList* post_edit_actions() const { return post_edit_.get(); }
    DDReferenceList* post_read_actions() const { return post_read_.get(); }
    // Never null, because SetVarType refuses null and foreign type objects.
    DDVarType& type() const { return *type_; }
    // Its name, from its reference ("" before SetReference).
    std::u16string name() const;
    // Whether the host has had the component compute it (see Kernel).
    bool host_filled() const { return host_filled_; }
    // Nothing in this class clears the mark once it is set.
    void set_host_filled() { host_filled_ = true; }

private:
    HRESULT actions(const char* member, IDDReferenceList* list, com::Ptr<DDReferenceList>& slot);

    bool validity_ = true;
    bool host_filled_ = false;
    com::Ptr<DDVarClassFlags> flags_;
    Text label_, help_, unit_;
    bool read_ = true, write_ = false;
    com::Ptr<DDReferenceList> pre_edit_, post_edit_, post_read_;
    com::Ptr<DDVarType> type_;
};

// An enumeration entry: a value with description and help text. DDVarType files it under its own
// key, which need not equal value().
class DDEnumValue final : public Impl<DDEnumValue, IDDEnumValue> {
public:
    explicit DDEnumValue(Kit& kit) : Impl(kit, "DDEnumValue", "IDDEnumValue") {}

    HRESULT STDMETHODCALLTYPE SetValue(LONG value) override;
    HRESULT STDMETHODCALLTYPE SetDescription(BSTR text) override;
    HRESULT STDMETHODCALLTYPE SetHelp(BSTR text) override;
    HRESULT STDMETHODCALLTYPE GetDescription(BSTR* text) override;

    // Empty until SetValue has been called.
    std::optional<LONG> value() const { return value_; }
    const Text& description() const { return description_; }
    const Text& help() const { return help_; }

private:
    std::optional<LONG> value_;
    Text description_, help_;
};

// One output status of a status class: a kind and two flags numbered 0 and 1.
class DDOutputStatus final : public Impl<DDOutputStatus, IDDOutputStatus> {
public:
    explicit DDOutputStatus(Kit& kit) : Impl(kit, "DDOutputStatus", "IDDOutputStatus") {}

    HRESULT STDMETHODCALLTYPE SetKind(LONG kind) override;
    HRESULT STDMETHODCALLTYPE SetFlag(LONG index, VARIANT_BOOL on) override;

    std::optional<LONG> kind() const { return kind_; }
    // The flags set explicitly, by number.
    const std::map<LONG, bool>& flags() const { return flags_; }

private:
    std::optional<LONG> kind_;
    // Holds at most the keys 0 and 1, as SetFlag refuses any other index.
    std::map<LONG, bool> flags_;
};

// A list of output statuses built on AppendList, whose items are DDOutputStatus objects.
class DDOutputStatusList final : public AppendList<DDOutputStatusList, IDDOutputStatusList, IDDOutputStatus, DDOutputStatus> {
public:
    explicit DDOutputStatusList(Kit& kit) : AppendList(kit, "DDOutputStatusList", "IDDOutputStatusList") {}
};

// The status classes of a bit-enumeration entry: the classes switched on, plus an optional list of
// output statuses.
class DDStatusClasses final : public Impl<DDStatusClasses, IDDStatusClasses> {
public:
    explicit DDStatusClasses(Kit& kit) : Impl(kit, "DDStatusClasses", "IDDStatusClasses") {}

    HRESULT STDMETHODCALLTYPE SetFlag(LONG statusClass, VARIANT_BOOL on) override;
    HRESULT STDMETHODCALLTYPE SetOutputStatuses(IDDOutputStatusList* list) override;
    HRESULT STDMETHODCALLTYPE get_OutputStatuses(IDDOutputStatusList** list) override;

    // The classes set to true, in the order they were set.
    const std::vector<LONG>& classes() const { return classes_; }
    // Null until SetOutputStatuses has stored a list.
    DDOutputStatusList* output_statuses() const { return outputs_.get(); }

private:
    // Each class appears at most once, because SetFlag removes a class before adding it again at
    // the end.
    std::vector<LONG> classes_;
    com::Ptr<DDOutputStatusList> outputs_;
};

// One bit of a bit-enumeration: the bit's value, its texts, an optional action, functional class
// and status classes. For the action and the functional class, a separate flag records whether the
// setter was called, because null is an accepted value for both.
class DDBitEnumValue final : public Impl<DDBitEnumValue, IDDBitEnumValue> {
public:
    explicit DDBitEnumValue(Kit& kit) : Impl(kit, "DDBitEnumValue", "IDDBitEnumValue") {}

    HRESULT STDMETHODCALLTYPE SetValue(LONG bit) override;
    HRESULT STDMETHODCALLTYPE SetDescription(BSTR text) override;
    HRESULT STDMETHODCALLTYPE SetHelp(BSTR text) override;
    HRESULT STDMETHODCALLTYPE SetAction(IDDReference* method) override;
    HRESULT STDMETHODCALLTYPE SetFunctionalClass(IDDVarClassFlags* flags) override;
    HRESULT STDMETHODCALLTYPE SetStatusClasses(IDDStatusClasses* classes) override;
    HRESULT STDMETHODCALLTYPE get_StatusClasses(IDDStatusClasses** classes) override;

    std::optional<LONG> value() const { return value_; }
    const Text& description() const { return description_; }
    const Text& help() const { return help_; }
    // True after any SetAction call, even one that passed null; action() alone cannot tell none
    // from never set.
    bool action_set() const { return action_set_; }
    IDDReference* action() const { return action_.get(); }
    // Follows the same rule as action_set for SetFunctionalClass.
    bool functional_class_set() const { return functional_class_set_; }
    IDDVarClassFlags* functional_class() const { return functional_class_.get(); }
    // Null when never set, or when cleared by passing null to SetStatusClasses.
    DDStatusClasses* status_classes() const { return status_classes_.get(); }

private:
    std::optional<LONG> value_;
    Text description_, help_;
    bool action_set_ = false, functional_class_set_ = false;
    com::Ptr<IDDReference> action_;
    com::Ptr<IDDVarClassFlags> functional_class_;
    com::Ptr<DDStatusClasses> status_classes_;
};

// The allowed values of an index variable, in the order added. get_Item numbers them from 1, while
// values() indexes them from 0.
class DDIndexValues final : public Impl<DDIndexValues, IDDIndexValues> {
public:
    explicit DDIndexValues(Kit& kit) : Impl(kit, "DDIndexValues", "IDDIndexValues") {}

    HRESULT STDMETHODCALLTYPE Add(VARIANT value) override;
    HRESULT STDMETHODCALLTYPE get_Count(LONG* count) override;
    HRESULT STDMETHODCALLTYPE get_Item(LONG index, VARIANT* value) override;

    const std::vector<com::Variant>& values() const { return values_; }

private:
    std::vector<com::Variant> values_;
};

class DDItemArray;

// The type of a variable: kind, size, formats, scaling, limits per pair, enumeration and
// bit-enumeration entries, and index information. Most fields start unset, shown by an empty
// optional or a null pointer, until their setter succeeds.
class DDVarType final : public Impl<DDVarType, IDDVarType> {
public:
    explicit DDVarType(Kit& kit) : Impl(kit, "DDVarType", "IDDVarType") {}

    HRESULT STDMETHODCALLTYPE SetKind(LONG kind) override;
    HRESULT STDMETHODCALLTYPE SetSize(SHORT size) override;
    HRESULT STDMETHODCALLTYPE SetScalingFactor(VARIANT factor) override;
    HRESULT STDMETHODCALLTYPE SetDisplayFormat(BSTR format) override;
    HRESULT STDMETHODCALLTYPE SetEditFormat(BSTR format) override;
    HRESULT STDMETHODCALLTYPE SetArithmeticOption(SHORT option) override;
    HRESULT STDMETHODCALLTYPE SetMinValue(LONG pair, VARIANT value) override;
    HRESULT STDMETHODCALLTYPE SetMaxValue(LONG pair, VARIANT value) override;
    HRESULT STDMETHODCALLTYPE SetEnumLimit(LONG limit) override;
    HRESULT STDMETHODCALLTYPE SetEnumValue(LONG value, IDDEnumValue* entry) override;
    HRESULT STDMETHODCALLTYPE GetEnumValue(LONG value, IDDEnumValue** entry) override;
    HRESULT STDMETHODCALLTYPE SetBitEnumLimit(LONG limit) override;
    HRESULT STDMETHODCALLTYPE SetBitEnumValue(LONG bit, IDDBitEnumValue* entry) override;
    HRESULT STDMETHODCALLTYPE SetIndexedArray(IDDItemArray* array) override;
    HRESULT STDMETHODCALLTYPE get_IndexedArray(IDDItemArray** array) override;
    HRESULT STDMETHODCALLTYPE SetIndexValues(IDDIndexValues* values) override;
    HRESULT STDMETHODCALLTYPE get_IndexValues(IDDIndexValues** values) override;

    // Host side. Setting the kind starts a fresh set of entries.
    template <class E>
    struct Entry {
        // The number the entry is filed under: the enumeration value or the bit given to the
        // setter.
        LONG key;
        com::Ptr<E> entry;
    };
    std::optional<LONG> kind() const { return kind_; }
    std::optional<SHORT> size() const { return size_; }
    // Null until SetScalingFactor succeeds; otherwise it points at the stored numeric variant.
    const com::Variant* scaling_factor() const { return scaling_ ? &*scaling_ : nullptr; }
    const Text& display_format() const { return display_format_; }
    const Text& edit_format() const { return edit_format_; }
    std::optional<SHORT> arithmetic_option() const { return arithmetic_; }
    // Pair 0 when no pair is named; a null result means no limit was set for that pair.
    const com::Variant* min_value(LONG pair = 0) const;
    const com::Variant* max_value(LONG pair = 0) const;
    std::optional<LONG> enum_limit() const { return enum_limit_; }
    std::optional<LONG> bit_enum_limit() const { return bit_enum_limit_; }
    // Entries in the order first added; a key added again replaces its entry.
    const std::vector<Entry<DDEnumValue>>& enum_values() const { return enums_; }
    const std::vector<Entry<DDBitEnumValue>>& bit_enum_values() const { return bits_; }
    // Null until SetIndexedArray has stored an array.
    IDDItemArray* indexed_array() const { return indexed_array_.get(); }
    DDIndexValues* index_values() const { return index_values_.get(); }
    // Looks up by key, not by the entry's own value. It returns null when the key is absent and
    // takes no reference.
    DDEnumValue* enum_value(LONG key) const;

private:
    std::optional<LONG> kind_;
    std::optional<SHORT> size_;
    std::optional<com::Variant> scaling_;
    Text display_format_, edit_format_;
    std::optional<SHORT> arithmetic_;
    // One map per bound, keyed by pair number, so a pair may carry only a minimum or only a
    // maximum.
    std::map<LONG, com::Variant> min_, max_;
    std::optional<LONG> enum_limit_, bit_enum_limit_;
    // SetKind empties both vectors, and every lookup by key is a linear search.
    std::vector<Entry<DDEnumValue>> enums_;
    std::vector<Entry<DDBitEnumValue>> bits_;
    com::Ptr<IDDItemArray> indexed_array_;
    com::Ptr<DDIndexValues> index_values_;
};

}  // namespace refkit
