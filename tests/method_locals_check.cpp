// Planted method bodies that use a step on a local, compiled one at a time
// by the tests of tests/method_locals_check.cmake: each body that lacks the
// local its step uses must fail to compile with a message that names the
// step and the local; the body with its locals must compile.
#include "methods/run.h"

namespace {

using methods::Locals;
using methods::Run;

[[maybe_unused]] void MethodBody_planted(IKernel* kernel, IComponentModel* model, BSTR name, IDDItem* obj,
                                         bool inAbort) {
#if defined(PLANT_AcknowledgeWithoutLocals)
    Run<methods::no_locals> run(kernel, model, name, obj, inAbort);
    static_cast<void>(run.acknowledge(u"Note"));
#elif defined(PLANT_EnterValueWithoutSlen1)
    Run<Locals{.disp_string1 = true}> run(kernel, model, name, obj, inAbort);
    static_cast<void>(run.enter_value(u"Enter meter value", methods::var<u"CURROUTPADJVAL1">));
#elif defined(PLANT_StatusSendWithoutStatus)
    Run<methods::note_locals> run(kernel, model, name, obj, inAbort);
    if (run.send_with_status(38)) static_cast<void>(run.status_byte());
#elif defined(PLANT_StepsWithTheirLocals)
    Run<methods::trim_locals> run(kernel, model, name, obj, inAbort);
    if (!run.acknowledge(u"Note")) return;
    if (!run.enter_value(u"Enter meter value", methods::var<u"CURROUTPADJVAL1">)) return;
    if (run.send_with_status(38)) static_cast<void>(run.status_byte());
    Run<methods::note_locals> note(kernel, model, name, obj, inAbort);
    static_cast<void>(note.acknowledge(u"Note"));
#else
#error "define one PLANT_<case> of tests/method_locals_check.cmake"
#endif
}

}  // namespace
