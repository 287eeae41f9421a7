/*
 * Configures data-model variables through a Variable wrapper around an IDDVariable: its flags,
 * texts, handling, action lists, units and type. Every type setter goes through type(), which
 * fetches the variable's current IDDVarType anew on each call. float_type and integer_type create
 * a new type first; the other type setters put kind and size onto the type already there.
 * NumberType and FloatType then chain limits, formats and scaling onto that type. Enumeration
 * gathers entries into plain or conditional blocks, which enum_type filters against the host.
 */
#include "frame/variable.h"

#include <algorithm>
#include <limits>

#include "com/convert.h"
#include "frame/clear_flags.h"

namespace frame {

// Limit

com::Variant Limit::variant() const {
    // Whole numbers use the narrower of two widths: -5 becomes an i2, while 40000 exceeds SHORT's
    // 32767 and becomes an i4.
    if (is_double_) return com::Variant::r8(real_);
    if (whole_ >= std::numeric_limits<SHORT>::min() && whole_ <= std::numeric_limits<SHORT>::max())
        return com::Variant::i2(static_cast<SHORT>(whole_));
    return com::Variant::i4(static_cast<LONG>(whole_));
}

// Handling

void Handling::apply(Variable& v) const {
    // Only grants are set, never revoked: handling() clears the variable's handling before calling
    // apply. A conditional write grant evaluates the first condition against the variable's host
    // at build time.
    const bool write = write_ == Grant::always || (write_ == Grant::conditional && condition_.front().eval(v.host()));
    if (read_) v.set_handling(kit::Handling::read, true);
    if (write) v.set_handling(kit::Handling::write, true);
}

const Handling ReadOnly = Handling::read_only();
const Handling ReadWrite = Handling::read_write();
const Handling WriteOnly = Handling::write_only();

// Enumeration

Enumeration& Enumeration::entry(LONG value, Name text, Name help) {
    // Unconditional entries join the last block while it is unconditional; after a when() block
    // they open a new one, so the order of entries and blocks is kept.
    if (blocks_.empty() || !blocks_.back().condition.empty()) blocks_.emplace_back();
    blocks_.back().entries.emplace_back(Entry{value, text, help, u""});
    return *this;
}

Enumeration& Enumeration::copied(LONG value, Name table) {
    if (blocks_.empty() || !blocks_.back().condition.empty()) blocks_.emplace_back();
    blocks_.back().entries.emplace_back(Entry{value, u"", u"", table});
    return *this;
}

Enumeration& Enumeration::entries(std::span<const Entry> list) {
    if (blocks_.empty() || !blocks_.back().condition.empty()) blocks_.emplace_back();
    blocks_.back().entries.insert(blocks_.back().entries.end(), list.begin(), list.end());
    return *this;
}

Enumeration& Enumeration::when(AnyCondition condition, std::initializer_list<Entry> entries) {
    return when(std::move(condition), std::span<const Entry>(entries.begin(), entries.size()));
}

// Each when() call makes its own block holding exactly one condition.
Enumeration& Enumeration::when(AnyCondition condition, std::span<const Entry> entries) {
    Block block;
    block.condition.push_back(std::move(condition));
    block.entries.assign(entries.begin(), entries.end());
    blocks_.push_back(std::move(block));
    return *this;
}

// Sums the largest value of every conditional block, then adds the largest unconditional value
// seen since the last conditional block. Example: {0,1,2}, then when {3,4}, then {5}: tail becomes
// 2, then sum 4 with tail reset to 0, then tail 5, giving 9. Negative values count as 0.
LONG Enumeration::limit() const {
    LONG sum = 0, tail = 0;
    for (const Block& b : blocks_) {
        if (b.condition.empty()) {
            for (const Kept& e : b.entries) tail = std::max(tail, e.value);
        } else {
            LONG largest = 0;
            for (const Kept& e : b.entries) largest = std::max(largest, e.value);
            sum += largest;
            tail = 0;
        }
    }
    return sum + tail;
}

// Variable: validity, classes, texts, handling, actions

void Variable::validity() { set_validity(true); }

void Variable::set_validity(bool valid) { com::check(obj().SetValidity(valid ? VARIANT_TRUE : VARIANT_FALSE)); }

void Variable::classes(std::initializer_list<LONG> flags) {
    auto set = fetch<IDDVarClassFlags>([&](IDDVarClassFlags** out) { return obj().get_ClassFlags(out); });
    // ClearVarClassFlags runs on the fetched set first; then each listed flag is set true on a set
    // fetched anew for that flag.
    ClearVarClassFlags(kernel(), model(), set.get());
    for (LONG flag : flags) {
        auto now = fetch<IDDVarClassFlags>([&](IDDVarClassFlags** out) { return obj().get_ClassFlags(out); });
        com::check(now->SetFlag(flag, VARIANT_TRUE));
    }
}

void Variable::label(Name text) { com::check(obj().SetLabel(com::Bstr(text).get())); }

void Variable::help(Name text) { com::check(obj().SetHelp(com::Bstr(text).get())); }

void Variable::handling(const Handling& form) {
    ClearVarHandling(kernel(), model(), &obj());
    form.apply(*this);
}

void Variable::set_handling(LONG kind, bool granted) {
    com::check(obj().SetHandling(kind, granted ? VARIANT_TRUE : VARIANT_FALSE));
}

void Variable::actions(HRESULT (STDMETHODCALLTYPE IDDVariable::*set)(IDDReferenceList*),
                       std::initializer_list<Name> methods) {
    auto list = create<IDDReferenceList>(kit::CLSID_DDReferenceList);
    // Walking the names backwards while adding each at the front keeps the given order: {a, b, c}
    // builds [c], then [b, c], then [a, b, c].
    for (auto it = std::rbegin(methods); it != std::rend(methods); ++it) {
        auto reference = make_reference(*it, kit::ItemKind::method);
        com::check(list->Add(reference.get(), kit::Position::front, kit::Position::none));
    }
    com::check((obj().*set)(list.get()));
}

void Variable::pre_edit_actions(std::initializer_list<Name> methods) {
    actions(&IDDVariable::SetPreEditActions, methods);
}
void Variable::post_edit_actions(std::initializer_list<Name> methods) {
    actions(&IDDVariable::SetPostEditActions, methods);
}
void Variable::post_read_actions(std::initializer_list<Name> methods) {
    actions(&IDDVariable::SetPostReadActions, methods);
}

// Units

void Variable::unit(Name text) { com::check(obj().SetConstantUnit(com::Bstr(text).get())); }

void Variable::unit(Operand selector, std::span<const UnitText> table) {
    // The constant unit is emptied first, so a selector value with no row in the table leaves no
    // unit.
    unit(u"");
    select_unit(selector, table);
}

// The first row whose code equals the selector's current reading wins; its unit is either another
// variable's present value as text or the row's fixed text.
void Variable::select_unit(Operand selector, std::span<const UnitText> table) {
    const Reading value(host_, selector);
    for (const UnitText& u : table) {
        if (!value.equals(u.code)) continue;
        if (!u.value_of.empty()) unit(value_text(u.value_of));
        else unit(u.text);
        return;
    }
}

// Resolves the variable through the host, reaches it again as an IDDVariable through its item, and
// converts its current value to text.
std::u16string Variable::value_text(Name name) const {
    auto variable = host_.variable(name);
    auto item = fetch<IDDItem>([&](IDDItem** out) { return variable->get_Item(out); });
    auto again = fetch<IDDVariable>([&](IDDVariable** out) { return item->AsVariable(out); });
    com::Variant value;
    com::check(again->get_Value(value.put()));
    return com::text_of(value.get());
}

// Types

com::Ptr<IDDVarType> Variable::type() const {
    return fetch<IDDVarType>([&](IDDVarType** out) { return obj().get_VarType(out); });
}

void Variable::new_type() {
    auto t = create<IDDVarType>(kit::CLSID_DDVarType);
    com::check(obj().SetVarType(t.get()));
}

void Variable::kind(LONG k) { com::check(type()->SetKind(k)); }
void Variable::size(SHORT s) { com::check(type()->SetSize(s)); }
void Variable::enum_limit(LONG limit) { com::check(type()->SetEnumLimit(limit)); }
void Variable::bit_enum_limit(LONG limit) { com::check(type()->SetBitEnumLimit(limit)); }

namespace {

// Scaling factor 1, display and edit format "%G", arithmetic option 0.
void number_defaults(Variable& v) {
    com::check(v.type()->SetScalingFactor(com::Variant::i2(1).get()));
    com::check(v.type()->SetDisplayFormat(com::Bstr(u"%G").get()));
    com::check(v.type()->SetEditFormat(com::Bstr(u"%G").get()));
    com::check(v.type()->SetArithmeticOption(0));
}

}  // namespace

FloatType Variable::float_type() {
    new_type();
    kind(kit::VarKind::floating);
    number_defaults(*this);
    return FloatType(*this);
}

void Variable::integer_type() {
    new_type();
    kind(kit::VarKind::integer);
    size(1);
    number_defaults(*this);
}

// Unlike float_type and integer_type, no new type is created here; kind and size go onto the type
// the variable already has.
NumberType Variable::unsigned_type(SHORT s) {
    kind(kit::VarKind::unsigned_integer);
    size(s);
    number_defaults(*this);
    return NumberType(*this);
}

// Looks up another variable's enumeration and returns the description of its entry for value.
com::Bstr Variable::table_entry_text(Name table, LONG value) const {
    auto variable = host_.variable(table);
    auto item = fetch<IDDItem>([&](IDDItem** out) { return variable->get_Item(out); });
    auto again = fetch<IDDVariable>([&](IDDVariable** out) { return item->AsVariable(out); });
    auto type = fetch<IDDVarType>([&](IDDVarType** out) { return again->get_VarType(out); });
    auto entry = fetch<IDDEnumValue>([&](IDDEnumValue** out) { return type->GetEnumValue(value, out); });
    com::Bstr text;
    com::check(entry->GetDescription(text.put()));
    return text;
}

void add_enum_entry(Variable& v, const EnumEntry& e) {
    auto entry = create<IDDEnumValue>(kit::CLSID_DDEnumValue);
    com::check(entry->SetValue(e.value));
    // An entry with value_of takes its description from that variable's present value; otherwise
    // entry_text builds it from the text, copy source and value.
    if (!e.value_of.empty()) {
        const std::u16string text = v.value_text(e.value_of);
        com::check(entry->SetDescription(com::Bstr(text).get()));
    } else {
        com::check(entry->SetDescription(v.entry_text(e.text, e.copy_from, e.value).get()));
    }
    com::check(entry->SetHelp(com::Bstr(e.help).get()));
    com::check(v.type()->SetEnumValue(e.value, entry.get()));
}

void Variable::enum_type(SHORT s, const Enumeration& entries) {
    kind(kit::VarKind::enumerated);
    size(s);
    // The limit counts every block, including conditional ones that are skipped below.
    enum_limit(entries.limit());
    for (const auto& block : entries.blocks_) {
        // A conditional block contributes its entries only if its condition holds for the host
        // when the type is built.
        if (!block.condition.empty() && !block.condition.front().eval(host_)) continue;
        for (const auto& e : block.entries) add_enum_entry(*this, e.view());
    }
}

void Variable::index_type(Name array) {
    kind(kit::VarKind::index);
    size(2);
    // Finds the named item array through the kernel, stores it as the indexed array, and lists
    // each element's index as a SHORT value.
    auto reference = make_reference(array, kit::ItemKind::item_array);
    auto found =
        fetch<IDDItemArray>([&](IDDItemArray** out) { return com::need(kernel())->GetItemArray(reference.get(), out); });
    auto item = fetch<IDDItem>([&](IDDItem** out) { return found->get_Item(out); });
    auto indexed = fetch<IDDItemArray>([&](IDDItemArray** out) { return item->AsItemArray(out); });
    com::check(type()->SetIndexedArray(indexed.get()));
    auto values = create<IDDIndexValues>(kit::CLSID_DDIndexValues);
    com::check(type()->SetIndexValues(values.get()));
    auto elements = fetch<IDDElements>([&](IDDElements** out) {
        auto a = fetch<IDDItemArray>([&](IDDItemArray** o) { return type()->get_IndexedArray(o); });
        return a->get_Elements(out);
    });
    LONG count = 0;
    com::check(elements->get_Count(&count));
    // Elements are numbered from 1 to count.
    for (LONG i = 1; i <= count; ++i) {
        auto element = fetch<IDDElement>([&](IDDElement** out) { return elements->get_Item(i, out); });
        SHORT index = 0;
        com::check(element->get_ElementIndex(&index));
        // The index values list is fetched from the type for each element, so each add goes to the
        // list the type holds.
        auto list = fetch<IDDIndexValues>([&](IDDIndexValues** out) { return type()->get_IndexValues(out); });
        com::check(list->Add(com::Variant::i2(index).get()));
    }
}

void Variable::ascii_type(SHORT s) {
    kind(kit::VarKind::ascii);
    size(s);
}
void Variable::packed_ascii_type(SHORT s) {
    kind(kit::VarKind::packed_ascii);
    size(s);
}
void Variable::date_type() {
    kind(kit::VarKind::date);
    size(3);
}

// Number types

NumberType& NumberType::min(Limit limit) {
    // Index 0 sets the first minimum; the Limit's variant is r8, i2 or i4, as variant() decides.
    com::check(v_.type()->SetMinValue(0, limit.variant().get()));
    return *this;
}
NumberType& NumberType::max(Limit limit) {
    com::check(v_.type()->SetMaxValue(0, limit.variant().get()));
    return *this;
}
NumberType& NumberType::display_format(Name format) {
    com::check(v_.type()->SetDisplayFormat(com::Bstr(format).get()));
    return *this;
}
NumberType& NumberType::edit_format(Name format) {
    com::check(v_.type()->SetEditFormat(com::Bstr(format).get()));
    return *this;
}
NumberType& NumberType::scaling(Limit factor) {
    com::check(v_.type()->SetScalingFactor(factor.variant().get()));
    return *this;
}

// One format serves both display and edit.
FloatType& FloatType::format(Name format) {
    display_format(format);
    edit_format(format);
    return *this;
}

}  // namespace frame
