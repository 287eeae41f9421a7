// The 25 transmitter-specific status bytes xmtr_specific_status_0 to
// xmtr_specific_status_24, which command 48 reads together: one builder,
// parameterised by the byte's number, over the table of each byte's bits.
// None has a validity step.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>

#include "frame/bit_enumeration.h"
#include "frame/variable.h"

namespace hart {

namespace detail {

// The bits of each byte, highest first, with their status classes in the
// order they are set. A text repeated within a byte is a separate entry.
inline constexpr auto byte0 = std::to_array<frame::BitEntry>({
    {0x80, u"|en|COM HW-ROM/RAM", {0}},
    {0x40, u"|en|COM SW-EEPROM", {1}},
    {0x20, u"|en|COM HW-EEPROM", {0}},
    {0x10, u"|en|AMP SW-ROM/RAM", {1}},
    {0x08, u"|en|AMP HW-ROM/RAM", {0}},
    {0x04, u"|en|AMP SW-EEPROM", {1}},
    {0x02, u"|en|AMP HW-EEPROM", {0}},
    {0x01, u"|en|CRITICAL FAIL", {0}},
});

// A/C COMPATIB recurs in byte3 at 0x10. The same text in two bytes makes two separate entries,
// each with its own bit and classes.
inline constexpr auto byte1 = std::to_array<frame::BitEntry>({
    {0x80, u"|en|HW-0 SUBMODUL", {0}},
    {0x40, u"|en|HW-COMMODUL", {0}},
    {0x20, u"|en|A/C COMPATIB", {0}},
    {0x10, u"|en|TRANSM SW-MEM", {1}},
    {0x08, u"|en|TRANSM HW-MEM", {0}},
    {0x04, u"|en|SENSOR SW-MEM", {1}},
    {0x02, u"|en|SENSOR HW-MEM", {0}},
    {0x01, u"|en|COM SW-ROM/RAM", {1}},
});

// Every bit of this byte has the single class 0.
inline constexpr auto byte2 = std::to_array<frame::BitEntry>({
    {0x80, u"|en|SENSOR INCOMPATIBLE 44", {0}},
    {0x40, u"|en|SENSOR UP CH2 47", {0}},
    {0x20, u"|en|SENSOR UP CH1 47", {0}},
    {0x10, u"|en|SENSOR UP 44", {0}},
    {0x08, u"|en|SENSOR DOWN CH2 47", {0}},
    {0x04, u"|en|SENSOR DOWN CH1 47", {0}},
    {0x02, u"|en|SENSOR DOWN 44", {0}},
    {0x01, u"|en|HW-1SUBMODUL", {0}},
});

// The V-MEM save and load bits set class 7 alone; the others set 0, or 1 for the checksum bit.
inline constexpr auto byte3 = std::to_array<frame::BitEntry>({
    {0x80, u"|en|SAVE V-MEM", {7}},
    {0x40, u"|en|LOAD V-MEM", {7}},
    {0x20, u"|en|V-MEM NO HW", {0}},
    {0x10, u"|en|A/C COMPATIB", {0}},
    {0x08, u"|en|CHECKSUM TOT.", {1}},
    {0x04, u"|en|GAIN ERROR AMP", {0}},
    {0x02, u"|en|SENSOR INCOMPATIBLE CH2 47", {0}},
    {0x01, u"|en|SENSOR INCOMPATIBLE CH1 47", {0}},
});

// COMMUNIC I/O names both 0x20 and 0x10 with the same classes; they stay two entries, so both bits
// are named.
inline constexpr auto byte4 = std::to_array<frame::BitEntry>({
    {0x80, u"|en|REF.VOLT COM", {0}},
    {0x40, u"|en|POWER BRK.DWN.", {0}},
    {0x20, u"|en|COMMUNIC I/O", {0}},
    {0x10, u"|en|COMMUNIC I/O", {0}},
    {0x08, u"|en|COMMUNIC. SENS", {0}},
    {0x04, u"|en|SAVE Y-MEM", {7}},
    {0x02, u"|en|LOAD Y-MEM", {7}},
    {0x01, u"|en|Y-MEM NO HW", {0}},
});

// 0x80 is the first bit with two classes, set in the order 7 then 9.
inline constexpr auto byte5 = std::to_array<frame::BitEntry>({
    {0x80, u"|en|STACK CURR 1", {7, 9}},
    {0x40, u"|en|H-VOLT COMMUNIC.", {0}},
    {0x20, u"|en|L-VOLT COMMUNIC.", {0}},
    {0x10, u"|en|H-VOLT AMPLIFIER", {0}},
    {0x08, u"|en|L-VOLT AMPLIFIER", {0}},
    {0x04, u"|en|H-VOLT P-SUPP", {0}},
    {0x02, u"|en|L-VOLT P-SUPP", {0}},
    {0x01, u"|en|TOL.COIL CURR.", {0}},
});

// In bytes 6, 7 and 8, every bit sets classes 7 then 9.
inline constexpr auto byte6 = std::to_array<frame::BitEntry>({
    {0x80, u"|en|STACK PULSE 1", {7, 9}},
    {0x40, u"|en|STACK FREQ.OUT4", {7, 9}},
    {0x20, u"|en|STACK FREQ.OUT3", {7, 9}},
    {0x10, u"|en|STACK FREQ.OUT2", {7, 9}},
    {0x08, u"|en|STACK FREQ.OUT1", {7, 9}},
    {0x04, u"|en|STACK CURR.OUT4", {7, 9}},
    {0x02, u"|en|STACK CURR.OUT3", {7, 9}},
    {0x01, u"|en|STACK CURR.OUT2", {7, 9}},
});

inline constexpr auto byte7 = std::to_array<frame::BitEntry>({
    {0x80, u"|en|RANGE FREQ 1", {7, 9}},
    {0x40, u"|en|RANGE CURR 4", {7, 9}},
    {0x20, u"|en|RANGE CURR 3", {7, 9}},
    {0x10, u"|en|RANGE CURR 2", {7, 9}},
    {0x08, u"|en|RANGE CURR 1", {7, 9}},
    {0x04, u"|en|STACK PULSE 4", {7, 9}},
    {0x02, u"|en|STACK PULSE 3", {7, 9}},
    {0x01, u"|en|STACK PULSE 2", {7, 9}},
});

inline constexpr auto byte8 = std::to_array<frame::BitEntry>({
    {0x80, u"|en|TOT. OVERFLOW", {7, 9}},
    {0x40, u"|en|RANGE PULSE 4", {7, 9}},
    {0x20, u"|en|RANGE PULSE 3", {7, 9}},
    {0x10, u"|en|RANGE PULSE 2", {7, 9}},
    {0x08, u"|en|RANGE PULSE 1", {7, 9}},
    {0x04, u"|en|RANGE FREQ 4", {7, 9}},
    {0x02, u"|en|RANGE FREQ 3", {7, 9}},
    {0x01, u"|en|RANGE FREQ 2", {7, 9}},
});

// The texts come in pairs here. 0x08 and 0x04 share FLUIDTEMP. LIM but set their classes in
// different orders, 7, 2, 9 against 2, 7, so each brace keeps its order as written.
inline constexpr auto byte9 = std::to_array<frame::BitEntry>({
    {0x80, u"|en|EL.DYN.SENSOR", {0}},
    {0x40, u"|en|EL.DYN.SENSOR", {0}},
    {0x20, u"|en|CARR.TEMP.LIM", {7, 2, 9}},
    {0x10, u"|en|CARR.TEMP.LIM", {7, 2, 9}},
    {0x08, u"|en|FLUIDTEMP. LIM", {7, 2, 9}},
    {0x04, u"|en|FLUIDTEMP. LIM", {2, 7}},
    {0x02, u"|en|FREQ. LIMIT", {7, 9}},
    {0x01, u"|en|FREQ. LIMIT", {7, 9}},
});

// AMP.FAULT names three bits, 0x08, 0x04 and 0x02. EL.DYN.SENSOR at 0x01 repeats the text of
// byte9's 0x80 and 0x40.
inline constexpr auto byte10 = std::to_array<frame::BitEntry>({
    {0x80, u"|en|EMPTY PIPE", {7, 9}},
    {0x40, u"|en|SIGNAL TOO LOW CH2 47", {0}},
    {0x20, u"|en|SIGNAL TOO LOW CH1 47", {0}},
    {0x10, u"|en|SIGNAL TOO LOW 44", {0}},
    {0x08, u"|en|AMP.FAULT", {0}},
    {0x04, u"|en|AMP.FAULT", {0}},
    {0x02, u"|en|AMP.FAULT", {0}},
    {0x01, u"|en|EL.DYN.SENSOR", {0}},
});

// 0x04 and 0x02 set class 6 then 9 rather than 7 then 9. BATCH TIME recurs in byte12 at 0x02.
inline constexpr auto byte11 = std::to_array<frame::BitEntry>({
    {0x80, u"|en|BATCH QUANTITY", {7, 9}},
    {0x40, u"|en|BATCH TIME", {7, 9}},
    {0x20, u"|en|EPD FULL?EMPTY", {7, 9}},
    {0x10, u"|en|EPD FULL=EMPTY", {7, 9}},
    {0x08, u"|en|EPD FAILURE", {7, 9}},
    {0x04, u"|en|EPD ADJ. NOT OK", {6, 9}},
    {0x02, u"|en|ZERO ADJ. NOT OK", {6, 9}},
    {0x01, u"|en|FLOW RANGE", {7, 9}},
});

// Bits 0x08 and 0x04 have no entry, so this byte has 6 entries rather than 8.
inline constexpr auto byte12 = std::to_array<frame::BitEntry>({
    {0x80, u"|en|DOWNLOAD ACTIVE", {7, 9}},
    {0x40, u"|en|SOUND VELOC.RANGE CH2 47", {7, 9}},
    {0x20, u"|en|SOUND VELOC.RANGE CH1 47", {7, 9}},
    {0x10, u"|en|SOUND VELOC.RANGE 44", {7, 9}},
    {0x02, u"|en|BATCH TIME", {7, 9}},
    {0x01, u"|en|PROGRESS NOTE", {7, 9}},
});

// BATCH RUNNING names both 0x10 and 0x04.
inline constexpr auto byte13 = std::to_array<frame::BitEntry>({
    {0x80, u"|en|NOISE LIMIT", {7, 9}},
    {0x40, u"|en|TUBE NOT OSC.", {7, 9}},
    {0x20, u"|en|OSC.AMP.LIM.", {7, 9}},
    {0x10, u"|en|BATCH RUNNING", {7, 9}},
    {0x08, u"|en|BATCH HOLD", {7, 9}},
    {0x04, u"|en|BATCH RUNNING", {7, 9}},
    {0x02, u"|en|EPD ADJ.RUNNING", {7, 9}},
    {0x01, u"|en|UPLOAD ACTIVE", {7, 9}},
});

inline constexpr auto byte14 = std::to_array<frame::BitEntry>({
    {0x80, u"|en|SIM.CURR.OUT 1", {7, 9}},
    {0x40, u"|en|POS.ZERO-RET.CH1&CH2 47", {7, 9}},
    {0x20, u"|en|POS.ZERO-RET.CH2 47", {7, 9}},
    {0x10, u"|en|POS.ZERO-RET.CH1 47", {7, 9}},
    {0x08, u"|en|POS.ZERO-RET.", {7, 9}},
    {0x04, u"|en|INITIALIZATION CH2 47", {7, 9}},
    {0x02, u"|en|INITIALIZATION CH1 47", {7, 9}},
    {0x01, u"|en|INITIALIZATION 44", {7, 9}},
});

inline constexpr auto byte15 = std::to_array<frame::BitEntry>({
    {0x80, u"|en|SIM.PULSE 1", {7, 9}},
    {0x40, u"|en|SIM.FREQ.OUT 4", {7, 9}},
    {0x20, u"|en|SIM.FREQ.OUT 3", {7, 9}},
    {0x10, u"|en|SIM.FREQ.OUT 2", {7, 9}},
    {0x08, u"|en|SIM.FREQ.OUT 1", {7, 9}},
    {0x04, u"|en|SIM.CURR.OUT 4", {7, 9}},
    {0x02, u"|en|SIM.CURR.OUT 3", {7, 9}},
    {0x01, u"|en|SIM.CURR.OUT 2", {7, 9}},
});

inline constexpr auto byte16 = std::to_array<frame::BitEntry>({
    {0x80, u"|en|SIM.STAT./REL.OUT 1", {7, 9}},
    {0x40, u"|en|SIM.STAT.OUT 4", {7, 9}},
    {0x20, u"|en|SIM.STAT.OUT 3", {7, 9}},
    {0x10, u"|en|SIM.STAT.OUT 2", {7, 9}},
    {0x08, u"|en|SIM.STAT.OUT 1", {7, 9}},
    {0x04, u"|en|SIM.PULSE 4", {7, 9}},
    {0x02, u"|en|SIM.PULSE 3", {7, 9}},
    {0x01, u"|en|SIM.PULSE 2", {7, 9}},
});

inline constexpr auto byte17 = std::to_array<frame::BitEntry>({
    {0x80, u"|en|SIM.STATUS.IN 1", {7, 9}},
    {0x40, u"|en|SIM.CURR.IN 4", {7, 9}},
    {0x20, u"|en|SIM.CURR.IN 3", {7, 9}},
    {0x10, u"|en|SIM.CURR.IN 2", {7, 9}},
    {0x08, u"|en|SIM.CURR.IN 1", {7, 9}},
    {0x04, u"|en|SIM.STAT./REL.OUT 4", {7, 9}},
    {0x02, u"|en|SIM.STAT./REL.OUT 3", {7, 9}},
    {0x01, u"|en|SIM.STAT./REL.OUT 2", {7, 9}},
});

// The two channel-measurand bits set class 1 then 7; the other bits of this byte set 7 then 9.
inline constexpr auto byte18 = std::to_array<frame::BitEntry>({
    {0x80, u"|en|SIM.MEASUR.CH2", {1, 7}},
    {0x40, u"|en|SIM.MEASUR.CH1", {1, 7}},
    {0x20, u"|en|SIM.MASSFLOW", {7, 9}},
    {0x10, u"|en|SIM.MEASURAND 44", {7, 9}},
    {0x08, u"|en|SIM.FAILSAFE", {7, 9}},
    {0x04, u"|en|SIM.STATUS.IN 4", {7, 9}},
    {0x02, u"|en|SIM.STATUS.IN 3", {7, 9}},
    {0x01, u"|en|SIM.STATUS.IN 2", {7, 9}},
});

// FLUID INHOM. at 0x04 sets class 2 alone. NOISE LIMIT names 0x10 and 0x08 here and also byte13's
// 0x80.
inline constexpr auto byte19 = std::to_array<frame::BitEntry>({
    {0x80, u"|en|DENS.DEV. LIMIT", {7, 9}},
    {0x40, u"|en|M.FL.DEV. LIMIT", {7, 9}},
    {0x20, u"|en|FLOW LIMIT", {7, 9}},
    {0x10, u"|en|NOISE LIMIT", {7, 9}},
    {0x08, u"|en|NOISE LIMIT", {7, 9}},
    {0x04, u"|en|FLUID INHOM.", {2}},
    {0x02, u"|en|EXC.CURR. LIMIT", {7, 9}},
    {0x01, u"|en|EMPTY PIPE", {7, 9}},
});

// The NOT OK bit at 0x20 sets 6 then 9, like the NOT OK bits of bytes 11, 21 and 22.
inline constexpr auto byte20 = std::to_array<frame::BitEntry>({
    {0x80, u"|en|ZERO ADJ.RUNNING CH1 47", {7, 9}},
    {0x40, u"|en|MEAS.FLUID RUNNING", {7, 9}},
    {0x20, u"|en|ZERO ADJ.NOT OK", {6, 9}},
    {0x10, u"|en|ZERO ADJ.RUNNING", {7, 9}},
    {0x08, u"|en|EL.DYN.SENS. LIMIT", {7, 9}},
    {0x04, u"|en|T.DAMP.DEV. LIMIT", {7, 9}},
    {0x02, u"|en|TEMP.DEV. LIMIT", {7, 9}},
    {0x01, u"|en|REF.D.DEV. LIMIT", {7, 9}},
});

inline constexpr auto byte21 = std::to_array<frame::BitEntry>({
    {0x80, u"|en|WALL THICKNESS CALIBR.RUN CH1 47", {7, 9}},
    {0x40, u"|en|WALL THICKNESS MEAS.RUN CH2 47", {7, 9}},
    {0x20, u"|en|WALL THICKNESS MEAS.RUN CH1 47", {7, 9}},
    {0x10, u"|en|ZERO ADJ.CH1&CH2 NOT OK", {6, 9}},
    {0x08, u"|en|ZERO ADJ.CH2 NOT OK", {6, 9}},
    {0x04, u"|en|ZERO ADJ.CH1 NOT OK", {6, 9}},
    {0x02, u"|en|ZERO ADJ.RUNNING CH1&CH2 47", {7, 9}},
    {0x01, u"|en|ZERO ADJ.RUNNING CH2 47", {7, 9}},
});

// 0x80, 0x40 and 0x08 set class 7 alone; the module and calibration bits keep the pairs used
// elsewhere.
inline constexpr auto byte22 = std::to_array<frame::BitEntry>({
    {0x80, u"|en|DEV. FLOW VEL. CH1", {7}},
    {0x40, u"|en|DEV. VOL. FLOW CH1", {7}},
    {0x20, u"|en|SW-K-MODL", {7, 9}},
    {0x10, u"|en|HW-K-MODL", {7, 9}},
    {0x08, u"|en|2ND MODULE NO APP.", {7}},
    {0x04, u"|en|WALL THICKNESS CALIBR.CH2 NOT OK", {6, 9}},
    {0x02, u"|en|WALL THICKNESS CALIBR.CH1 NOT OK", {6, 9}},
    {0x01, u"|en|WALL THICKNESS CALIBR.RUN CH2 47", {7, 9}},
});

// Every bit of this byte sets class 7 alone.
inline constexpr auto byte23 = std::to_array<frame::BitEntry>({
    {0x80, u"|en|DEV. SOUND VEL. CH2", {7}},
    {0x40, u"|en|DEV. SIGNAL CH2", {7}},
    {0x20, u"|en|DEV. FLOW VEL. CH2", {7}},
    {0x10, u"|en|DEV. VOL. FLOW CH2", {7}},
    {0x08, u"|en|DEV. CC.COEF. CH1", {7}},
    {0x04, u"|en|DEV. TRAN.TIME CH1", {7}},
    {0x02, u"|en|DEV. SOUND VEL. CH1", {7}},
    {0x01, u"|en|DEV. SIGNAL CH1", {7}},
});

// Only the five lowest bits are defined. 0x80, 0x40 and 0x20 have no entry, which leaves 5
// entries.
inline constexpr auto byte24 = std::to_array<frame::BitEntry>({
    {0x10, u"|en|DEV. AVG. SOUND VEL.", {7}},
    {0x08, u"|en|DEV. AVG. FLOW VEL.", {7}},
    {0x04, u"|en|DEV. AVG. VOL. FLOW", {7}},
    {0x02, u"|en|DEV. CC.COEF. CH2", {7}},
    {0x01, u"|en|DEV. TRAN.TIME CH2", {7}},
});

// The array is indexed by byte number, 0 to 24. Holding spans lets tables of 8, 6 and 5 entries
// share one element type. The spans refer to the inline constexpr arrays above, which have static
// storage.
inline constexpr auto status_bytes = std::to_array<std::span<const frame::BitEntry>>({
    byte0,  byte1,  byte2,  byte3,  byte4,  byte5,  byte6,  byte7,  byte8,  byte9,  byte10, byte11, byte12,
    byte13, byte14, byte15, byte16, byte17, byte18, byte19, byte20, byte21, byte22, byte23, byte24,
});

// Sums the entries of all 25 tables: 23 full bytes of 8 give 184, plus 6 for byte12 and 5 for
// byte24, 195 in all. Adding or removing a bit entry fails compilation until this count changes
// with it.
static_assert([] {
    std::size_t bits = 0;
    for (auto b : status_bytes) bits += b.size();
    return bits == 195;
}());

// Bytes 0 to 16 have a help text that names the byte by its help number:
// 1 to 6 for bytes 0 to 5, 15 to 25 for bytes 6 to 16.
inline constexpr int last_byte_with_help = 16;
// Bytes 17 to 19 set their class flags before their handling; bytes 20 to 24
// the other way round.
inline constexpr int last_byte_classes_first = 19;
// Maps a byte to the number its help text names. Bytes 0 to 5 give 1 to 6; from byte 6 the offset
// is 9, so byte 6 gives 15 and byte 16 gives 25. Numbers 7 to 14 are never produced, and only
// bytes up to last_byte_with_help reach this function.
inline constexpr int help_number(int byte) {
    return byte <= 5 ? byte + 1 : byte + 9;
}

// Widens each char of std::to_string one at a time. The result holds only digits and perhaps a
// minus sign, all ASCII, so each keeps its value as a char16_t; 25 gives u"25".
inline std::u16string number_text(int n) {
    std::u16string text;
    for (char c : std::to_string(n)) text += static_cast<char16_t>(c);
    return text;
}

// Builds the four-language help, with the same help number in every section. Byte 7, for example,
// reads "Field Device Specific Status Byte 16-" in English and "Zustand Byte 16-" in German.
inline std::u16string status_byte_help(int byte) {
    const std::u16string n = number_text(help_number(byte));
    return u"Field Device Specific Status Byte " + n +
           u"- Data that has Field Device status information relating to: failures / warnings / status of "
           u"process's."
           u"|fr|Octet d'état d'instrument " +
           n +
           u"- Octet contenant des informations d'état relatives à des défaillances / des avertissements / des "
           u"procédés."
           u"|de|Feldgerätspezifischer Zustand Byte " +
           n +
           u"- Daten über feldgerätespezifische Informationen wie: Ausfall / Warnungen / Prozeßzustand."
           u"|kt|fwi-rudodebaisu supesifwiltuku sute-tasu baito " +
           n + u" - kosyou / keikoku / purosesuno sute-tasuni kannrennsuru fwi-rudodebaisu zyouhouno de-tadesu.";
}

// Builds status byte `byte` (0 to 24) on v.
inline void build_status_byte(frame::Variable& v, int byte) {
    // The label numbers the byte itself, not its help number, so byte 7 gets STATUS 7 beside help
    // text 16.
    const std::u16string label = u"|en|STATUS " + number_text(byte);
    // Texts, handling and class flags, in the order of the byte's group.
    if (byte <= last_byte_with_help) {
        // Only bytes 0 to 16 get a help text. All three branches set the same handling and the
        // same classes 8, 10 and 9; they differ only in the order of the calls.
        v.help(status_byte_help(byte));
        v.label(label);
        v.handling(frame::ReadOnly);
        v.classes({8, 10, 9});
    } else if (byte <= last_byte_classes_first) {
        v.label(label);
        v.classes({8, 10, 9});
        v.handling(frame::ReadOnly);
    } else {
        v.label(label);
        v.handling(frame::ReadOnly);
        v.classes({8, 10, 9});
    }
    // Runs after the texts and flags in every branch. at() throws std::out_of_range for a byte
    // outside 0 to 24, so any caller other than the template below must keep to that range.
    frame::bit_enum_type(v, status_bytes.at(static_cast<std::size_t>(byte)));
}

}  // namespace detail

// Each N is a separate function with the same signature, so the table can name it as a template
// argument. The static_assert turns an index outside 0 to 24 into a compile error instead of the
// throw in build_status_byte.
template <int N>
void VarAttrs_xmtr_specific_status(frame::Variable& v) {
    static_assert(N >= 0 && N <= 24, "there are 25 status bytes");
    detail::build_status_byte(v, N);
}

}  // namespace hart
