/*
 * Builds the choice lists for the six display-line assignment variables. One table holds every
 * choice with a bit mask of the lists (main, additional, information) that offer it and a tag for
 * when it is offered. make_list filters the table for one list and turns each tag into a host
 * condition. choice_list builds the three lists once and hands out references. The explicitly
 * instantiated VarAttrs_HMIASSIGNLINE picks its line's list and attaches it as the enumeration.
 */
#include "variables/display/assignment.h"

#include <array>

namespace display {
namespace {

// The lists that offer a choice.
constexpr unsigned M = 1;  // the main lines
constexpr unsigned A = 2;  // the additional lines
constexpr unsigned I = 4;  // the information lines

constexpr unsigned in(ChoiceList list) {
    switch (list) {
    case ChoiceList::main: return M;
    case ChoiceList::additional: return A;
    case ChoiceList::information: return I;
    }
    // Reached only for a value outside the three enumerators; 0 shares no bit with any mask, so
    // such a list would be empty.
    return 0;
}

// When a choice is offered.
enum class Offered {
    // Rows tagged always get a plain entry in make_list and never pass through condition.
    always,
    channel1,
    channel2,
    both_channels,
    current_output2,  // a current-output module in slot 2 or slot 3
    current_output3,  // current-output modules in both slots
    pulse_output1,    // a pulse/frequency-output module in slot 2 or slot 3
    pulse_output2,    // pulse/frequency-output modules in both slots
    totalizer1,
    totalizer2,
    totalizer3,
    service,  // the service level only
};

// Turns a tag into a condition on host variables; the hardware table entries of slots 2 and 3 are
// compared with the module codes below.
frame::AnyCondition condition(Offered offered) {
    using frame::var;
    const auto slot2 = var(u"HWBLOCKTABLEENTRY2");
    const auto slot3 = var(u"HWBLOCKTABLEENTRY3");
    constexpr int current_output = 96;
    constexpr int pulse_output = 68;
    switch (offered) {
    case Offered::always: break;
    case Offered::channel1: return channel1_on;
    case Offered::channel2: return channel2_on;
    case Offered::both_channels: return both_channels_on;
    // Example: slot 2 holding current_output and slot 3 holding pulse_output makes current_output2
    // and pulse_output1 hold, but not current_output3 or pulse_output2.
    case Offered::current_output2: return slot2 == current_output || slot3 == current_output;
    case Offered::current_output3: return slot2 == current_output && slot3 == current_output;
    case Offered::pulse_output1: return slot2 == pulse_output || slot3 == pulse_output;
    case Offered::pulse_output2: return slot2 == pulse_output && slot3 == pulse_output;
    // A totalizer counts as assigned when its TOTASSIGN value is anything but 0.
    case Offered::totalizer1: return var(u"TOTASSIGN1") != 0;
    case Offered::totalizer2: return var(u"TOTASSIGN2") != 0;
    case Offered::totalizer3: return var(u"TOTASSIGN3") != 0;
    // Only the locking state equal to 2 qualifies, so a higher state does not.
    case Offered::service: return frame::HMISTATELOCKING == 2;
    }
    // Reached for always and for any value outside the enumerators; the result always holds.
    return frame::Always{true};
}

struct Choice {
    LONG value;
    frame::Name text;
    unsigned lists;
    Offered offered;
};

// Every choice, in the order of the lists; each value has one text and one
// condition in every list that offers it.
// clang-format off
constexpr std::array<Choice, 35> choices{{
    {0, u"|en|OFF|de|AUS|fr|ARRET|it|INATTIVO", M | A | I, Offered::always},
    {1, u"|en|VOLUME FLOW  CH1|de|VOLUMENFLUSS  K1|fr|DEBIT VOLUME CH1|it|PORTATAVOLUM.CH1", M | A | I, Offered::channel1},
    {2, u"|en|VOLUME FLOW  CH2|de|VOLUMENFLUSS  K2|fr|DEBIT VOLUME CH2|it|PORTATAVOLUM.CH2", M | A | I, Offered::channel2},
    {3, u"|en|CALC.VOLUME FLOW|de|BERECH.VOL.FLUSS|fr|CALC.DEBIT.VOL.|it|PORTATAVOLUM.CAL", M | A | I, Offered::both_channels},
    {4, u"|en|VOL.FLOW %   CH1|de|VOL.FLUSS %   K1|fr|VOL.FLOW % CH1|it|PORT.VOLUM.% CH1", M | A | I, Offered::channel1},
    {5, u"|en|VOL.FLOW %   CH2|de|VOL.FLUSS %   K2|fr|VOL.FLOW % CH2|it|PORT.VOLUM.% CH2", M | A | I, Offered::channel2},
    {6, u"|en|CALC. VOL.FLOW %|de|BER. VOL.FLUSS %|fr|CALC. VOL.FLOW %|it|PORT.VOLUM.CAL.%", M | A | I, Offered::both_channels},
    {19, u"|en|SOUND VELOC. CH1|de|SCHALLGESCHW. K1|fr|VITESSE SON  CH1|it|VELOC.SUONO  CH1", M | A | I, Offered::channel1},
    {20, u"|en|SOUND VELOC. CH2|de|SCHALLGESCHW. K2|fr|VITESSE SON  CH2|it|VELOC.SUONO  CH2", M | A | I, Offered::channel2},
    {21, u"|en|SOUND VELOC. AVG|de|MITTLERE SCHALLG|fr|VIT.MOYEN. SON|it|VELOC.SUONOMEDIA", M | A | I, Offered::both_channels},
    {22, u"|en|SIG.STRENGTH CH1|de|SIGNALSTÄRKE  K1|fr|AMPL.SIGNAL  CH1|it|AMPIEZZA SEGNCH1", M | A | I, Offered::channel1},
    {23, u"|en|SIG.STRENGTH CH2|de|SIGNALSTÄRKE  K2|fr|AMPL.SIGNAL  CH2|it|AMPIEZZA SEGNCH2", M | A | I, Offered::channel2},
    {33, u"|en|FLOW VELOC.  CH1|de|DURCHF.GESCHW.K1|fr|FLOW VELOC. CH1|it|VELOC.DEFLUS.CH1", M | A | I, Offered::channel1},
    {34, u"|en|FLOW VELOC.  CH2|de|DURCHF.GESCHW.K2|fr|FLOW VELOC. CH2|it|VELOC.DEFLUS.CH2", M | A | I, Offered::channel2},
    {35, u"|en|FLOW VELOC. AVG|de|MITTL.DURCHF.GES|fr|FLOW VELOC.AVG|it|VELOC.DEFL.MEDIA", M | A | I, Offered::both_channels},
    {36, u"|en|VOL.FLOWBAR% CH1|de|VOL.FL. BAR.% K1|fr|VOL.FLOWBAR% CH1|it|POR.VOL.BAR% CH1", A | I, Offered::channel1},
    {37, u"|en|VOL.FLOWBAR% CH2|de|VOL.FL. BAR.% K2|fr|VOL.FLOWBAR% CH2|it|POR.VOL.BAR% CH2", A | I, Offered::channel2},
    {38, u"|en|CALC.VOL.FL.BAR%|de|BER.VOL.FL.BAR.%|fr|CALC.VOL.FL.BAR%|it|POR.VOL.CAL.BAR%", A | I, Offered::both_channels},
    {45, u"|en|SIGNAL BAR   CH1|de|SIGNAL BAR    K1|fr|AMPL.S.BAR   CH1|it|B/GINT.SEG.  CH1", A | I, Offered::channel1},
    {46, u"|en|SIGNAL BAR   CH2|de|SIGNAL BAR    K2|fr|AMPL.S.BAR   CH2|it|B/GINT.SEG.  CH2", A | I, Offered::channel2},
    {50, u"|en|ACTUAL CURRENT1|de|ISTWERT STROM 1|fr|COURANT NOM. 1|it|CORRENTENOMIN. 1", M | A | I, Offered::always},
    {51, u"|en|ACTUAL CURRENT2|de|ISTWERT STROM 2|fr|COURANT NOM. 2|it|CORRENTENOMIN. 2", M | A | I, Offered::current_output2},
    {52, u"|en|ACTUAL CURRENT3|de|ISTWERT STROM 3|fr|COURANT NOM. 3|it|CORRENTENOMIN. 3", M | A | I, Offered::current_output3},
    {53, u"|en|ACTUAL FREQ. 1|de|ISTWERT FREQ. 1|fr|LECTURE FREQ. 1|it|FREQ.ATTUALE 1", M | A | I, Offered::pulse_output1},
    {54, u"|en|ACTUAL FREQ. 2|de|ISTWERT FREQ. 2|fr|LECTURE FREQ. 2|it|FREQ.ATTUALE 2", M | A | I, Offered::pulse_output2},
    {55, u"|en|TOTALIZER 1|de|SUMMENZÄHLER 1|fr|TOTALISATEUR 1|it|TOTALIZZATORE 1", M | A | I, Offered::totalizer1},
    {56, u"|en|TOTALIZER 2|de|SUMMENZÄHLER 2|fr|TOTALISATEUR 2|it|TOTALIZZATORE 2", M | A | I, Offered::totalizer2},
    {57, u"|en|TOTALIZER 3|de|SUMMENZÄHLER 3|fr|TOTALISATEUR 3|it|TOTALIZZATORE 3", M | A | I, Offered::totalizer3},
    {58, u"|en|TAG NAME|de|MESSSTELLENBEZNG|fr|NOM REPERE|it|NOME TAG", A | I, Offered::channel1},
    {62, u"|en|OPER/SYS.CONDIT.|de|BETR/SYS.ZUSTAND|fr|CONDIT.FONCT.SYS|it|CONDIZ.OPER/SIST", I, Offered::always},
    {65, u"|en|FLOW DIRECT. CH1|de|DURCHFL.RICHT.K1|fr|SENS ECOUL.  CH1|it|DIR.FLUSSO   CH1", A | I, Offered::channel1},
    {66, u"|en|FLOW DIRECT. CH2|de|DURCHFL.RICHT.K2|fr|SENS ECOUL.  CH2|it|DIR.FLUSSO   CH2", A | I, Offered::channel2},
    {67, u"|en|CALC. FLOW DIR.|de|BERECH.FL.RICHT.|fr|CALC. FLOW DIR.|it|DIREZIONeCALCOL.", A | I, Offered::both_channels},
    {69, u"|en|DELTA T CH1|de|DELTA T K1|fr|DELTA T CH1|it|DELTA T CH1", M | A | I, Offered::service},
    {73, u"|en|DELTA T CH2|de|DELTA T K2|fr|DELTA T CH2|it|DELTA T CH2", M | A | I, Offered::service},
}};
// clang-format on

// A list's enumeration: each conditional choice in a block of its own.
frame::Enumeration make_list(ChoiceList list) {
    frame::Enumeration e;
    // The row count is fixed in the array's type: more initializers fail to compile, and fewer
    // leave zeroed rows whose empty mask is skipped here.
    for (const Choice& c : choices) {
        // Example: row 62 has mask I (4); for the main list 4 & 1 is 0, so it is skipped, and the
        // main list ends with 25 of the 35 rows.
        if (!(c.lists & in(list))) continue;
        // Unconditional rows become plain entries; each other row gets its own when block, so rows
        // sharing a tag are not merged and table order is kept.
        if (c.offered == Offered::always) {
            e.entry(c.value, c.text);
        } else {
            e.when(condition(c.offered), {{c.value, std::u16string(c.text), u"", u""}});
        }
    }
    return e;
}

const frame::Enumeration& choice_list(ChoiceList list) {
    // Built once on the first call (static locals initialize once, even across threads), so the
    // returned references stay valid for the program's life.
    static const std::array<frame::Enumeration, 3> lists{make_list(ChoiceList::main), make_list(ChoiceList::additional),
                                                         make_list(ChoiceList::information)};
    // Indexes by the enum's underlying value, so ChoiceList must keep main, additional and
    // information as 0, 1 and 2 to match the order above.
    return lists[static_cast<std::size_t>(list)];
}

}  // namespace

template <Line L>
void VarAttrs_HMIASSIGNLINE(frame::Variable& v) {
    v.validity();
    v.classes({2});
    v.label(u"|en|ASSIGN|de|ZUORDNUNG|fr|AFFECTATION|it|ASSEGNAZIONE");
    v.handling(frame::LockRule);
    v.post_edit_actions({u"give_update_notice"});
    // line_data supplies the line's list, so several of the six lines share one of the three
    // enumerations; the lists are built on the first call for any line.
    v.enum_type(1, choice_list(line_data(L).list));
}

template <Line L>
void VarValidity_HMIASSIGNLINE(frame::Variable& v) {
    // Called with no condition, matching the validity call in VarAttrs_HMIASSIGNLINE.
    v.validity();
}

// The templates are defined only here, so other files can link just these six Line values; a new
// Line needs both of its lines added.
template void VarAttrs_HMIASSIGNLINE<Line::main>(frame::Variable&);
template void VarValidity_HMIASSIGNLINE<Line::main>(frame::Variable&);
template void VarAttrs_HMIASSIGNLINE<Line::multiplex_main>(frame::Variable&);
template void VarValidity_HMIASSIGNLINE<Line::multiplex_main>(frame::Variable&);
template void VarAttrs_HMIASSIGNLINE<Line::additional>(frame::Variable&);
template void VarValidity_HMIASSIGNLINE<Line::additional>(frame::Variable&);
template void VarAttrs_HMIASSIGNLINE<Line::multiplex_additional>(frame::Variable&);
template void VarValidity_HMIASSIGNLINE<Line::multiplex_additional>(frame::Variable&);
template void VarAttrs_HMIASSIGNLINE<Line::information>(frame::Variable&);
template void VarValidity_HMIASSIGNLINE<Line::information>(frame::Variable&);
template void VarAttrs_HMIASSIGNLINE<Line::multiplex_information>(frame::Variable&);
template void VarValidity_HMIASSIGNLINE<Line::multiplex_information>(frame::Variable&);

}  // namespace display
