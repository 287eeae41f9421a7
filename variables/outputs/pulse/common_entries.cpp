/*
 * Defines the output-signal enumeration shared by the frequency and pulse outputs. It has codes 0
 * to 3 for passive or active, positive or negative, and is built once on first call and returned
 * by reference.
 */
#include "variables/outputs/pulse/common_entries.h"

namespace pulse_outputs {

const frame::Enumeration& output_signals() {
    static const frame::Enumeration entries =
        frame::Enumeration()
            .entry(0, u"|en|PASSIVE/POSITIVE|de|PASSIV-POSITIV|fr|PASSIF / POSITIF|it|PASSIVA/POSITIVA")
            .entry(1, u"|en|PASSIVE/NEGATIVE|de|PASSIV-NEGATIV|fr|PASSIF / NEGATIF|it|PASSIVA/NEGATIVA")
            .entry(2, u"|en|ACTIVE/POSITIVE|de|AKTIV-POSITIV|fr|ACTIF / POSITIF|it|ATTIVA/POSITIVA")
            .entry(3, u"|en|ACTIVE/NEGATIVE|de|AKTIV-NEGATIV|fr|ACTIF / NEGATIF|it|ATTIVA/NEGATIVA");
    return entries;
}

}  // namespace pulse_outputs
