// The call trace: every call that the component makes on a kit object, one
// line per call, in the text form that tests compare and ddhost prints.
//
// A line is `Receiver: Interface.Member(arg, ...) -> result`; a property read
// has no parentheses (`Obj: IDDVariable.VarType -> DDVarType#1`); creation is
// `new DDVarType -> DDVarType#1`. Receivers are the host's roles (Obj,
// Kernel, ComponentModel, CommandList, RelationList) or Class#n, numbered per
// class in order of first appearance in this trace. Texts print as quoted
// UTF-8 in the printable form of com/printable.h (\" \\ \n \r \t, control,
// format and separator characters escaped, nothing cut), a null string as
// null; truth values as true/false; variants as TYPE:value (I2:100, R8:0.01,
// BSTR:"x", EMPTY, NULL, UNKNOWN:Class#n); a reference argument also shows its
// content (DDReference#4("CURROUTPASSIGN1",0)); a null object is null. A call
// that fails ends in ` -> FAILED 0x80004005`.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "com/ptr.h"

namespace refkit {

class KitObject;

enum class Form { method, property };

// A truth-value argument (VARIANT_BOOL has the width of a 16-bit integer).
struct Flag {
    VARIANT_BOOL value;
};

class Trace {
public:
    // Calls are recorded (and counted for fault injection) only between start
    // and stop, and not while a Pause is alive.
    void start() { on_ = true; }
    void stop() { on_ = false; }
    bool recording() const { return on_ && paused_ == 0; }
    // With lines off, recorded calls are counted and take their faults (and
    // the error info of those) but leave no line: for long runs of faults
    // where only the count matters. On by default.
    void keep_lines(bool on) { lines_on_ = on; }
    bool keeps_lines() const { return lines_on_; }

    // Forgets the lines and the numbering; keeps the roles.
    void clear();

    const std::vector<std::string>& lines() const { return lines_; }
    std::string text() const;  // the lines, each ended by a newline

    // Names an object by a role ("Obj") instead of Class#n.
    void set_role(const KitObject& object, std::string role);
    void set_role(IUnknown* object, std::string role);
    void clear_role(std::string_view role);

    // Host-internal work done while it lives is not recorded.
    class Pause {
    public:
        explicit Pause(Trace& t) : t_(t) { ++t_.paused_; }
        ~Pause() { --t_.paused_; }
        Pause(const Pause&) = delete;
        Pause& operator=(const Pause&) = delete;

    private:
        Trace& t_;
    };

    // Fault injection: the n-th recorded call from now on (1 = the next one)
    // fails with hr and does nothing. With kit_error_info it also sets error
    // info of its own, as a failing kit call may: source "refkit",
    // description injected_description(call). One fault at a time.
    void fail_call(long n, HRESULT hr, bool kit_error_info = false);
    // Null answer: the n-th recorded call from now on, if it gives an object
    // (a result of an interface type, or a new object of a kit class),
    // succeeds and gives none, doing nothing else; any other call runs as
    // usual. Replaces a fault not yet given.
    void null_call(long n);
    void clear_fault() { fault_at_ = 0; }
    // Whether the fault or null answer set last has been given.
    bool fault_taken() const { return fault_taken_; }
    // Calls recorded since the last clear.
    long calls() const { return calls_; }
    // The positions (1 = the first call since the last clear) of the recorded
    // calls that gave an object.
    const std::vector<long>& object_calls() const { return object_calls_; }

    // What a recorded call does instead of its work: fail with hr, or (null)
    // succeed without an object.
    struct Injection {
        HRESULT hr = S_OK;
        bool null = false;
        bool error_info = false;
    };
    // Used by the kit objects while they record: counts the call and gives
    // what it is to do. gives_object: the call gives an object.
    Injection take(bool gives_object);
    // The error info of an injected failure of call ("IDDVariable.SetLabel",
    // "new DDVarType"), and its description.
    static void raise(std::string_view call);
    static std::u16string injected_description(std::string_view call);
    void add(std::string line) { lines_.push_back(std::move(line)); }
    std::string receiver(const KitObject& object);
    void record_new(const KitObject& object);

    void format(std::string& out, LONG v) { out += std::to_string(v); }
    void format(std::string& out, SHORT v) { out += std::to_string(v); }
    void format(std::string& out, BYTE v) { out += std::to_string(v); }
    void format(std::string& out, ULONG v) { out += std::to_string(v); }
    void format(std::string& out, DOUBLE v);
    void format(std::string& out, FLOAT v);
    void format(std::string& out, Flag v) { out += v.value ? "true" : "false"; }
    void format(std::string& out, const OLECHAR* s);
    void format(std::string& out, const VARIANT& v);
    void format(std::string& out, IUnknown* p);
    template <class I, std::enable_if_t<std::is_base_of_v<IUnknown, I> && !std::is_same_v<I, IUnknown>, int> = 0>
    void format(std::string& out, I* p) {
        format(out, static_cast<IUnknown*>(p));
    }
    template <class I, std::enable_if_t<std::is_base_of_v<IUnknown, I>, int> = 0>
    void format(std::string& out, I* const* p) {
        format(out, p ? static_cast<IUnknown*>(*p) : nullptr);
    }
    void format(std::string& out, BSTR const* s) { format(out, s ? *s : nullptr); }
    void format_failure(std::string& out, HRESULT hr);

    // The name of an object in this trace (its role, or Class#n).
    std::string name(const KitObject& object);

private:
    bool on_ = false;
    bool lines_on_ = true;
    int paused_ = 0;
    std::vector<std::string> lines_;
    std::unordered_map<std::uint64_t, std::string> names_;
    std::unordered_map<std::uint64_t, std::string> roles_;
    std::unordered_map<std::string, int> counters_;
    std::unordered_map<const void*, std::string> foreign_;
    long calls_ = 0;
    std::vector<long> object_calls_;
    long fault_at_ = 0;
    HRESULT fault_hr_ = S_OK;
    bool fault_null_ = false;
    bool fault_error_info_ = false;
    bool fault_taken_ = false;
};

// Quotes a text as the trace does: whole, in the printable form.
std::string quote(std::u16string_view text);

}  // namespace refkit
