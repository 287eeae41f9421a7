// The current-output trims and their abort method: a trim leads the
// operator through the adjustment of one current output at 4 mA or 20 mA
// against a reference meter and writes the meter's value to the device;
// return_to_normal reminds the operator that the loop may be returned to
// automatic control. The three trims are one body over the output's names.
// (The send methods of the adjust selections are parameter transfers.)
#pragma once

#include "frame/method.h"
#include "kit/kit.h"

namespace methods {

struct TrimOutput {
    frame::Name selection;     // the adjust selection: 0 off, 1 4 mA, 2 20 mA
    frame::Name adjust_value;  // the value read off the meter
    SHORT adjust_parameter;    // the adjust value's number in the first parameter table
    frame::Name method;        // the trim's own name, its label
};

inline constexpr TrimOutput trim_outputs[] = {
    {u"CURROUTPADJSEL1", u"CURROUTPADJVAL1", 2927, u"TrimmCurrOutp1"},
    {u"CURROUTPADJSEL2", u"CURROUTPADJVAL2", 3183, u"TrimmCurrOutp2"},
    {u"CURROUTPADJSEL3", u"CURROUTPADJVAL3", 3439, u"TrimmCurrOutp3"},
};

template <int N>
void MethodBody_TrimmCurrOutp(IKernel* kernel, IComponentModel* model, BSTR name, IDDItem* obj, bool inAbort);
template <int N>
void MethodAttrs_TrimmCurrOutp(frame::Method& m);

void MethodBody_return_to_normal(IKernel* kernel, IComponentModel* model, BSTR name, IDDItem* obj, bool inAbort);
void MethodAttrs_return_to_normal(frame::Method& m);

}  // namespace methods
