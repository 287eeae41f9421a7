/*
 * Creates the contexts of one Kit and holds the state they share. create seeds the device on first
 * use, then makes a DDBuiltins and records it in created_. Contexts report back through
 * next_check, interacted, answered and refused, which update counters, the aborted flag and the
 * first misfit, all counted across every context since the last reset. shown renders values for
 * the dialogue.
 */
#include "refkit/method_context.h"

#include "com/printable.h"
#include "com/text.h"
#include "refkit/kit.h"

namespace refkit {

// The set of hidden variables is not cleared here, so hide_values_of survives a reset.
void MethodContexts::reset() {
    created_.clear();
    checks_ = 0;
    interactions_ = 0;
    aborted_ = false;
    seeded_ = false;
    answers_taken_ = 0;
    misfit_.reset();
    last_prompt_.reset();
    device_.clear();
    dialogue_.clear();
    script_ = MethodContextScript{};
}

void MethodContexts::seed_device() {
    // The kit's values are copied first and the script's device values overwrite them; seeded_
    // makes create seed only once per reset.
    device_ = kit_.values();
    for (const auto& [name, value] : script_.device) device_.set(name, value);
    seeded_ = true;
}

std::string MethodContexts::shown(std::u16string_view variable, const VARIANT& value) {
    // Checked before the type, so even an empty or null value of a hidden variable prints as ****.
    if (hidden_.count(std::u16string(variable))) return "****";
    if (value.vt == VT_EMPTY) return "empty";
    if (value.vt == VT_NULL) return "null";
    // A text may be an entry of any length: cut as every echo of input is.
    if (value.vt == VT_BSTR && value.bstrVal) return com::quoted(com::str(value.bstrVal), com::max_shown);
    std::string text;
    kit_.trace().format(text, value);
    // Keeps only what follows the first colon of the trace's form, or the whole text when there is
    // none.
    const auto colon = text.find(':');
    return colon == std::string::npos ? text : text.substr(colon + 1);
}

HRESULT MethodContexts::create(IDDItem* obj, BSTR name, IDDBuiltins** context) {
    // The out pointer is cleared first, so a failure on a null name still leaves it null.
    if (!context) return E_POINTER;
    *context = nullptr;
    if (!name) return E_INVALIDARG;
    if (!seeded_) seed_device();
    // A context made once the run is aborted is an abort method's.
    const std::string what = aborted_ ? "  abort method " : "run ";
    say(what + com::utf8(com::str(name)));
    // The aborted flag is taken at creation, so a context made after the abort stays an abort
    // method's context.
    auto made = make<DDBuiltins>(kit_, obj, name, script_.offer_aux, aborted_);
    for (const auto& method : script_.abort_methods) {
        auto reference = make<DDReference>(kit_);
        reference->init(method, kit::ItemKind::method);
        made->abort_list().append(reference.get());
    }
    created_.push_back(made);
    *context = made.copy();
    return S_OK;
}

bool MethodContexts::next_check() {
    ++checks_;
    // With aborted_from 3, the first two calls answer false and the third and later answer true;
    // once set, aborted_ stays true until reset.
    if (script_.aborted_from > 0 && checks_ >= script_.aborted_from) aborted_ = true;
    return aborted_;
}

void MethodContexts::interacted(bool abort) {
    ++interactions_;
    // With abort_after 2, the second send, prompt or display aborts the run.
    if (abort || (script_.abort_after > 0 && interactions_ >= script_.abort_after)) aborted_ = true;
}

void MethodContexts::answered(bool fits, std::u16string_view prompt) {
    ++answers_taken_;
    // Only the first misfit is kept; its number counts answers from 1.
    if (!fits && !misfit_) misfit_ = Misfit{answers_taken_, std::u16string(prompt), {}, {}};
}

void MethodContexts::refused(std::u16string_view prompt, std::u16string_view variable, std::string reason,
                             bool scripted) {
    // A scripted refusal takes the number of the last answer counted; the script's entry takes 0.
    if (!misfit_)
        misfit_ =
            Misfit{scripted ? answers_taken_ : 0, std::u16string(prompt), std::u16string(variable), std::move(reason)};
}

}  // namespace refkit
