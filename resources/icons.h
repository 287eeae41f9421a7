// The icon files of the component (icon group 100: the maker, 101: the
// device), as embedded bytes.
#pragma once

#include <span>

namespace resources {

std::span<const unsigned char> maker_icon();
std::span<const unsigned char> device_icon();

}  // namespace resources
