// The attributes of every method as a table (label, help, class, and the
// calls that write them), and their validity: always the object's own.
#include <optional>

#include "frame/catalogue.h"
#include "tests/description/methods_support.h"
#include "tests/figures.h"

namespace {

using namespace methods_tests;

// Fixture with no members of its own; every setup comes from Methods.
class MethodAttributes : public Methods {};

// One help text shared by the three TrimmCurrOutp rows; calls quotes it whole, so the expected
// SetHelp argument carries every language section in this one string.
const char16_t* const trim_help =
    u"Digital to Analog Trim- Allows the calibration of a selected Analog Output with an external reference at the "
    u"operating endpoints of the Analog Output.|fr|Ajustage de sortie analogique- Permet l'étalonnage d'une sortie "
    u"analogique sélectionnée par rapport à une référence externe aux limites de la plage de fonctionnement de la "
    u"sortie analogique.|de|Digital zu Analog Abgleich- ermöglicht die Einstellung eines gewählten Analogausgangs "
    u"mit einem Referenznormal an den Endpunkten des analogen Ausgangs.|kt|.b.D/A .e.torimu (dezitaru/anarogu "
    u"torimu) - opere-thinngu enndopoinntonitaisuru anarogusyuturyokuto gaibusizikeitono kyaribure-syonnwo "
    u"okonaimasu.";

// One registered method and what its attribute builder must write. The first test joins the method
// names in table order and compares them with the catalogue, so rows must keep registration order.
struct Row {
    const char16_t* method;
    const char16_t* label;  // null: none
    const char16_t* help;   // null: none
    // Otherwise the one flag index the builder must leave set after clearing flags 0 to 10.
    int cls;                // -1: flags left alone
};

// In registration order.
const Row rows[] = {
    {u"return_to_normal",
     u"Aborting return to normal|fr|Abandon retour norm|de|Abbruch Rückk. zu normal|kt|no-marumo-doni modosimasu",
     nullptr, -1},
    {u"set_locking_state_offline", nullptr, nullptr, -1},
    {u"give_update_notice", u"Edit Notice",
     u"Note to the operator that this information must be sent before further editing.", -1},
    {u"send_HMIACCESSCODE", u"SEND_TO_DEVICE11", nullptr, 1},
    {u"rd_HMIACCESSCODE", u"READ_FROM_DEVICE11", nullptr, 1},
    {u"rd_HMISTATELOCKING", u"READ_FROM_DEVICE11", nullptr, 1},
    {u"SetFloatValToZero", u"SetFloatValToZero", nullptr, 8},
    {u"rd_SYSUNITARBITRARYVOL", u"READ_FROM_DEVICE11", nullptr, 1},
    {u"IsCurr2Symmetry", u"IsCurr2Symmetry", nullptr, 8},
    {u"IsCurr3Symmetry", u"IsCurr3Symmetry", nullptr, 8},
    {u"send_CURROUTPADJSEL1", u"SEND_TO_DEVICE11", nullptr, 1},
    {u"TrimmCurrOutp1", u"TrimmCurrOutp1", trim_help, 8},
    {u"send_CURROUTPADJSEL2", u"SEND_TO_DEVICE11", nullptr, 1},
    {u"TrimmCurrOutp2", u"TrimmCurrOutp2", trim_help, 8},
    {u"send_CURROUTPADJSEL3", u"SEND_TO_DEVICE11", nullptr, 1},
    {u"TrimmCurrOutp3", u"TrimmCurrOutp3", trim_help, 8},
    {u"IsFreq1Symmetry", u"IsFreq1Symmetry", nullptr, 8},
    {u"IsFreq2Symmetry", u"IsFreq2Symmetry", nullptr, 8},
    {u"IsState1Symmetry", u"IsState1Symmetry", nullptr, 8},
    {u"IsState2Symmetry", u"IsState2Symmetry", nullptr, 8},
    {u"IsRel1Symmetry", u"IsRel1Symmetry", nullptr, 8},
    {u"IsRel2Symmetry", u"IsRel2Symmetry", nullptr, 8},
    {u"IsPulseFreqAssign", u"IsPulseFreqAssign", nullptr, 8},
    {u"send_PROCPARAPIPESTANDARD1", u"SEND_TO_DEVICE21", nullptr, 1},
    {u"rd_PROCPARALINERMATERIAL1", u"READ_FROM_DEVICE21", nullptr, 1},
    {u"send_PROCPARAPIPESTANDARD2", u"SEND_TO_DEVICE21", nullptr, 1},
    {u"rd_PROCPARALINERMATERIAL2", u"READ_FROM_DEVICE21", nullptr, 1},
    {u"reset_config_change_flag", u"|en|Rst conf chgd flag", nullptr, 8},
    {u"__QIR__ResetCCFMethod", u"|en|Clear Configuration Changed Flag|de|Löschen des Konfigurationsmerkers",
     u"|en|Clear the Configuration Changed Flag of the device. It has to be cleared manually.|de|Zurücksetzen des "
     u"Konfigurationsmerkers (Configuration Changed Flag). Es muss vom Anwender manuell zurückgesetzt werden.",
     9},
    {u"header_status_update", u"Updates header Status", nullptr, 0},
};

// The calls of a builder: label, help, then the class on flags fetched twice;
// give_update_notice writes its help first.
Lines calls(const Row& r) {
    // Builds the trace that compute must produce for the row, so the test can compare it line for
    // line.
    Lines l;
    const std::string label = r.label ? "Obj: IDDMethod.SetLabel(" + refkit::quote(r.label) + ")" : "";
    const std::string help = r.help ? "Obj: IDDMethod.SetHelp(" + refkit::quote(r.help) + ")" : "";
    // Help before label, and no class calls; this holds only because that row has both texts and
    // cls -1.
    if (std::u16string_view(r.method) == u"give_update_notice") return {help, label};
    if (r.label) l.push_back(label);
    if (r.help) l.push_back(help);
    // No flag calls at all, which is why the flags 3 and 10 preset in the test must survive for
    // these rows.
    if (r.cls < 0) return l;
    // The flags object is fetched, all eleven flags are cleared, it is fetched again and the class
    // is set. For cls 8 that adds 14 lines after the label and help lines.
    l.push_back("Obj: IDDMethod.ClassFlags -> DDMethodClassFlags#1");
    for (int n = 0; n <= 10; ++n)
        l.push_back("DDMethodClassFlags#1: IDDMethodClassFlags.SetFlag(" + std::to_string(n) + ", false)");
    l.push_back("Obj: IDDMethod.ClassFlags -> DDMethodClassFlags#1");
    l.push_back("DDMethodClassFlags#1: IDDMethodClassFlags.SetFlag(" + std::to_string(r.cls) + ", true)");
    return l;
}

TEST_F(MethodAttributes, EveryMethodAsTheTableGivesIt) {
    std::string listed, registered;
    // Each name ends in a newline, so a failing comparison prints both whole lists, and a row out
    // of order fails as surely as a missing one.
    for (const Row& r : rows) listed += com::utf8(r.method) + "\n";
    for (auto method : frame::catalogue::methods()) registered += com::utf8(method) + "\n";
    ASSERT_EQ(listed, registered) << "the methods of `rows` here differ from those of methods/methods_table.h";
    int without_class = 0, with_help = 0;
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Row& r = rows[i];
        const std::string m =
            com::utf8(r.method) + " (its row in `rows` of tests/description/methods_attributes_test.cpp)";
        // Flags that a builder must either clear or leave as they are.
        refkit::DDMethod& held = method_object(r.method);
        // Preset flags 3 and 10 on the held object. A builder that clears must leave only r.cls
        // on, and one that leaves the flags alone must leave exactly these two on.
        held.class_flags().set(3, true);
        held.class_flags().set(10, true);

        auto result = compute(host::Kind::method, r.method);
        // The whole expected sequence, including the order of label and help and the two fetches
        // of ClassFlags.
        EXPECT_EQ(result.trace, calls(r)) << m;
        const auto& method = *refkit::impl<refkit::DDMethod>(result.object.get());
        // written records whether the builder set the label at all, so a row with a null label
        // also proves that SetLabel was never called.
        EXPECT_EQ(method.label().written, r.label != nullptr) << m;
        if (r.label) {
            EXPECT_EQ(method.label().value, r.label) << m;
        }
        EXPECT_EQ(method.help().written, r.help != nullptr) << m;
        if (r.help) {
            EXPECT_EQ(method.help().value, r.help) << m;
        }
        if (r.cls < 0) {
            // Both presets survive because no SetFlag call was made.
            EXPECT_EQ(method.class_flags().on(), (std::vector<LONG>{3, 10})) << m;
        } else {
            EXPECT_EQ(method.class_flags().on(), std::vector<LONG>{r.cls}) << m;
        }
        // As the builders wrote them.
        if (method.class_flags().on() == std::vector<LONG>{3, 10}) ++without_class;
        if (method.help().written) ++with_help;
    }
    constexpr const char* where = "the methods' attribute builders in methods/*.h; their rows in `rows` here";
    // Three rows have cls -1 and five have help: give_update_notice, the three TrimmCurrOutp rows
    // and __QIR__ResetCCFMethod.
    const figures::Figure figures[] = {
        figures::figure("methods without a class", 3, without_class, where),
        figures::figure("methods with a help text", 5, with_help, where),
    };
    EXPECT_TRUE(figures::agree(figures, "MethodAttributes (tests/description/methods_attributes_test.cpp)"));
}

TEST_F(MethodAttributes, ValidityIsTheObjectsOwn) {
    for (frame::catalogue::Name method : frame::catalogue::methods()) {
        // false, true, false makes each run follow a change, so a result stuck at one value or
        // carried over from the previous run fails.
        for (bool held : {false, true, false}) {
            method_object(method).set_validity(held);
            auto result = compute(host::Kind::method_validity, method);
            EXPECT_EQ(result.validity, held) << com::utf8(method);
            // The validity computation reads Validity once and makes no other call.
            EXPECT_EQ(result.trace, Lines{std::string("Obj: IDDMethod.Validity -> ") + (held ? "true" : "false")})
                << com::utf8(method);
        }
    }
}

}  // namespace
