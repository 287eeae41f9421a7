// Labels that several menus carry word for word.
#pragma once

#include "frame/host.h"

namespace menus::labels {

using frame::Name;

inline constexpr Name operation = u"|en|OPERATION|de|BETRIEB|fr|FONCTIONNEMENT|it|OPERAZIONE";
inline constexpr Name information = u"|en|INFORMATION|de|INFORMATION|fr|INFORMATION|it|INFORMAZIONI";
inline constexpr Name multiplex = u"|en|MULTIPLEX|de|MULTIPLEX|fr|MULTIPLEXAGE|it|MULTIPLEX";
inline constexpr Name system = u"|en|SYSTEM|de|SYSTEM|fr|SYSTEME|it|SISTEMA";

}  // namespace menus::labels
