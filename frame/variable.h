// The helpers with which every variable builder is written. Each helper makes
// its kit calls at once, in the order the template gives, so a builder's
// statements are its steps in its own order (the validity step comes before
// them, from the variable's row):
//
//   inline void VarAttrs_CURROUTPTIMECONST(Variable& v) {
//       v.classes({2});
//       v.label(u"|en|TIME CONSTANT|de|ZEITKONSTANTE|fr|CONSTANTE TEMPS|it|COSTANTE TEMPO");
//       v.handling(device_model::LockRule);
//       v.unit(u"|en|s");
//       v.float_type().format(u"5.2f").min(0.01).max(100);
//   }
//
// Every type call goes to the type object that IDDVariable.VarType returns
// at that moment; every operand is read anew.
#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "frame/condition.h"
#include "frame/host.h"

namespace frame {

class Variable;

// The limit that stands for "no limit": a float's maximum 1e21 (and minimum
// -1e21, written -no_limit).
inline constexpr double no_limit = 1e21;

// A limit or factor as the description writes it: a whole number is a 16-bit
// integer (a 32-bit one beyond that range), a fraction or 1e21 a double; a
// negative value keeps the type of its positive counterpart.
class Limit {
public:
    constexpr Limit(int v) : whole_(v), is_double_(false) {}
    constexpr Limit(double v) : real_(v), is_double_(true) {}
    com::Variant variant() const;

private:
    long long whole_ = 0;
    double real_ = 0;
    bool is_double_;
};

// A handling form: which of read and write are granted, after
// ClearVarHandling. The write grant may depend on a condition, read first.
class Handling {
public:
    static Handling read_only() { return Handling(true, Grant::never); }
    static Handling read_write() { return Handling(true, Grant::always); }
    static Handling write_only() { return Handling(false, Grant::always); }
    // Read always, write while the condition holds.
    template <Condition C>
    static Handling write_while(C condition) {
        Handling h(true, Grant::conditional);
        h.condition_.emplace_back(condition);
        return h;
    }

    void apply(Variable& v) const;

private:
    enum class Grant { never, always, conditional };
    Handling(bool read, Grant write) : read_(read), write_(write) {}
    bool read_;
    Grant write_;
    std::vector<AnyCondition> condition_;
};

// The fixed handling forms. A form whose write grant depends on the device
// is made by the description with write_while.
extern const Handling ReadOnly;
extern const Handling ReadWrite;
extern const Handling WriteOnly;

// The entries of an enumeration in the builder's order, some in blocks that
// are offered while a condition holds. Declared once (a function-local static
// is usual) and walked at every call.
// One entry: its value and text (help "" unless given), or, with copy_from
// set, the text of the same value in that table variable, looked up at the
// time of the call, or, with value_of set, the current value of that
// variable as a text, read when the entry is written. Entries are constants: `{3, u"|en|ON"}`.
struct EnumEntry {
    LONG value;
    Name text;
    Name help = u"";
    Name copy_from = u"";
    Name value_of = u"";
};

class Enumeration {
public:
    using Entry = EnumEntry;

    Enumeration() = default;
    // A fixed list of unconditional entries, in order: a constant list stands
    // wherever an enumeration is taken.
    template <std::size_t N>
    Enumeration(const EnumEntry (&list)[N]) {
        entries(list);
    }
    template <std::size_t N>
    Enumeration(const std::array<EnumEntry, N>& list) {
        entries(list);
    }

    // An entry; help is "" unless given.
    Enumeration& entry(LONG value, Name text, Name help = u"");
    // An entry whose text is that of the same value in the table variable, looked
    // up at the time of the call; its help is "".
    Enumeration& copied(LONG value, Name table);
    // Unconditional entries, in order.
    Enumeration& entries(std::span<const Entry> list);
    // A block of entries offered while the condition holds (an If without Else).
    Enumeration& when(AnyCondition condition, std::initializer_list<Entry> entries);
    Enumeration& when(AnyCondition condition, std::span<const Entry> entries);

    // EnumLimitRule: the sum of the largest value of each block plus the
    // largest unconditional value after the last block.
    LONG limit() const;

private:
    friend class Variable;
    // An entry as kept: its texts copied, so that entries may be made from
    // texts that do not outlive the call that adds them.
    struct Kept {
        LONG value;
        std::u16string text, help, copy_from;
        std::u16string value_of;
        Kept(const Entry& e)
            : value(e.value), text(e.text), help(e.help), copy_from(e.copy_from), value_of(e.value_of) {}
        Entry view() const { return {value, text, help, copy_from, value_of}; }
    };
    struct Block {
        std::vector<AnyCondition> condition;  // empty: unconditional entries
        std::vector<Kept> entries;
    };
    std::vector<Block> blocks_;
};

// A unit table: the unit text of each selector code.
struct UnitText {
    SHORT code;
    Name text;
    Name value_of = u"";  // a variable whose current value is the text instead
};

class FloatType;
class NumberType;
class Variable;

// Writes one enumeration entry to the variable's type: a new DDEnumValue with
// value, text (or the copied table text, or the user's own volume unit text)
// and help, handed over with
// SetEnumValue. The one routine every enumeration entry goes through.
void add_enum_entry(Variable& v, const EnumEntry& e);

class Variable {
public:
    Variable(IKernel* kernel, IComponentModel* model, IDDVariable* obj) : host_{kernel, model}, obj_(obj) {}

    const Host& host() const { return host_; }
    IKernel* kernel() const { return host_.kernel; }
    IComponentModel* model() const { return host_.model; }
    // The host's object; a null one fails at its first use.
    IDDVariable& obj() const { return *com::need(obj_); }

    // Validity: SetValidity(true) alone, or then SetValidity(rule).
    void validity();
    template <Condition R>
    void validity(const R& rule) {
        set_validity(true);
        set_validity(rule.eval(host_));
    }
    void set_validity(bool valid);

    // Class flags: ClearVarClassFlags on ClassFlags, then each flag on the set
    // fetched anew.
    void classes(std::initializer_list<LONG> flags);
    void label(Name text);
    void help(Name text);
    // ClearVarHandling, then the form.
    void handling(const Handling& form);
    void set_handling(LONG kind, bool granted);

    // Edit actions: a new list holding these methods in this order (added last
    // first, each in front).
    void pre_edit_actions(std::initializer_list<Name> methods);
    void post_edit_actions(std::initializer_list<Name> methods);
    void post_read_actions(std::initializer_list<Name> methods);

    // A constant unit.
    void unit(Name text);
    // A table unit: SetConstantUnit(""), then select_unit.
    void unit(Operand selector, std::span<const UnitText> table);
    void unit(Operand selector, std::initializer_list<UnitText> table) {
        unit(selector, std::span<const UnitText>(table.begin(), table.size()));
    }
    // The selector's current value read once, then SetConstantUnit with the
    // text of the first code (in table order) that it equals; a value that the
    // table lacks sets nothing.
    void select_unit(Operand selector, std::span<const UnitText> table);
    void select_unit(Operand selector, std::initializer_list<UnitText> table) {
        select_unit(selector, std::span<const UnitText>(table.begin(), table.size()));
    }
    // The current value of a variable as a text, read through its item:
    // GetVariable, Item, AsVariable, Value, converted to a string.
    std::u16string value_text(Name variable) const;

    // Type templates.
    // Float: a new type object, then kind 0, scaling factor 1, formats "%G",
    // arithmetic option 0; the item's own values follow on the result.
    FloatType float_type();
    // Integer: a new type object, kind 2, size 1, scaling 1, formats "%G", option 0.
    void integer_type();
    // Unsigned: on the existing type, kind 3, size, scaling 1, formats "%G",
    // option 0; limits follow on the result.
    NumberType unsigned_type(SHORT size);
    // Enumerated: kind 4, size, the limit by EnumLimitRule, then the entries.
    void enum_type(SHORT size, const Enumeration& entries);
    // Index: kind 6, size 2, the indexed array looked up by name, and a new
    // list of the index of every element of that array, in element order.
    void index_type(Name array);
    // ASCII, packed ASCII, date: kind and size only.
    void ascii_type(SHORT size);
    void packed_ascii_type(SHORT size);
    void date_type();

    // The type object that IDDVariable.VarType gives now.
    com::Ptr<IDDVarType> type() const;
    void new_type();  // SetVarType(new DDVarType)
    void kind(LONG kind);
    void size(SHORT size);
    void enum_limit(LONG limit);
    void bit_enum_limit(LONG limit);

    // The text of the entry of that value in a table variable, looked up now.
    com::Bstr table_entry_text(Name table, LONG value) const;
    // An entry's text: as written, or, with a table named, that table's
    // entry of the value, looked up now.
    com::Bstr entry_text(Name text, Name copy_from, LONG value) const {
        return copy_from.empty() ? com::Bstr(text) : table_entry_text(copy_from, value);
    }

private:
    void actions(HRESULT (STDMETHODCALLTYPE IDDVariable::*set)(IDDReferenceList*), std::initializer_list<Name> methods);
    friend void add_enum_entry(Variable& v, const EnumEntry& e);

    Host host_;
    IDDVariable* obj_;
};

// Calls on the type object of a number variable, in the order written.
class NumberType {
public:
    explicit NumberType(Variable& v) : v_(v) {}
    NumberType& min(Limit limit);
    NumberType& max(Limit limit);
    NumberType& display_format(Name format);
    NumberType& edit_format(Name format);
    NumberType& scaling(Limit factor);

protected:
    Variable& v_;
};

class FloatType : public NumberType {
public:
    using NumberType::NumberType;
    // The item's own format, display then edit ("5.2f", written without "%").
    FloatType& format(Name format);
    FloatType& min(Limit limit) { return NumberType::min(limit), *this; }
    FloatType& max(Limit limit) { return NumberType::max(limit), *this; }
    FloatType& scaling(Limit factor) { return NumberType::scaling(factor), *this; }
};

}  // namespace frame
