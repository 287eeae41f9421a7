// Who the component is: the identity texts and the menus that the host opens
// for its standard functions.
#pragma once

#include <optional>
#include <string_view>

#include "com/com.h"

namespace frame::identity {

inline constexpr std::u16string_view server_name = u"QIRMVS_H7B3E0305.dll";
inline constexpr std::u16string_view device_name = u"Duvekta Flow / 47 / V1.04.0x";
inline constexpr std::u16string_view device_description = u"Flow (Ultrasonic)";
inline constexpr std::u16string_view manufacturer_name = u"Morvanta";
inline constexpr std::u16string_view local_version = u" 1.4.188.39";
inline constexpr std::u16string_view help_file = u"";

// The menu for a standard function of the host, by its menu id: a name, an
// empty text (ids 7 to 10), or nothing for an id the table does not know.
std::optional<std::u16string_view> standard_menu(LONG menuId);

}  // namespace frame::identity
