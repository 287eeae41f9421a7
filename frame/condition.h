// Conditions: comparisons of variables' current values with 16-bit constants,
// joined with and/or, and the nested if forms of validity rules.
//
// A condition is a value, written once (as a constant) and evaluated on every
// call: each operand is read anew through the kernel, in written order; and/or
// always evaluate both sides (a variable named twice is read twice). A
// comparison that cannot be made (a value that is no number) fails the call,
// naming the variable and what its value is.
#pragma once

#include <concepts>
#include <functional>

#include "com/compare.h"
#include "frame/boundary.h"
#include "frame/host.h"

namespace frame {

template <class C>
concept Condition = requires(const C& c, const Host& h) {
    { c.eval(h) } -> std::same_as<bool>;
};

// An operand: the current value of the variable of that name.
struct Operand {
    Name name;
};
constexpr Operand var(Name name) { return {name}; }

// The current value of a variable, read once through the kernel and then
// compared with numbers as often as needed, as every condition compares: a
// value that cannot be compared fails naming the variable and what its value
// is. Builders that pick by a value (a unit by its selector, a quantity by its
// code) read it so.
class Reading {
public:
    Reading(const Host& host, Operand operand) : name_(operand.name), value_(host.value(operand.name)) {}

    com::Order order(SHORT constant) const {
        com::Order order;
        const HRESULT hr = com::compare(value_.get(), com::Variant::i2(constant).get(), &order);
        if (hr == DISP_E_TYPEMISMATCH) throw uncomparable(name_, value_.get());
        com::check(hr);
        return order;
    }
    bool equals(SHORT constant) const { return order(constant) == com::Order::equal; }

private:
    Name name_;
    com::Variant value_;
};

enum class Compare { eq, ne, gt, ge, lt, le };

struct Comparison {
    Operand operand;
    Compare op;
    SHORT constant;

    bool eval(const Host& host) const {
        const com::Order order = Reading(host, operand).order(constant);
        switch (op) {
        case Compare::eq: return order == com::Order::equal;
        case Compare::ne: return order != com::Order::equal;
        case Compare::gt: return order == com::Order::greater;
        case Compare::ge: return order == com::Order::greater || order == com::Order::equal;
        case Compare::lt: return order == com::Order::less;
        case Compare::le: return order == com::Order::less || order == com::Order::equal;
        }
        return false;
    }
};

constexpr Comparison operator==(Operand o, int k) { return {o, Compare::eq, static_cast<SHORT>(k)}; }
constexpr Comparison operator!=(Operand o, int k) { return {o, Compare::ne, static_cast<SHORT>(k)}; }
constexpr Comparison operator>(Operand o, int k) { return {o, Compare::gt, static_cast<SHORT>(k)}; }
constexpr Comparison operator>=(Operand o, int k) { return {o, Compare::ge, static_cast<SHORT>(k)}; }
constexpr Comparison operator<(Operand o, int k) { return {o, Compare::lt, static_cast<SHORT>(k)}; }
constexpr Comparison operator<=(Operand o, int k) { return {o, Compare::le, static_cast<SHORT>(k)}; }

template <Condition L, Condition R>
struct And {
    L lhs;
    R rhs;
    bool eval(const Host& host) const {
        const bool a = lhs.eval(host);
        const bool b = rhs.eval(host);
        return a && b;
    }
};

template <Condition L, Condition R>
struct Or {
    L lhs;
    R rhs;
    bool eval(const Host& host) const {
        const bool a = lhs.eval(host);
        const bool b = rhs.eval(host);
        return a || b;
    }
};

template <Condition L, Condition R>
constexpr And<L, R> operator&&(L lhs, R rhs) {
    return {lhs, rhs};
}
template <Condition L, Condition R>
constexpr Or<L, R> operator||(L lhs, R rhs) {
    return {lhs, rhs};
}

// A fixed truth value (the leaves of the if forms).
struct Always {
    bool value;
    bool eval(const Host&) const { return value; }
};

// If test Then a Else b: only the taken branch is evaluated.
template <Condition C, Condition T, Condition E>
struct When {
    C test;
    T then;
    E otherwise;
    bool eval(const Host& host) const { return test.eval(host) ? then.eval(host) : otherwise.eval(host); }
};

// If test Then a condition Else a fixed value.
template <Condition C, Condition T>
constexpr When<C, T, Always> when(C test, T then, bool otherwise) {
    return {test, then, Always{otherwise}};
}

// A condition of any form, as a value (for lists that hold several forms).
class AnyCondition {
public:
    template <Condition C>
        requires(!std::same_as<C, AnyCondition>)
    AnyCondition(C c) : eval_([c](const Host& h) { return c.eval(h); }) {}
    bool eval(const Host& host) const { return eval_(host); }

private:
    std::function<bool(const Host&)> eval_;
};

}  // namespace frame
