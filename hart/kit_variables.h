// The host kit's reserved variables (__QIR__…) and the two header variables
// that sum up the device's condition for the host's header. None has a
// validity step.
#pragma once

#include "frame/clear_flags.h"
#include "frame/variable.h"
#include "hart/texts.h"
#include "kit/codes.h"

namespace hart {

namespace detail {

// The handling of header_status follows the last communication status and,
// only while that is 0, the header state:
//   last status 0, header state 0      write, not read
//   last status 0, header state not 0  read only
//   last status not 0                  read and write (header state not read)
inline void header_status_handling(frame::Variable& v) {
    // Handling is cleared first, so the flags set below are the only ones the variable ends with,
    // whatever an earlier pass had set.
    frame::ClearVarHandling(v.kernel(), v.model(), &v.obj());
    // Both values are read from the host when this runs; header_state is tested only while the
    // last communication status is 0, so a status of, say, 3 gives read and write whatever
    // header_state holds.
    if ((frame::var(u"__QIR__LASTCOMMUNICATIONSTATUS") == 0).eval(v.host())) {
        if ((frame::var(u"header_state") == 0).eval(v.host())) {
            // Write alone: no read flag is set in this case.
            v.set_handling(kit::Handling::write, true);
        } else {
            v.set_handling(kit::Handling::read, true);
        }
    } else {
        // A non-zero last status sets both flags, one call each.
        v.set_handling(kit::Handling::read, true);
        v.set_handling(kit::Handling::write, true);
    }
}

// One code, 0, shown as P1 and read through a one-byte enum.
inline constexpr frame::EnumEntry patch_rev_entries[] = {
    {0, u"P1"},
};

// Codes are seconds, 0 meaning no refresh; the largest, 60, fits the one byte given to this enum.
inline constexpr frame::EnumEntry dynamic_refresh_entries[] = {
    {0, u"No Refresh|de|keine Aktualisierung"}, {5, u"after 5 sec|de|nach 5 Sek."},
    {10, u"after 10 sec|de|nach 10 Sek."},      {20, u"after 20 sec|de|nach 20 Sek."},
    {30, u"after 30 sec|de|nach 30 Sek."},      {60, u"after 60 sec|de|nach 60 Sek."},
};

// Codes are seconds here as well: 120 is the two-minute entry and 3600 the sixty-minute one.
inline constexpr frame::EnumEntry static_refresh_entries[] = {
    {0, u"No Refresh|de|keine Aktualisierung"}, {120, u"after 2 min|de|nach 2 Min."},
    {300, u"after 5 min|de|nach 5 Min."},       {600, u"after 10 min|de|nach 10 Min."},
    {1200, u"after 20 min|de|nach 20 Min."},    {1800, u"after 30 min|de|nach 30 Min."},
    {3600, u"after 60 min|de|nach 60 Min."},
};

// Code 1 reloads all data at connect and 0 keeps the data of an earlier session, as the help text
// below says; 1 is listed first.
inline constexpr frame::EnumEntry refresh_on_connect_entries[] = {
    {1, u"Refresh Data Set|de|Datensatz Aktualisieren"},
    {0, u"No Refresh|de|keine Aktualisierung "},
};

// 252 stands for an unknown interface and is listed ahead of 0 and 1.
inline constexpr frame::EnumEntry interface_version_entries[] = {
    {252, u"unknown"},
    {0, u"PACTware IDL"},
    {1, u"FDT 1.2"},
};

// 0 means system OK and 1 errors; only these two codes are named.
inline constexpr frame::EnumEntry header_status_entries[] = {
    {0, u"System OK"},
    {1, u"Errors, see menu Diagnosis|de|Fehler, siehe Menü Diagnose"},
};

}  // namespace detail

// Read-only, unlike the other __QIR__ variables, which set no handling.
inline void VarAttrs___QIR__PatchRev(frame::Variable& v) {
    v.label(u"Patch Rev.");
    v.enum_type(1, detail::patch_rev_entries);
    v.classes({12});
    v.handling(frame::ReadOnly);
}

// A plain integer that header_status_handling reads by name to choose the header status handling.
inline void VarAttrs___QIR__LASTCOMMUNICATIONSTATUS(frame::Variable& v) {
    v.label(u"Last Communication Status");
    v.classes({12});
    v.integer_type();
}

inline void VarAttrs___QIR__DynAvailTime(frame::Variable& v) {
    v.label(u"Dynamic Parameter Refresh|de|Aktualisierung dynamischer Parameter");
    v.help(
        u"timer interval for refresh of dynamic parameters|de|Zeitintervall für die Aktualisierung dynamischer "
        u"Parameter");
    v.classes({12});
    v.enum_type(1, detail::dynamic_refresh_entries);
}

inline void VarAttrs___QIR__StaticAvailTime(frame::Variable& v) {
    v.label(u"Static Parameter Refresh|de|Aktualisierung statischer Parameter");
    v.help(
        u"timer interval for refresh of static parameters|de|Zeitintervall für die Aktualisierung statischer "
        u"Parameter");
    v.classes({12});
    // Two bytes: the codes run to 3600 seconds.
    v.enum_type(2, detail::static_refresh_entries);
}

inline void VarAttrs___QIR__RefreshOnConnect(frame::Variable& v) {
    v.label(u"Refresh on Connect|de|Aktualisierung beim Verbindungsaufbau");
    v.help(
        u"Sets the behavior for the connect."
        u"\r\n"
        u"If refresh is switched off, data that was loaded from the device in a previous session is not loaded "
        u"from the device again. Update of the data is then dependend only from the refresh intervalls."
        u"\r\n"
        u"If refresh is switched on, all data will be loaded from the device."
        u"|de|Legt das Verhalten während eines Verbindungsaufbaus fest."
        u"\r\n"
        u"Wird die Aktualisierung ausgeschaltet, werden die zuletzt gelesenen Daten weiter verwendet. Die "
        u"Aktualiserung der Daten ist dann abhängig von der Einstellung der Aktualisierungsintervalle."
        u"\r\n"
        u"Wird die Aktualisierung eingeschaltet, werden alle benötigten Daten direkt vom Gerät neu geladen.");
    v.classes({12});
    v.enum_type(1, detail::refresh_on_connect_entries);
}

inline void VarAttrs___QIR__InterfaceVersion(frame::Variable& v) {
    v.label(u"Interface Version");
    v.classes({12});
    v.enum_type(1, detail::interface_version_entries);
}

// Handling is worked out last, after label, classes and type, from the host values present when
// this builder runs.
inline void VarAttrs_header_status(frame::Variable& v) {
    v.label(texts::device_status_label);
    v.classes({12});
    v.enum_type(1, detail::header_status_entries);
    detail::header_status_handling(v);
}

// Shares its label with header_status; it is the integer that header_status_handling tests when
// the last status is 0.
inline void VarAttrs_header_state(frame::Variable& v) {
    v.label(texts::device_status_label);
    v.classes({12});
    v.integer_type();
}

}  // namespace hart
