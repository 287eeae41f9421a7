// Helpers shared by the tests of the methods: running a method body the way
// the host does, with the method's registry item as Obj, and the trace lines
// that the bodies write again and again.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "host/loader.h"
#include "refkit/texts.h"
#include "tests/description/fixture.h"

namespace methods_tests {

using testing_support::Lines;
using testing_support::slice;

inline Lines operator+(Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class Methods : public testing_support::Description {
protected:
    struct Ran {
        HRESULT hr = S_OK;
        Lines trace;
    };

    refkit::MethodContextScript& script() { return kit().method_context_script(); }
    const std::vector<com::Ptr<refkit::DDBuiltins>>& contexts() { return kit().method_contexts().created(); }
    // The value that the kit's store holds for a variable.
    const com::Variant& value(std::u16string_view name) { return kit().values().get(name); }
    // The value that the simulated device holds for a variable.
    const com::Variant& device_value(std::u16string_view name) { return kit().method_contexts().device().get(name); }

    // A value as the trace prints it (type and value).
    std::string text(const com::Variant& v) {
        std::string out;
        kit().trace().format(out, v.get());
        return out;
    }

    // The registry item of a method.
    IDDItem* item(std::u16string_view method) {
        refkit::DDItem* found = kit().registry().find(method, 4);
        if (!found) throw std::runtime_error("no such method");
        return found;
    }

    // The kit's method object of a method.
    refkit::DDMethod& method_object(std::u16string_view method) {
        auto* object = refkit::impl<refkit::DDMethod>(kit().registry().find(method, 4)->object());
        if (!object) throw std::runtime_error("no such method");
        return *object;
    }

    // Whether each run starts with a device seeded afresh from the host's
    // values; off, a run finds the device as the runs before left it.
    bool reseed_device = true;

    // ExecuteMethodBody for the method, with its registry item as Obj, the
    // device holding the host's values (and the script's device values);
    // with failAt > 0 the kit call of that number fails with failure.
    Ran run(std::u16string_view method, bool inAbort = false, long failAt = 0, HRESULT failure = E_FAIL) {
        Ran ran;
        if (reseed_device) kit().method_contexts().seed_device();
        refkit::Trace& t = kit().trace();
        IDDItem* obj = item(method);
        t.clear();
        t.clear_role("Obj");
        t.set_role(obj, "Obj");
        if (failAt > 0) t.fail_call(failAt, failure);
        t.start();
        com::Bstr name(method);
        BSTR n = name.get();
        VARIANT_BOOL abort = inAbort ? VARIANT_TRUE : VARIANT_FALSE;
        ran.hr = session().model().ExecuteMethodBody(&kit().kernel(), &kit().component_model(), &n, &obj, &abort);
        t.stop();
        ran.trace = t.lines();
        t.clear_role("Obj");
        return ran;
    }
    // The same, expecting success; the trace. A failed run is named with
    // the error info it left (for a refused assignment, the kit's words:
    // the method, the value, the variable and what it holds) and its last
    // call.
    Lines traced(std::u16string_view method, bool inAbort = false) {
        Ran ran = run(method, inAbort);
        EXPECT_EQ(ran.hr, S_OK) << com::utf8(method) << ": " << host::describe_failure(ran.hr) << "; the last call: "
                                << (ran.trace.empty() ? std::string("none") : ran.trace.back());
        return ran.trace;
    }
};

// The receiver of context n.
inline std::string ctx(int n = 1) {
    return "DDBuiltins#" + std::to_string(n);
}

// The opening of a body without locals: its context for the method.
inline Lines opening(const std::string& method, int context = 1) {
    return {"ComponentModel: IComponentModel.CreateMethodContext(Obj, \"" + method + "\") -> " + ctx(context)};
}

// A call on context n.
inline std::string on(int context, const std::string& call) {
    return ctx(context) + ": IDDBuiltins." + call;
}

// New character arrays, each sized: {array number, size}.
inline Lines arrays(std::initializer_list<std::pair<int, int>> made) {
    Lines l;
    for (auto [n, size] : made) {
        const std::string a = "DDLocalCharArray#" + std::to_string(n);
        l.push_back("new DDLocalCharArray -> " + a);
        l.push_back(a + ": IDDLocalCharArray.SetSize(" + std::to_string(size) + ")");
    }
    return l;
}

// What a prompt shows: the English section of its text, as the kit's
// DictionaryString picks it by default.
inline std::string shown(std::u16string_view text) {
    return refkit::quote(refkit::language_section(text, u"en", refkit::Fallback::english).substr(0, 60));
}

// The prompt step up to the prompt itself: DictionaryString (answering the
// English section), that text into disp_string1 (array n), the locals
// (collection Object#m), the text read back.
inline Lines prompt_text(int context, int array, int collection, std::u16string_view text) {
    const std::string section = refkit::quote(refkit::language_section(text, u"en", refkit::Fallback::english));
    const std::string a = "DDLocalCharArray#" + std::to_string(array);
    return {on(context, "DictionaryString(" + refkit::quote(text) + ") -> " + section),
            a + ": IDDLocalCharArray.SetText(" + section + ")",
            on(context, "SetLocalVariables(Object#" + std::to_string(collection) + ")"),
            a + ": IDDLocalCharArray.Text -> " + shown(text)};
}

// The prompt step with Acknowledge (before its abort check).
inline Lines acknowledge(int context, int array, int collection, std::u16string_view text) {
    return prompt_text(context, array, collection, text) +
           Lines{on(context, "Acknowledge(" + shown(text) + ", I2:0) -> 0")};
}

// The prompt step with GetDeviceVariableValue for variable.
inline Lines enter(int context, int array, int collection, std::u16string_view text, const std::string& variable) {
    return prompt_text(context, array, collection, text) +
           Lines{on(context, "GetDeviceVariableValue(" + shown(text) + ", I2:0, \"" + variable + "\") -> 0")};
}

// The abort check, answered.
inline std::string check(bool aborted, int context = 1) {
    return on(context, std::string("IsAborted() -> ") + (aborted ? "true" : "false"));
}

}  // namespace methods_tests
