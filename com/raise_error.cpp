/*
 * Creates an error info carrying the given source and description and makes it the thread's
 * current one. Where no error info object can be made or queried, the thread's error info is left
 * as it was.
 */
#include "com/raise_error.h"

#include <string>

#include "com/ptr.h"

namespace com {

void raise_error(std::u16string_view source, std::u16string_view description) {
    Ptr<ICreateErrorInfo> create;
    if (FAILED(CreateErrorInfo(create.put())) || !create) return;
    // The copies give null-terminated strings for SetSource and SetDescription.
    const std::u16string src(source), text(description);
    create->SetSource(const_cast<LPOLESTR>(ole(src.c_str())));
    create->SetDescription(const_cast<LPOLESTR>(ole(text.c_str())));
    if (auto info = create.as<IErrorInfo>()) SetErrorInfo(0, info.get());
}

}  // namespace com
