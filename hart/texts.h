// Texts that several HART items share word for word.
#pragma once

#include "frame/host.h"
#include "hart/joined_text.h"

namespace hart::texts {

// The label of device_status and of the two header variables.
inline constexpr frame::Name device_status_label = u"Device status|de|Gerätestatus";

// The help of flow_percent_range and of every device-variable collection's
// PERCENT_RANGE member.
inline constexpr JoinedText percent_of_range_help{
    u"Percent of Range- Variable that tracks the Digital Value representation with respect to the range defined by the "
    u"Lower Range Value and Upper Range Value, for normal operating modes. The units of this variable are always in "
    u"percent.",
    u"|fr|Pourcentage d'échelle- Variable qui, dans les modes de fonctionnement normaux, suit la représentation "
    u"numérique sur l'étendue de mesure définie par les valeurs haute et basse de l'échelle. Cette variable est "
    u"toujours exprimée en pourcentage.",
    u"|de|Prozent Meßspanne- Variable, die den dig. Wert darstellt mit Bezug zur Meßspanne, die durch Meßanfang und "
    u"Meßende bestimmt ist. Für normale Betriebsbedinungen. Die Einheit ist immer Prozent.",
    u"|kt|%rennzi - no-maru opere-thinngu mo-dodeno .b.Lower/Upper .e.rennzitiniyoru dezitaruti hyouzidesu. tanniha "
    u"tuneni pa-senntodesu."};

}  // namespace hart::texts
