// One run of a method body: its local variables, its method execution
// context, and the steps that every body is written with (values,
// assignments, handling settings, sends, prompts, the abort check and the
// abort protocol). A body makes one Run<its locals> at its start; the Run's
// constructor is the body's opening, and the Run lives until the body
// returns. The locals are part of the Run's type: a step that works on a
// local (a prompt, a send with the status array) does not compile in a body
// that lacks it, and the compiler names the step and the local. The
// variables and methods a step names are checked names (methods/names.h): a
// name that is not registered does not compile, and the compiler names it.
#pragma once

#include "frame/host.h"
#include "methods/names.h"

namespace methods {

using frame::Name;

// The method-local variables a body has, each named (a body has none it
// does not name). They are handed to the context as references to the Run's
// own variables, keyed by these names.
struct Locals {
    bool status = false;        // character array, size 3
    bool disp_string1 = false;  // character array, size 60
    bool disp_string2 = false;  // character array, size 60
    bool slen1 = false;         // 32-bit integer, 60
    bool slen2 = false;         // 32-bit integer, 60
};
inline constexpr Locals no_locals{};
inline constexpr Locals trim_locals{
    .status = true, .disp_string1 = true, .disp_string2 = true, .slen1 = true, .slen2 = true};
inline constexpr Locals note_locals{.disp_string1 = true, .slen1 = true};
inline constexpr Locals status_local{.status = true};

// The opening and the steps that use no local of the body. Helpers shared
// by bodies with different locals take a Steps& run; a body makes its
// Run<locals>, never a Steps.
class Steps {
public:
    Steps(const Steps&) = delete;
    Steps& operator=(const Steps&) = delete;

    // The four handling settings in the order of each kind of body.
    void trim_handling();   // status A, error A, status B, error B
    void reset_handling();  // error A, error B, status A, status B
    void check_handling();  // error A, status A, error B, status B

    // Values of device variables, named by their item names, read anew.
    SHORT integer_value(Var variable);
    SHORT integer_var_value(Var variable);
    LONG long_value(Var variable);
    double float_value(Var variable);

    // Assignments; their results are ignored.
    void assign_integer(Var variable, SHORT value);
    void assign_long(Var variable, LONG value);
    void assign_boolean(Var variable, bool value);  // 1 or 0
    void assign_float(Var variable, FLOAT value);
    void assign_variable(Var target, Var source);
    void save_values();
    void set_action_float_value(double value);
    // AddAbortMethod of a registered method (method<u"NAME">), checked as
    // this step is instantiated.
    template <frame::Literal name, Shown where>
    void add_abort_method(MethodName<name, where> method) {
        static_assert(frame::tables_pass<detail::method_fault<decltype(method)>>);
        add_abort_method_named(method.name);
    }

    // The steps that end in the abort check. Each answers whether the body
    // goes on; false means the run was aborted, its abort methods have run
    // (unless it runs as an abort method itself) and the body must return.
    [[nodiscard]] bool send_command(SHORT command);
    // The parameter send step: AssignInteger of the number to the index
    // variable, then SendCommand.
    [[nodiscard]] bool send_parameter(Var index, SHORT number, SHORT command);
    [[nodiscard]] bool display_response_status(SHORT command, BYTE status);

protected:
    // The opening: the character arrays (each a new DDLocalCharArray, then
    // SetSize; status, disp_string1, disp_string2 in this order), the context
    // from CreateMethodContext(obj, name) with its IDDBuiltinsAux view (a
    // context without one fails the run), then slen1 and slen2 set to 60.
    Steps(IKernel* kernel, IComponentModel* model, BSTR name, IDDItem* obj, bool inAbort, Locals locals);
    ~Steps() = default;

    // The steps on locals, which Run<locals> offers where its locals have
    // what they use.
    [[nodiscard]] bool send_with_status(SHORT command);
    BYTE status_byte();
    [[nodiscard]] bool acknowledge(Name text);
    [[nodiscard]] bool enter_value(Name text, Var variable);

private:
    struct CharArray {
        com::Ptr<IDDLocalCharArray> array;
        IUnknown* unknown = nullptr;  // the same object, as a reference to it is handed over
    };

    void make_array(CharArray& local, LONG size);
    void add_abort_method_named(Name method);
    // Prompt steps 1 to 4: the text through DictionaryString into
    // disp_string1, the locals to the context, and the prompt read back.
    com::Bstr prompt(Name text);
    [[nodiscard]] bool abort_check();
    void abort_protocol();

    IKernel* kernel_;
    IComponentModel* model_;
    IDDItem* obj_;
    bool in_abort_;
    Locals has_;
    CharArray status_, disp_string1_, disp_string2_;
    LONG slen1_ = 0, slen2_ = 0;
    com::Ptr<IDDBuiltins> context_;
    com::Ptr<IDDBuiltinsAux> aux_;  // held for the run, never called
};

// A run of a body whose locals are L (no_locals, status_local, note_locals,
// trim_locals): the opening makes exactly L's locals, and a step on a local
// that L lacks stops the compile, naming the step and the local.
template <Locals L>
class Run : public Steps {
public:
    // The opening (Steps), with L's locals.
    Run(IKernel* kernel, IComponentModel* model, BSTR name, IDDItem* obj, bool inAbort)
        : Steps(kernel, model, name, obj, inAbort, L) {}

    // Send with the status array, which receives the reply's status bytes.
    [[nodiscard]] bool send_with_status(SHORT command) {
        static_assert(L.status, "send_with_status needs the local status; the body's Run<Locals> lacks it");
        return Steps::send_with_status(command);
    }
    // Byte 0 of the status array.
    BYTE status_byte() {
        static_assert(L.status, "status_byte needs the local status; the body's Run<Locals> lacks it");
        return Steps::status_byte();
    }

    // The prompt step with Acknowledge, or with GetDeviceVariableValue for
    // a new value of variable. The prompt's text goes through disp_string1,
    // which is handed to the context together with slen1.
    [[nodiscard]] bool acknowledge(Name text) {
        static_assert(L.disp_string1, "acknowledge needs the local disp_string1; the body's Run<Locals> lacks it");
        static_assert(L.slen1, "acknowledge needs the local slen1; the body's Run<Locals> lacks it");
        return Steps::acknowledge(text);
    }
    [[nodiscard]] bool enter_value(Name text, Var variable) {
        static_assert(L.disp_string1, "enter_value needs the local disp_string1; the body's Run<Locals> lacks it");
        static_assert(L.slen1, "enter_value needs the local slen1; the body's Run<Locals> lacks it");
        return Steps::enter_value(text, variable);
    }
};

}  // namespace methods
