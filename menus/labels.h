// Labels that several menus carry word for word.
#pragma once

#include "frame/host.h"
#include "hart/device_model.h"

namespace menus::labels {

using frame::Name;

inline constexpr Name operation = u"|en|OPERATION|de|BETRIEB|fr|FONCTIONNEMENT|it|OPERAZIONE";
inline constexpr Name information = u"|en|INFORMATION|de|INFORMATION|fr|INFORMATION|it|INFORMAZIONI";
inline constexpr Name multiplex = u"|en|MULTIPLEX|de|MULTIPLEX|fr|MULTIPLEXAGE|it|MULTIPLEX";
inline constexpr Name system = u"|en|SYSTEM|de|SYSTEM|fr|SYSTEME|it|SISTEMA";

// Current output N (1 to 3).
template <int N>
inline constexpr Name current_output =
    device_model::twin<N>({u"|en|CURRENT OUTPUT 1|de|STROMAUSGANG 1|fr|SORTIE COURANT 1|it|USCITA CORRENTE1",
                           u"|en|CURRENT OUTPUT 2|de|STROMAUSGANG 2|fr|SORTIE COURANT 2|it|USCITA CORRENTE2",
                           u"|en|CURRENT OUTPUT 3|de|STROMAUSGANG 3|fr|SORTIE COURANT 3|it|USCITA CORRENTE3"});

}  // namespace menus::labels
