// The reference kit's method execution context on its own: what it accepts,
// what it answers, what it keeps and what it records.
#include <functional>
#include <limits>

#include "com/printable.h"
#include "tests/description/methods_support.h"

namespace {

using namespace methods_tests;

class Context : public Methods {
protected:
    com::Ptr<IDDBuiltins> make(std::u16string_view method = u"TrimmCurrOutp1") {
        com::Ptr<IDDBuiltins> c;
        com::Bstr name(method);
        EXPECT_EQ(kit().component_model().CreateMethodContext(item(method), name.get(), c.put()), S_OK);
        return c;
    }
    template <class T>
    HRESULT read(HRESULT (STDMETHODCALLTYPE IDDBuiltins::*getter)(BSTR, T*), std::u16string_view name, T& out) {
        auto c = make();
        return (c.get()->*getter)(com::Bstr(name).get(), &out);
    }
};

TEST_F(Context, GettersConvertTheStoredValue) {
    struct Case {
        com::Variant stored;
        HRESULT integer;
        SHORT integer_value;
        HRESULT long_hr;
        LONG long_value;
        double real;
    };
    const Case cases[] = {
        {com::Variant(), S_OK, 0, S_OK, 0, 0},
        {com::Variant::i2(-7), S_OK, -7, S_OK, -7, -7},
        {com::Variant::i4(40000), DISP_E_OVERFLOW, 0, S_OK, 40000, 40000},
        {com::Variant::ui1(200), S_OK, 200, S_OK, 200, 200},
        {com::Variant::r8(2.5), S_OK, 2, S_OK, 2, 2.5},
        {com::Variant::r8(3.5), S_OK, 4, S_OK, 4, 3.5},
        {com::Variant::r4(-1.75f), S_OK, -2, S_OK, -2, -1.75},
        {com::Variant::r8(1e10), DISP_E_OVERFLOW, 0, DISP_E_OVERFLOW, 0, 1e10},
        {com::Variant::boolean(true), S_OK, -1, S_OK, -1, -1},
        {com::Variant::text(u"12"), DISP_E_TYPEMISMATCH, 0, DISP_E_TYPEMISMATCH, 0, 0},
        {com::Variant::null(), DISP_E_TYPEMISMATCH, 0, DISP_E_TYPEMISMATCH, 0, 0},
    };
    for (const Case& c : cases) {
        set(u"CURROUTPADJVAL1", c.stored);
        SHORT s = 99;
        EXPECT_EQ(read(&IDDBuiltins::IntegerValue, u"CURROUTPADJVAL1", s), c.integer);
        if (SUCCEEDED(c.integer)) {
            EXPECT_EQ(s, c.integer_value);
        }
        EXPECT_EQ(read(&IDDBuiltins::IntegerVarValue, u"CURROUTPADJVAL1", s), c.integer);
        LONG l = 99;
        EXPECT_EQ(read(&IDDBuiltins::LongValue, u"CURROUTPADJVAL1", l), c.long_hr);
        if (SUCCEEDED(c.long_hr)) {
            EXPECT_EQ(l, c.long_value);
        }
        DOUBLE d = 99;
        const HRESULT real = read(&IDDBuiltins::FloatValue, u"CURROUTPADJVAL1", d);
        EXPECT_EQ(real, c.integer == DISP_E_TYPEMISMATCH ? DISP_E_TYPEMISMATCH : S_OK);
        if (SUCCEEDED(real)) {
            EXPECT_EQ(d, c.real);
        }
    }
    // Only registered variables are known.
    SHORT s = 0;
    EXPECT_EQ(read(&IDDBuiltins::IntegerValue, u"NO_SUCH_VARIABLE", s), DISP_E_UNKNOWNNAME);
    EXPECT_EQ(read(&IDDBuiltins::IntegerValue, u"TrimmCurrOutp1", s), DISP_E_UNKNOWNNAME);
    EXPECT_EQ(make()->IntegerValue(nullptr, &s), E_INVALIDARG);
}

// Each assignment stores the subtype it gives, where the variable's type
// holds the value (HMIACCESSCODE, a float from 0 to 9999, keeps the I4 of
// AssignLong); AssignVariable copies the source's value. One that the type
// cannot hold is refused and leaves the variable as it was.
TEST_F(Context, AssignmentsStoreTheirSubtypes) {
    auto c = make();
    VARIANT_BOOL ok = VARIANT_FALSE;
    EXPECT_EQ(c->AssignInteger(com::Bstr(u"varIdx11").get(), 2927, &ok), S_OK);
    EXPECT_EQ(ok, VARIANT_TRUE);
    EXPECT_EQ(value(u"varIdx11").type(), VT_I2);
    EXPECT_EQ(c->AssignLong(com::Bstr(u"HMIACCESSCODE").get(), 4711, &ok), S_OK);
    EXPECT_EQ(value(u"HMIACCESSCODE").type(), VT_I4);
    EXPECT_EQ(c->AssignLong(com::Bstr(u"HMIACCESSCODE").get(), 70000, &ok), DISP_E_OVERFLOW);
    EXPECT_EQ(value(u"HMIACCESSCODE").get().lVal, 4711);
    EXPECT_EQ(c->AssignFloat(com::Bstr(u"CURROUTPADJVAL1").get(), 4.0f, &ok), S_OK);
    EXPECT_EQ(value(u"CURROUTPADJVAL1").type(), VT_R4);
    EXPECT_EQ(c->AssignBoolean(com::Bstr(u"is_Curr2Symmetry").get(), 1, &ok), S_OK);
    EXPECT_EQ(value(u"is_Curr2Symmetry").type(), VT_I2);
    EXPECT_EQ(value(u"is_Curr2Symmetry").get().iVal, 1);
    EXPECT_EQ(c->AssignBoolean(com::Bstr(u"is_Curr2Symmetry").get(), -1, &ok), E_INVALIDARG);
    EXPECT_EQ(c->AssignBoolean(com::Bstr(u"is_Curr2Symmetry").get(), 2, &ok), E_INVALIDARG);
    EXPECT_EQ(value(u"is_Curr2Symmetry").get().iVal, 1);
    EXPECT_EQ(c->AssignVariable(com::Bstr(u"HMIACCESSCODE_LOCAL").get(), com::Bstr(u"HMIACCESSCODE").get(), &ok),
              S_OK);
    EXPECT_EQ(value(u"HMIACCESSCODE_LOCAL").type(), VT_I4);
    EXPECT_EQ(value(u"HMIACCESSCODE_LOCAL").get().lVal, 4711);
    EXPECT_EQ(c->AssignVariable(com::Bstr(u"header_status").get(), com::Bstr(u"HMIACCESSCODE").get(), &ok),
              DISP_E_OVERFLOW);
    EXPECT_FALSE(kit().values().has(u"header_status"));
    EXPECT_EQ(c->AssignVariable(com::Bstr(u"header_status").get(), com::Bstr(u"nothing").get(), &ok),
              DISP_E_UNKNOWNNAME);
    EXPECT_EQ(c->AssignInteger(com::Bstr(u"nothing").get(), 1, &ok), DISP_E_UNKNOWNNAME);
    EXPECT_FALSE(kit().values().has(u"nothing"));
}

// The error info that the last failed call set: its source and description.
std::pair<std::u16string, std::u16string> error_info() {
    com::Ptr<IErrorInfo> info;
    if (GetErrorInfo(0, info.put()) != S_OK || !info) return {};
    com::Bstr source, description;
    info->GetSource(source.put());
    info->GetDescription(description.put());
    return {std::u16string(source.str()), std::u16string(description.str())};
}

// A value that a method assigns is taken only as its variable's type holds
// it, by the entry check's rules; one that the type cannot hold fails the
// call (and so the method's body, through the component's check of it) with
// error info naming the method, the call, the value, the variable, what the
// variable holds and why, and reaches no variable. A float that holds a
// whole number is that number to a type of whole numbers.
TEST_F(Context, AnAssignmentThatItsVariableCannotHoldFailsNamingIt) {
    namespace k = kit::VarKind;
    kit().values().set(u"CURROUTPADJVAL2", com::Variant::r4(4.5f));
    kit().values().set(u"message", com::Variant::text(u"Abc"));
    using Assign = std::function<HRESULT(IDDBuiltins&, VARIANT_BOOL*)>;
    const auto assign_float = [](const char16_t* v, FLOAT x) -> Assign {
        return [=](IDDBuiltins& c, VARIANT_BOOL* ok) { return c.AssignFloat(com::Bstr(v).get(), x, ok); };
    };
    const auto assign_integer = [](const char16_t* v, SHORT x) -> Assign {
        return [=](IDDBuiltins& c, VARIANT_BOOL* ok) { return c.AssignInteger(com::Bstr(v).get(), x, ok); };
    };
    const auto assign_long = [](const char16_t* v, LONG x) -> Assign {
        return [=](IDDBuiltins& c, VARIANT_BOOL* ok) { return c.AssignLong(com::Bstr(v).get(), x, ok); };
    };
    const auto assign_variable = [](const char16_t* v, const char16_t* from) -> Assign {
        return [=](IDDBuiltins& c, VARIANT_BOOL* ok) {
            return c.AssignVariable(com::Bstr(v).get(), com::Bstr(from).get(), ok);
        };
    };
    const struct {
        Assign assign;
        const char16_t* variable;
        HRESULT hr;
        // Taken: the value stored, as the trace writes it. Refused: the
        // error's description after "method TrimmCurrOutp1: ".
        std::string says;
    } cases[] = {
        // SUPERVISIONRECEIPTFAILURE: an enumeration of OFF (0) and ON (1).
        {assign_float(u"SUPERVISIONRECEIPTFAILURE", 1.5f), u"SUPERVISIONRECEIPTFAILURE", DISP_E_TYPEMISMATCH,
         "AssignFloat of 1.5 to SUPERVISIONRECEIPTFAILURE, which holds an enumeration of the values 0, 1, is "
         "refused: not a whole number for an enumeration"},
        {assign_integer(u"SUPERVISIONRECEIPTFAILURE", 2), u"SUPERVISIONRECEIPTFAILURE", DISP_E_OVERFLOW,
         "AssignInteger of 2 to SUPERVISIONRECEIPTFAILURE, which holds an enumeration of the values 0, 1, is "
         "refused: not one of the values of an enumeration (0, 1)"},
        {assign_variable(u"SUPERVISIONRECEIPTFAILURE", u"CURROUTPADJVAL2"), u"SUPERVISIONRECEIPTFAILURE",
         DISP_E_TYPEMISMATCH,
         "AssignVariable of 4.5 to SUPERVISIONRECEIPTFAILURE, which holds an enumeration of the values 0, 1, is "
         "refused: not a whole number for an enumeration"},
        {assign_float(u"SUPERVISIONRECEIPTFAILURE", 1.0f), u"SUPERVISIONRECEIPTFAILURE", S_OK, "R4:1"},
        // HMIACCESSCODE: a float of 4 bytes from 0 to 9999.
        {assign_long(u"HMIACCESSCODE", 10000), u"HMIACCESSCODE", DISP_E_OVERFLOW,
         "AssignLong of 10000 to HMIACCESSCODE, which holds a float of 4 bytes from 0 to 9999, is refused: above "
         "its maximum 9999"},
        {assign_integer(u"HMIACCESSCODE", -1), u"HMIACCESSCODE", DISP_E_OVERFLOW,
         "AssignInteger of -1 to HMIACCESSCODE, which holds a float of 4 bytes from 0 to 9999, is refused: below "
         "its minimum 0"},
        {assign_long(u"HMIACCESSCODE", 9999), u"HMIACCESSCODE", S_OK, "I4:9999"},
        // CURROUTPADJVAL1: a float of 4 bytes from -1e21 to 1e21.
        {assign_float(u"CURROUTPADJVAL1", 2e21f), u"CURROUTPADJVAL1", DISP_E_OVERFLOW,
         "AssignFloat of 2e+21 to CURROUTPADJVAL1, which holds a float of 4 bytes from -1e+21 to 1e+21, is "
         "refused: above its maximum 1e+21"},
        {assign_float(u"CURROUTPADJVAL1", std::numeric_limits<float>::infinity()), u"CURROUTPADJVAL1",
         DISP_E_TYPEMISMATCH,
         "AssignFloat of inf to CURROUTPADJVAL1, which holds a float of 4 bytes from -1e+21 to 1e+21, is refused: "
         "not a finite number for a float of 4 bytes"},
        // __QIR__LASTCOMMUNICATIONSTATUS: an integer of 1 byte.
        {assign_integer(u"__QIR__LASTCOMMUNICATIONSTATUS", 128), u"__QIR__LASTCOMMUNICATIONSTATUS", DISP_E_OVERFLOW,
         "AssignInteger of 128 to __QIR__LASTCOMMUNICATIONSTATUS, which holds an integer of 1 byte, is refused: "
         "above the largest value of an integer of 1 byte (127)"},
        {assign_float(u"__QIR__LASTCOMMUNICATIONSTATUS", 1e10f), u"__QIR__LASTCOMMUNICATIONSTATUS", DISP_E_OVERFLOW,
         "AssignFloat of 1e+10 to __QIR__LASTCOMMUNICATIONSTATUS, which holds an integer of 1 byte, is refused: "
         "above the largest value of an integer of 1 byte (127)"},
        {assign_float(u"__QIR__LASTCOMMUNICATIONSTATUS", -128.0f), u"__QIR__LASTCOMMUNICATIONSTATUS", S_OK,
         "R4:-128"},
        // tag: a packed ASCII text of 8 characters; message holds "Abc".
        {assign_variable(u"tag", u"message"), u"tag", DISP_E_OVERFLOW,
         "AssignVariable of \"Abc\" to tag, which holds a packed ASCII text of 8 characters, is refused: character "
         "2, U+0062, is not one that a packed ASCII text encodes (U+0020 to U+005F)"},
    };
    for (const auto& c : cases) {
        kit().values().set(c.variable, com::Variant::text(u"before"));
        auto context = make();
        VARIANT_BOOL ok = VARIANT_FALSE;
        SetErrorInfo(0, nullptr);
        const HRESULT hr = c.assign(*context, &ok);
        EXPECT_EQ(hr, c.hr) << c.says;
        if (SUCCEEDED(hr)) {
            EXPECT_EQ(text(value(c.variable)), c.says);
            EXPECT_EQ(ok, VARIANT_TRUE) << c.says;
            continue;
        }
        EXPECT_EQ(ok, VARIANT_FALSE) << c.says;
        EXPECT_EQ(text(value(c.variable)), "BSTR:\"before\"") << c.says;
        EXPECT_EQ(error_info(), std::make_pair(std::u16string(u"refkit"),
                                               u"method TrimmCurrOutp1: " + com::utf16(c.says)));
        // The dialogue shows the refusal with the reason.
        const std::string& said = kit().method_contexts().dialogue().back();
        EXPECT_EQ(said.rfind("  " + com::utf8(c.variable) + " := ", 0), 0u) << said;
        EXPECT_EQ(said.substr(said.find(" refused: ")), c.says.substr(c.says.find(" refused: "))) << said;
    }
    // A value that the dialogue hides is hidden in the error too.
    kit().method_contexts().hide_values_of({u"HMIACCESSCODE"});
    auto context = make();
    VARIANT_BOOL ok = VARIANT_FALSE;
    EXPECT_EQ(context->AssignLong(com::Bstr(u"HMIACCESSCODE").get(), 12345, &ok), DISP_E_OVERFLOW);
    EXPECT_EQ(error_info().second, u"method TrimmCurrOutp1: AssignLong of **** to HMIACCESSCODE, which holds a float "
                                   u"of 4 bytes from 0 to 9999, is refused: above its maximum 9999");
    EXPECT_EQ(kit().method_contexts().dialogue().back(), "  HMIACCESSCODE := **** refused: above its maximum 9999");
    kit().method_contexts().hide_values_of({});
    // Where the variable's type cannot be computed (CURROUTPASSIGN1 null),
    // there is nothing to check against: the value is taken as it is, and
    // the error info is as it was.
    kit().values().set(u"CURROUTPASSIGN1", com::Variant::null());
    SetErrorInfo(0, nullptr);
    EXPECT_EQ(make()->AssignFloat(com::Bstr(u"CURROUTPADJVAL1").get(), 2e21f, &ok), S_OK);
    EXPECT_EQ(text(value(u"CURROUTPADJVAL1")), "R4:2e+21");
    EXPECT_EQ(error_info(), std::make_pair(std::u16string(), std::u16string()));
}

// A method run whose assignment its variable cannot hold fails: the
// component's check of the call ends the body, and the run's failure keeps
// the context's error info. set_locking_state_offline copies the entered
// code into HMIACCESSCODE (0 to 9999).
TEST_F(Context, AMethodRunFailsAtAnAssignmentItsVariableCannotHold) {
    kit().values().set(u"HMIACCESSCODE_LOCAL", com::Variant::i4(12345));
    const Ran ran = run(u"set_locking_state_offline");
    EXPECT_EQ(ran.hr, DISP_E_OVERFLOW);
    EXPECT_EQ(ran.trace.back(), "DDBuiltins#1: IDDBuiltins.AssignLong(\"HMIACCESSCODE\", 12345) -> FAILED 0x8002000A");
    EXPECT_EQ(error_info().second, u"method set_locking_state_offline: AssignLong of 12345 to HMIACCESSCODE, which "
                                   u"holds a float of 4 bytes from 0 to 9999, is refused: above its maximum 9999");
    EXPECT_FALSE(kit().values().has(u"HMIACCESSCODE"));
}

// An operator's entry that its variable's type refuses is recorded in the
// dialogue in its printable form, cut as every echo of input is.
TEST_F(Context, ARefusedEntryIsRecordedPrintableAndCut) {
    LONG result = 0;
    const com::Variant zero = com::Variant::i2(0);
    const auto enter = [&](refkit::Answer answer) {
        script().answers = {std::move(answer)};
        return make()->GetDeviceVariableValue(com::Bstr(u"x").get(), zero.get(), com::Bstr(u"CURROUTPADJVAL2").get(),
                                              &result);
    };
    const std::string digits = "1" + std::string(400, '0');
    EXPECT_EQ(enter(refkit::Answer::number(digits)), DISP_E_OVERFLOW);
    const std::string cut = kit().method_contexts().dialogue().back();
    EXPECT_EQ(cut.rfind("    answer: 1000", 0), 0u) << cut;
    EXPECT_LT(cut.size(), com::max_shown + 120) << cut;
    EXPECT_NE(cut.find("\u2026 (401 bytes) refused: above the largest value of a float of 4 bytes (3.4028235e+38)"),
              std::string::npos)
        << cut;
    EXPECT_EQ(enter(refkit::Answer::number("4\n\u202E2")), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(kit().method_contexts().dialogue().back(),
              "    answer: 4\\n\\u202E2 refused: not a number for a float of 4 bytes");
    EXPECT_EQ(enter(refkit::Answer::entry(com::Variant::text(u"a\tb"))), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(kit().method_contexts().dialogue().back(),
              "    answer: \"a\\tb\" refused: not a number for a float of 4 bytes");
    EXPECT_FALSE(kit().values().has(u"CURROUTPADJVAL2"));
}

TEST_F(Context, SendsPromptsAndAbortsAnswerFromTheScript) {
    script().reply.result = 3;
    script().reply.response_code = 1;
    script().reply.device_status = 2;
    script().entered = com::Variant::r8(12.5);
    script().aborted_from = 2;
    script().abort_methods = {u"return_to_normal"};
    auto c = make();
    LONG result = 0;
    EXPECT_EQ(c->SendCommand(38, &result), S_OK);
    EXPECT_EQ(result, 3);
    // Send writes the response code and the device status.
    auto status = refkit::make<refkit::DDLocalCharArray>(kit());
    ASSERT_EQ(status->SetSize(3), S_OK);
    EXPECT_EQ(c->Send(38, status.get(), &result), S_OK);
    EXPECT_EQ(refkit::impl<refkit::DDLocalCharArray>(status)->bytes(), (std::vector<BYTE>{1, 2, 0}));
    EXPECT_EQ(c->Send(38, nullptr, &result), E_POINTER);
    // The operator's entry goes to the variable named, as its type (a float
    // of 4 bytes) holds it.
    const com::Variant zero = com::Variant::i2(0);
    EXPECT_EQ(
        c->GetDeviceVariableValue(com::Bstr(u"x").get(), zero.get(), com::Bstr(u"CURROUTPADJVAL2").get(), &result),
        S_OK);
    EXPECT_EQ(value(u"CURROUTPADJVAL2").type(), VT_R4);
    EXPECT_EQ(value(u"CURROUTPADJVAL2").get().fltVal, 12.5f);
    com::Bstr text;
    EXPECT_EQ(c->DictionaryString(com::Bstr(u"|en|a|de|b").get(), text.put()), S_OK);
    EXPECT_EQ(text.str(), u"a");
    // Aborted from the second check on, counted over every context.
    VARIANT_BOOL aborted = VARIANT_TRUE;
    EXPECT_EQ(c->IsAborted(&aborted), S_OK);
    EXPECT_EQ(aborted, VARIANT_FALSE);
    EXPECT_EQ(make()->IsAborted(&aborted), S_OK);
    EXPECT_EQ(aborted, VARIANT_TRUE);
    EXPECT_EQ(kit().method_contexts().checks(), 2);
    // The abort list: the scripted start, then what the run adds.
    VARIANT_BOOL ok = VARIANT_FALSE;
    EXPECT_EQ(c->AddAbortMethod(com::Bstr(u"give_update_notice").get(), &ok), S_OK);
    com::Ptr<IDDReferenceList> list;
    EXPECT_EQ(c->AbortMethods(list.put()), S_OK);
    std::vector<std::pair<std::u16string, LONG>> names;
    for (const auto& r : refkit::impl<refkit::DDReferenceList>(list)->list().entries()) {
        auto* reference = refkit::impl<refkit::DDReference>(r);
        names.emplace_back(reference->name().value, reference->kind());
    }
    EXPECT_EQ(names,
              (std::vector<std::pair<std::u16string, LONG>>{{u"return_to_normal", 4}, {u"give_update_notice", 4}}));
}

TEST_F(Context, LocalsMustBeKeyedReferences) {
    auto c = make();
    LONG local = 60;
    auto locals = com::make_collection();
    VARIANT by_value;
    VariantInit(&by_value);
    by_value.vt = VT_I4;
    by_value.lVal = 60;
    ASSERT_EQ(locals->Add(&by_value, com::Bstr(u"slen1").get()), S_OK);
    IAutomationCollection* handed = locals.get();
    EXPECT_EQ(c->SetLocalVariables(&handed), E_INVALIDARG);

    auto good = com::make_collection();
    VARIANT by_reference;
    VariantInit(&by_reference);
    by_reference.vt = VT_BYREF | VT_I4;
    by_reference.plVal = &local;
    ASSERT_EQ(good->Add(&by_reference, com::Bstr(u"slen1").get()), S_OK);
    handed = good.get();
    EXPECT_EQ(c->SetLocalVariables(&handed), S_OK);
    auto* context = refkit::impl<refkit::DDBuiltins>(c);
    ASSERT_EQ(context->locals_seen().size(), 1u);
    EXPECT_EQ(context->locals_seen()[0][0].address, &local);
    EXPECT_EQ(context->locals_seen()[0][0].value.get().lVal, 60);
    EXPECT_EQ(c->SetLocalVariables(nullptr), E_POINTER);
}

TEST_F(Context, EveryMemberIsRecordedAndTheAuxiliaryViewIsScripted) {
    auto c = make(u"header_status_update");
    EXPECT_TRUE(c.as<IDDBuiltinsAux>());
    kit().trace().clear();
    kit().trace().start();
    LONG result = 0;
    DOUBLE action = 0;
    EXPECT_EQ(c->SetStatusHandlingA(255, 0), S_OK);
    EXPECT_EQ(c->DisplayResponseStatus(38, 16), S_OK);
    EXPECT_EQ(c->SetActionFloatValue(0.5, &action), S_OK);
    EXPECT_EQ(c->SaveValues(&result), S_OK);
    kit().trace().stop();
    EXPECT_EQ(kit().trace().lines(), (Lines{"DDBuiltins#1: IDDBuiltins.SetStatusHandlingA(255, 0)",
                                            "DDBuiltins#1: IDDBuiltins.DisplayResponseStatus(38, 16)",
                                            "DDBuiltins#1: IDDBuiltins.SetActionFloatValue(0.5) -> 0.5",
                                            "DDBuiltins#1: IDDBuiltins.SaveValues() -> 0"}));
    EXPECT_EQ(refkit::impl<refkit::DDBuiltins>(c)->method_name(), u"header_status_update");

    script().offer_aux = false;
    EXPECT_FALSE(make().as<IDDBuiltinsAux>());
    EXPECT_TRUE(make().as<IDDBuiltins>());
}

}  // namespace
