// A host session for tests of the description: the component loaded through
// its exports, every item registered with the reference kit, and helpers to
// set values, compute items and read their traces.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "com/text.h"
#include "frame/catalogue.h"
#include "host/session.h"
#include "refkit/kit.h"

namespace testing_support {

using Lines = std::vector<std::string>;

class Description : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    refkit::Kit& kit() { return session_->kit(); }
    host::Session& session() { return *session_; }

    // The current value of a variable.
    void set(std::u16string_view name, com::Variant value) { kit().values().set(name, std::move(value)); }
    void set(std::u16string_view name, int value) { set(name, com::Variant::i2(static_cast<SHORT>(value))); }

    // Computes one item (its Compute member of that kind) on the host's object
    // and expects success.
    host::Session::Result compute(host::Kind kind, std::u16string_view name);
    // The trace of that computation.
    Lines trace(host::Kind kind, std::u16string_view name) { return compute(kind, name).trace; }
    // The host's object of an item after computing it.
    template <class T>
    T& computed(host::Kind kind, std::u16string_view name) {
        auto result = compute(kind, name);
        T* object = refkit::impl<T>(result.object.get());
        if (!object) throw std::runtime_error("no object of that class");
        return *object;
    }
    // The texts in the component model's error log.
    std::vector<std::u16string> errors() { return kit().error_log().texts(); }

    // The registered items, kind and name, in registration order.
    std::vector<std::pair<LONG, std::u16string>> registered_items();

    // Every Compute member for every registered item (and the validity members
    // for variables and methods); returns the number of failures.
    int sweep();

private:
    std::unique_ptr<host::Session> session_;
};

// The Compute members that serve items of itemKind (DDItemKind), in the order
// of the host's table of them: ComputeVarAttrs, ComputeVarValidity and
// ComputeVarType for a variable.
std::vector<host::Kind> members_of(LONG itemKind);

// The catalogued variables that a subsystem owns, in registration order.
std::vector<std::u16string_view> variables_of(frame::catalogue::Subsystem subsystem);

// Lines [from, from + n) of a trace, for comparing a part.
Lines slice(const Lines& lines, std::size_t from, std::size_t n);

}  // namespace testing_support
