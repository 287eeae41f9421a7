// Setting the thread's error info, as a failing member leaves it for its
// caller.
#pragma once

#include <string_view>

namespace com {

// Sets the thread's error info to a new one with source and description
// (no help); leaves it as it is where no error info can be made.
void raise_error(std::u16string_view source, std::u16string_view description);

}  // namespace com
