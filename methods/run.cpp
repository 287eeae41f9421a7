/*
 * Implements the steps of a method run on an IDDBuiltins method context. The constructor makes the
 * requested local character arrays, creates the context and its IDDBuiltinsAux view, then fills
 * slen1 and slen2. Later steps read or assign device variables by name, send commands and prompt
 * the operator. Most calls pass their HRESULT to com::check, and the sending and prompting steps
 * end in abort_check, which on an abort runs each listed abort method as a nested body with
 * InAbort set. Locals reach the context only in prompt, as by-reference VARIANTs pointing at the
 * Run's own members.
 */
#include "methods/run.h"

#include "frame/dispatch.h"

namespace methods {

namespace {

// A local handed over by reference.
VARIANT reference_to(LONG* value) {
    // The VARIANT holds only the address, so the context reads and writes the LONG in place, and
    // the pointee must stay alive while the context may use it.
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_BYREF | VT_I4;
    v.plVal = value;
    return v;
}

// This is the same by-reference form for an interface pointer: the context gets the address of the
// CharArray's unknown field, not the object.
VARIANT reference_to(IUnknown** object) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_BYREF | VT_UNKNOWN;
    v.ppunkVal = object;
    return v;
}

}  // namespace

Steps::Steps(IKernel* kernel, IComponentModel* model, BSTR name, IDDItem* obj, bool inAbort, Locals locals)
    : kernel_(kernel), model_(model), obj_(obj), in_abort_(inAbort), has_(locals) {
    if (has_.status) make_array(status_, 3);
    if (has_.disp_string1) make_array(disp_string1_, 60);
    if (has_.disp_string2) make_array(disp_string2_, 60);
    // fetch turns the out-parameter call into a held pointer, and the context is bound to obj and
    // the method name.
    context_ = frame::fetch<IDDBuiltins>(
        [&](IDDBuiltins** out) { return com::need(model_)->CreateMethodContext(obj_, name, out); });
    com::check(context_->QueryInterface(com::iid_of<IDDBuiltinsAux>(), aux_.put_void()));
    com::need(aux_);
    if (has_.slen1) slen1_ = 60;
    if (has_.slen2) slen2_ = 60;
}

void Steps::make_array(CharArray& local, LONG size) {
    local.array = frame::create<IDDLocalCharArray>(kit::CLSID_DDLocalCharArray);
    // unknown caches the raw pointer of the object that array owns, and it stays valid while array
    // holds its reference.
    local.unknown = local.array.get();
    com::check(local.array->SetSize(size));
}

void Steps::trim_handling() {
    com::check(context_->SetStatusHandlingA(255, 0));
    com::check(context_->SetErrorHandlingA(0));
    com::check(context_->SetStatusHandlingB(255, 0));
    com::check(context_->SetErrorHandlingB(0));
}

void Steps::reset_handling() {
    com::check(context_->SetErrorHandlingA(0));
    com::check(context_->SetErrorHandlingB(0));
    com::check(context_->SetStatusHandlingA(255, 0));
    com::check(context_->SetStatusHandlingB(255, 0));
}

void Steps::check_handling() {
    com::check(context_->SetErrorHandlingA(0));
    com::check(context_->SetStatusHandlingA(255, 0));
    com::check(context_->SetErrorHandlingB(0));
    com::check(context_->SetStatusHandlingB(255, 0));
}

SHORT Steps::integer_value(Var variable) {
    SHORT value = 0;
    // Each read builds a fresh BSTR from the name; value starts at 0 and is returned as the
    // context left it.
    com::check(context_->IntegerValue(com::Bstr(variable.name()).get(), &value));
    return value;
}

SHORT Steps::integer_var_value(Var variable) {
    SHORT value = 0;
    com::check(context_->IntegerVarValue(com::Bstr(variable.name()).get(), &value));
    return value;
}

LONG Steps::long_value(Var variable) {
    LONG value = 0;
    com::check(context_->LongValue(com::Bstr(variable.name()).get(), &value));
    return value;
}

double Steps::float_value(Var variable) {
    DOUBLE value = 0;
    com::check(context_->FloatValue(com::Bstr(variable.name()).get(), &value));
    return value;
}

void Steps::assign_integer(Var variable, SHORT value) {
    VARIANT_BOOL ok = VARIANT_FALSE;
    // ok is written by the context and not read.
    com::check(context_->AssignInteger(com::Bstr(variable.name()).get(), value, &ok));
}

void Steps::assign_long(Var variable, LONG value) {
    VARIANT_BOOL ok = VARIANT_FALSE;
    com::check(context_->AssignLong(com::Bstr(variable.name()).get(), value, &ok));
}

void Steps::assign_boolean(Var variable, bool value) {
    VARIANT_BOOL ok = VARIANT_FALSE;
    com::check(context_->AssignBoolean(com::Bstr(variable.name()).get(), value ? SHORT{1} : SHORT{0}, &ok));
}

void Steps::assign_float(Var variable, FLOAT value) {
    VARIANT_BOOL ok = VARIANT_FALSE;
    com::check(context_->AssignFloat(com::Bstr(variable.name()).get(), value, &ok));
}

void Steps::assign_variable(Var target, Var source) {
    VARIANT_BOOL ok = VARIANT_FALSE;
    com::check(context_->AssignVariable(com::Bstr(target.name()).get(), com::Bstr(source.name()).get(), &ok));
}

void Steps::save_values() {
    LONG result = 0;
    com::check(context_->SaveValues(&result));
}

void Steps::set_action_float_value(double value) {
    DOUBLE result = 0;
    com::check(context_->SetActionFloatValue(value, &result));
}

void Steps::add_abort_method_named(Name method) {
    VARIANT_BOOL ok = VARIANT_FALSE;
    com::check(context_->AddAbortMethod(com::Bstr(method).get(), &ok));
}

bool Steps::send_command(SHORT command) {
    LONG result = 0;
    com::check(context_->SendCommand(command, &result));
    // The SendCommand result is not inspected, so whether the body goes on rests on abort_check
    // alone.
    return abort_check();
}

bool Steps::send_parameter(Var index, SHORT number, SHORT command) {
    // For example, send_parameter(index, 5, command) first writes 5 into the index variable, then
    // sends the command.
    assign_integer(index, number);
    return send_command(command);
}

bool Steps::send_with_status(SHORT command) {
    LONG result = 0;
    // com::need guards the status array at run time as well; Run<L> already refuses the call at
    // compile time when L lacks status.
    com::check(context_->Send(command, com::need(status_.array).get(), &result));
    return abort_check();
}

BYTE Steps::status_byte() {
    BYTE value = 0;
    com::check(com::need(status_.array)->get_Element(0, &value));
    return value;
}

bool Steps::display_response_status(SHORT command, BYTE status) {
    com::check(context_->DisplayResponseStatus(command, status));
    return abort_check();
}

com::Bstr Steps::prompt(Name text) {
    IDDLocalCharArray& display = *com::need(disp_string1_.array);
    com::Bstr shown;
    // The text goes through DictionaryString first, so disp_string1 holds the dictionary form, not
    // the raw text.
    com::check(context_->DictionaryString(com::Bstr(text).get(), shown.put()));
    com::check(display.SetText(shown.get()));

    // Each prompt builds a fresh collection holding only the locals this Run has, in the order
    // status, disp_string1, disp_string2, slen1, slen2. Each entry points at the Run's member, not
    // a copy.
    auto locals = com::make_collection();
    auto add = [&](Name key, VARIANT value) { com::check(locals->Add(&value, com::Bstr(key).get())); };
    if (has_.status) add(u"status", reference_to(&status_.unknown));
    if (has_.disp_string1) add(u"disp_string1", reference_to(&disp_string1_.unknown));
    if (has_.disp_string2) add(u"disp_string2", reference_to(&disp_string2_.unknown));
    if (has_.slen1) add(u"slen1", reference_to(&slen1_));
    if (has_.slen2) add(u"slen2", reference_to(&slen2_));
    IAutomationCollection* handed = locals.get();
    com::check(context_->SetLocalVariables(&handed));

    com::Bstr text_shown;
    // The text is read back after the locals are handed over, so what returns is disp_string1 as
    // it stands then.
    com::check(display.get_Text(text_shown.put()));
    return text_shown;
}

bool Steps::acknowledge(Name text) {
    const com::Bstr shown = prompt(text);
    // Both Acknowledge and GetDeviceVariableValue receive a two-byte integer zero as their second
    // argument.
    const com::Variant zero = com::Variant::i2(0);
    LONG result = 0;
    com::check(context_->Acknowledge(shown.get(), zero.get(), &result));
    return abort_check();
}

bool Steps::enter_value(Name text, Var variable) {
    const com::Bstr shown = prompt(text);
    const com::Variant zero = com::Variant::i2(0);
    LONG result = 0;
    com::check(context_->GetDeviceVariableValue(shown.get(), zero.get(), com::Bstr(variable.name()).get(), &result));
    return abort_check();
}

bool Steps::abort_check() {
    VARIANT_BOOL aborted = VARIANT_FALSE;
    com::check(context_->IsAborted(&aborted));
    // A body running as an abort method always goes on, with the aborted flag read but ignored.
    // This keeps abort protocols from nesting.
    if (aborted == VARIANT_FALSE || in_abort_) return true;
    abort_protocol();
    return false;
}

// Each abort method runs through the dispatcher, nested, with this run's
// kernel, component model and item and with InAbort set; then the kernel is
// asked for each abort method once more.
void Steps::abort_protocol() {
    auto methods = frame::fetch<IDDReferenceList>([&](IDDReferenceList** out) { return context_->AbortMethods(out); });
    LONG count = 0;
    com::check(methods->get_Count(&count));
    // List items are numbered from 1 to count inclusive.
    for (LONG i = 1; i <= count; ++i) {
        auto reference = frame::fetch<IDDReference>([&](IDDReference** out) { return methods->get_Item(i, out); });
        auto registry = frame::fetch<IDDItemRegistry>([&](IDDItemRegistry** out) { return model_->get_Items(out); });
        auto item = frame::fetch<IDDItem>([&](IDDItem** out) { return registry->Item(reference.get(), out); });
        com::Ptr<IDDMethod> method;
        com::check(item->AsMethod(method.put()));
        com::Bstr name;
        com::check(reference->get_ItemName(name.put()));
        // Passing true makes each nested body's abort_check return true, so it runs to its end
        // instead of starting another protocol.
        const bool inAbort = true;
        frame::DispatchMethodBody(kernel_, model_, name.get(), obj_, inAbort);
    }

    auto again = frame::fetch<IDDReferenceList>([&](IDDReferenceList** out) { return context_->AbortMethods(out); });
    // The list is fetched again after the nested bodies have run, and count is overwritten with
    // its size.
    com::check(again->get_Count(&count));
    for (LONG i = 1; i <= count; ++i) {
        auto reference = frame::fetch<IDDReference>([&](IDDReference** out) { return again->get_Item(i, out); });
        com::Ptr<IDDMethod> method;
        com::check(com::need(kernel_)->GetMethod(reference.get(), method.put()));
    }
}

}  // namespace methods
