// The reference kit's method execution context on its own: what it accepts,
// what it answers, what it keeps and what it records.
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

TEST_F(Context, AssignmentsStoreTheirSubtypes) {
    auto c = make();
    VARIANT_BOOL ok = VARIANT_FALSE;
    EXPECT_EQ(c->AssignInteger(com::Bstr(u"varIdx11").get(), 2927, &ok), S_OK);
    EXPECT_EQ(ok, VARIANT_TRUE);
    EXPECT_EQ(value(u"varIdx11").type(), VT_I2);
    EXPECT_EQ(c->AssignLong(com::Bstr(u"HMIACCESSCODE").get(), 70000, &ok), S_OK);
    EXPECT_EQ(value(u"HMIACCESSCODE").type(), VT_I4);
    EXPECT_EQ(c->AssignFloat(com::Bstr(u"CURROUTPADJVAL1").get(), 4.0f, &ok), S_OK);
    EXPECT_EQ(value(u"CURROUTPADJVAL1").type(), VT_R4);
    EXPECT_EQ(c->AssignBoolean(com::Bstr(u"is_Curr2Symmetry").get(), 1, &ok), S_OK);
    EXPECT_EQ(value(u"is_Curr2Symmetry").type(), VT_I2);
    EXPECT_EQ(value(u"is_Curr2Symmetry").get().iVal, 1);
    EXPECT_EQ(c->AssignBoolean(com::Bstr(u"is_Curr2Symmetry").get(), -1, &ok), E_INVALIDARG);
    EXPECT_EQ(c->AssignBoolean(com::Bstr(u"is_Curr2Symmetry").get(), 2, &ok), E_INVALIDARG);
    EXPECT_EQ(value(u"is_Curr2Symmetry").get().iVal, 1);
    EXPECT_EQ(c->AssignVariable(com::Bstr(u"header_status").get(), com::Bstr(u"HMIACCESSCODE").get(), &ok), S_OK);
    EXPECT_EQ(value(u"header_status").get().lVal, 70000);
    EXPECT_EQ(c->AssignVariable(com::Bstr(u"header_status").get(), com::Bstr(u"nothing").get(), &ok),
              DISP_E_UNKNOWNNAME);
    EXPECT_EQ(c->AssignInteger(com::Bstr(u"nothing").get(), 1, &ok), DISP_E_UNKNOWNNAME);
    EXPECT_FALSE(kit().values().has(u"nothing"));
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
