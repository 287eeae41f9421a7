// The outcome variables of every HART transaction (device_status,
// comm_status, response_code) and the 25 transmitter-specific status bytes:
// their bit entries as the host holds them, and the order of their steps.
#include <algorithm>
#include <map>
#include <optional>

#include "tests/description/fixture.h"
#include "tests/figures.h"

namespace {

using testing_support::Description;
using testing_support::Lines;

// One bit entry as the host holds it.
struct Bit {
    // The bit mask under which the type holds the entry, e.g. 0x08.
    LONG key;
    std::u16string text;
    // The entry's status classes, in the order its class set reports them.
    std::vector<LONG> classes;
    std::optional<LONG> output_kind;  // the one output status, if any
    // Flag number to value for the output status; empty when there is none.
    std::map<LONG, bool> output_flags;
};

// Expected output status: its kind and the values of flags 0 and 1.
struct Output {
    LONG kind;
    bool flag0, flag1;
};

class HartStatus : public Description {
protected:
    // Builds the named variable for the host's current values and returns it as a DDVariable.
    refkit::DDVariable& variable(std::u16string_view name) { return computed<refkit::DDVariable>(host::Kind::var, name); }

    // The bit entries of a variable in the order the kit received them. Every
    // entry must carry its own key, help "", no action, no functional class
    // and a status-class set with an output-status list of at most one entry.
    std::vector<Bit> bits(const refkit::DDVariable& v) {
        std::vector<Bit> out;
        for (const auto& [key, entry] : v.type().bit_enum_values()) {
            Bit b{key, entry->description().value, {}, std::nullopt, {}};
            EXPECT_EQ(entry->value(), key);
            EXPECT_TRUE(entry->help() == u"") << key;
            EXPECT_TRUE(entry->action_set() && entry->action() == nullptr) << key;
            EXPECT_TRUE(entry->functional_class_set() && entry->functional_class() == nullptr) << key;
            const refkit::DDStatusClasses* classes = entry->status_classes();
            // An entry without a class set or an output-status list is reported and left out of
            // the result, so a later size check fails as well.
            if (!classes || !classes->output_statuses()) {
                ADD_FAILURE() << "bit " << key << " has no status classes or no output-status list";
                continue;
            }
            b.classes = classes->classes();
            const auto& outputs = classes->output_statuses()->list().entries();
            // More than one output status fails the check, but only the first is recorded.
            EXPECT_LE(outputs.size(), 1u) << key;
            if (!outputs.empty()) {
                const auto* o = refkit::impl<refkit::DDOutputStatus>(outputs.front().get());
                b.output_kind = o->kind();
                b.output_flags = o->flags();
            }
            out.push_back(std::move(b));
        }
        return out;
    }

    static std::vector<LONG> keys(const std::vector<Bit>& bits) {
        std::vector<LONG> k;
        for (const Bit& b : bits) k.push_back(b.key);
        return k;
    }
};

// The steps of a builder as the kinds of their first calls, in trace order.
std::vector<std::string> step_order(const Lines& trace) {
    // Unlike the kit variables' step order, "new DDVarType" is not a marker here, so "type" sits
    // at the first SetKind; post-read actions count as a step of their own.
    const std::pair<const char*, const char*> steps[] = {
        {"IDDVariable.SetHelp(", "help"},
        {"IDDVariable.SetLabel(", "label"},
        {"IDDVariable.SetHandling(", "handling"},
        {"IDDVariable.ClassFlags", "classes"},
        {"IDDVarType.SetKind(", "type"},
        {"IDDVariable.SetPostReadActions(", "post-read"},
    };
    std::vector<std::string> order;
    for (const std::string& line : trace)
        for (const auto& [marker, step] : steps)
            if (line.find(marker) != std::string::npos &&
                std::find(order.begin(), order.end(), step) == order.end())
                order.push_back(step);
    return order;
}

// The class flags set to true, in the order they were set.
std::vector<LONG> classes_set(const Lines& trace) {
    // Only IDDVarClassFlags lines ending in ", true)" count, so cleared flags and
    // IDDStatusClasses.SetFlag lines are skipped. stol stops at the comma:
    // "IDDVarClassFlags.SetFlag(12, true)" gives 12.
    std::vector<LONG> set;
    const std::string marker = "IDDVarClassFlags.SetFlag(";
    for (const std::string& line : trace) {
        const auto at = line.find(marker);
        if (at != std::string::npos && line.ends_with(", true)"))
            set.push_back(std::stol(line.substr(at + marker.size())));
    }
    return set;
}

bool calls(const Lines& trace, const std::string& marker) {
    return std::any_of(trace.begin(), trace.end(), [&](const std::string& l) { return l.find(marker) != std::string::npos; });
}

TEST_F(HartStatus, DeviceStatusBitsClassesAndOutputStatuses) {
    // A kind 5 bit enumeration of size 1; limit 128 is its highest bit, 0x80. It is read-only.
    auto& v = variable(u"device_status");
    EXPECT_EQ(v.type().kind(), 5);
    EXPECT_EQ(v.type().size(), 1);
    EXPECT_EQ(v.type().bit_enum_limit(), 128);
    EXPECT_TRUE(v.label() == u"Device status|de|Gerätestatus");
    EXPECT_TRUE(v.help().value.starts_with(u"Field Device Status- Data indicating"));
    EXPECT_EQ(v.class_flags().on(), (std::vector<LONG>{7, 9, 10}));
    EXPECT_TRUE(v.readable());
    EXPECT_FALSE(v.writable());

    struct Expected {
        LONG key;
        std::vector<LONG> classes;
        std::optional<Output> output;
    };
    // 0x04 and 0x08 share kind 2 with opposite flags.
    const Expected expected[] = {
        {0x01, {}, Output{0, false, true}}, {0x02, {}, Output{0, false, true}},
        {0x04, {}, Output{2, false, true}}, {0x08, {}, Output{2, true, false}},
        {0x10, {13}, std::nullopt},         {0x20, {5}, std::nullopt},
        {0x40, {5, 15}, std::nullopt},      {0x80, {13}, std::nullopt},
    };
    // Bits are compared by position, so the kit must receive them from 0x01 up to 0x80. Where an
    // output status is expected, its flag map must hold exactly flags 0 and 1.
    const auto got = bits(v);
    ASSERT_EQ(got.size(), std::size(expected));
    for (std::size_t i = 0; i < got.size(); ++i) {
        const Expected& e = expected[i];
        const Bit& b = got[i];
        EXPECT_EQ(b.key, e.key);
        EXPECT_EQ(b.classes, e.classes) << "bit " << e.key;
        if (e.output) {
            EXPECT_EQ(b.output_kind, e.output->kind) << "bit " << e.key;
            EXPECT_EQ(b.output_flags, (std::map<LONG, bool>{{0, e.output->flag0}, {1, e.output->flag1}}))
                << "bit " << e.key;
        } else {
            EXPECT_FALSE(b.output_kind) << "bit " << e.key << " has an output status";
        }
    }
    // 0x40 alone has no "|kt|" section.
    for (const Bit& b : got)
        EXPECT_EQ(b.text.find(u"|kt|") == std::u16string::npos, b.key == 0x40) << "bit " << b.key;
    // got[6] is bit 0x40, whose text has English, French and German sections only.
    EXPECT_EQ(got[6].text,
              u"A modification has been made to the configuration of the field device|fr|La configuration a "
              u"changé|de|Feldgerät Konfiguration wurde verändert");
}

TEST_F(HartStatus, DeviceStatusStepsAndPostReadAction) {
    const Lines t = trace(host::Kind::var, u"device_status");
    // Label, help, handling, classes, type, then post-read, with class flags set in the order 7,
    // 9, 10.
    EXPECT_EQ(step_order(t), (std::vector<std::string>{"label", "help", "handling", "classes", "type", "post-read"}));
    EXPECT_EQ(classes_set(t), (std::vector<LONG>{7, 9, 10}));
    // No new type object: the type the variable already holds is filled in.
    EXPECT_FALSE(calls(t, "new DDVarType"));
    // The post-read list closes the builder: one method, put in front.
    const Lines tail(t.end() - 5, t.end());
    // The post-read method is header_status_update, referenced with kind 4 and added with
    // arguments 1 and 0.
    EXPECT_EQ(tail, (Lines{"new DDReferenceList -> DDReferenceList#1", "new DDReference -> DDReference#1",
                           "DDReference#1: IDDReference.Init(\"header_status_update\", 4)",
                           "DDReferenceList#1: IDDReferenceList.Add(DDReference#1(\"header_status_update\",4), 1, 0)",
                           "Obj: IDDVariable.SetPostReadActions(DDReferenceList#1)"}));

    auto& v = variable(u"device_status");
    ASSERT_NE(v.post_read_actions(), nullptr);
    const auto& list = v.post_read_actions()->list().entries();
    ASSERT_EQ(list.size(), 1u);
    const auto* r = refkit::impl<refkit::DDReference>(list.front().get());
    EXPECT_TRUE(r->name() == u"header_status_update");
    EXPECT_EQ(r->kind(), 4);
}

// The bit-entry steps, call for call, on the bit with the output status of
// kind 2, flag 0 true and flag 1 false.
TEST_F(HartStatus, BitEntryStepsInOrder) {
    const Lines t = trace(host::Kind::var, u"device_status");
    // Bit 0x08 is the fourth entry, object #4. The span runs from the line before its SetValue
    // through the next entry's SetValue(16), 22 lines in all.
    const auto first = std::find(t.begin(), t.end(), "DDBitEnumValue#4: IDDBitEnumValue.SetValue(8)");
    ASSERT_NE(first, t.end());
    const Lines entry(first - 1, first + 21);
    // The output-status list is attached before its one output status is built. The status is
    // added through fresh fetches of the classes and the list, and the entry goes onto the type
    // with SetBitEnumValue(8, …) only once it is complete.
    EXPECT_EQ(entry,
              (Lines{"new DDBitEnumValue -> DDBitEnumValue#4",
                     "DDBitEnumValue#4: IDDBitEnumValue.SetValue(8)",
                     "DDBitEnumValue#4: IDDBitEnumValue.SetDescription(\"Analog output 1 and its digital representation "
                     "are in fixed mode, and not responsive to input changes|fr|Var prim & sortie analog 1 "
                     "const|de|Analogausgang 1 und der digitale Wert sind auf Festwert, keine Uebereinstimmung mit "
                     "Eingangswert|kt|anarogusyuturyoku1to dezitaruhyouziga koteimo-doni naltuteimasu, nyuuryokuga "
                     "hennkasitemo outousimasenn\")",
                     "DDBitEnumValue#4: IDDBitEnumValue.SetHelp(\"\")",
                     "DDBitEnumValue#4: IDDBitEnumValue.SetAction(null)",
                     "DDBitEnumValue#4: IDDBitEnumValue.SetFunctionalClass(null)",
                     "new DDStatusClasses -> DDStatusClasses#4",
                     "DDBitEnumValue#4: IDDBitEnumValue.SetStatusClasses(DDStatusClasses#4)",
                     "new DDOutputStatusList -> DDOutputStatusList#4",
                     "DDBitEnumValue#4: IDDBitEnumValue.StatusClasses -> DDStatusClasses#4",
                     "DDStatusClasses#4: IDDStatusClasses.SetOutputStatuses(DDOutputStatusList#4)",
                     "new DDOutputStatus -> DDOutputStatus#4",
                     "DDOutputStatus#4: IDDOutputStatus.SetKind(2)",
                     "DDOutputStatus#4: IDDOutputStatus.SetFlag(0, true)",
                     "DDOutputStatus#4: IDDOutputStatus.SetFlag(1, false)",
                     "DDBitEnumValue#4: IDDBitEnumValue.StatusClasses -> DDStatusClasses#4",
                     "DDStatusClasses#4: IDDStatusClasses.OutputStatuses -> DDOutputStatusList#4",
                     "DDOutputStatusList#4: IDDOutputStatusList.Add(DDOutputStatus#4)",
                     "Obj: IDDVariable.VarType -> DDVarType#1",
                     "DDVarType#1: IDDVarType.SetBitEnumValue(8, DDBitEnumValue#4)",
                     "new DDBitEnumValue -> DDBitEnumValue#5",
                     "DDBitEnumValue#5: IDDBitEnumValue.SetValue(16)"}));

    // A bit with two status classes and no output status (0x40): the classes
    // in order, each on the entry's set as it is then.
    const auto second = std::find(t.begin(), t.end(), "DDBitEnumValue#7: IDDBitEnumValue.SetValue(64)");
    // Bit 0x40 is entry #7.
    ASSERT_NE(second, t.end());
    const auto set =
        std::find(second, t.end(), "DDStatusClasses#7: IDDStatusClasses.SetOutputStatuses(DDOutputStatusList#7)");
    ASSERT_LE(std::distance(set, t.end()), std::distance(second, t.end()) - 1);
    // Up to six lines, clipped to the trace end. Each status class is set on a freshly fetched
    // class set, 5 before 15, and the next line goes back to the type, so this entry gets no
    // output status.
    const Lines classes(set, std::min(set + 6, t.end()));
    EXPECT_EQ(classes, (Lines{"DDStatusClasses#7: IDDStatusClasses.SetOutputStatuses(DDOutputStatusList#7)",
                              "DDBitEnumValue#7: IDDBitEnumValue.StatusClasses -> DDStatusClasses#7",
                              "DDStatusClasses#7: IDDStatusClasses.SetFlag(5, true)",
                              "DDBitEnumValue#7: IDDBitEnumValue.StatusClasses -> DDStatusClasses#7",
                              "DDStatusClasses#7: IDDStatusClasses.SetFlag(15, true)",
                              "Obj: IDDVariable.VarType -> DDVarType#1"}));
}

TEST_F(HartStatus, CommStatusAndResponseCode) {
    const Lines comm = trace(host::Kind::var, u"comm_status");
    // comm_status sets help, classes and type, but no label, no handling and no output statuses.
    EXPECT_EQ(step_order(comm), (std::vector<std::string>{"help", "classes", "type"}));
    EXPECT_FALSE(calls(comm, "SetHandling"));
    EXPECT_FALSE(calls(comm, "new DDOutputStatus ->"));
    EXPECT_EQ(classes_set(comm), (std::vector<LONG>{7, 9, 10}));

    auto& c = variable(u"comm_status");
    EXPECT_FALSE(c.label().written);
    EXPECT_TRUE(c.help().value.starts_with(u"Communications Error Summary- "));
    EXPECT_EQ(c.type().kind(), 5);
    EXPECT_EQ(c.type().size(), 1);
    // Limit 64 is the highest of its bits 0x02 to 0x40.
    EXPECT_EQ(c.type().bit_enum_limit(), 64);
    const auto got = bits(c);
    EXPECT_EQ(keys(got), (std::vector<LONG>{0x02, 0x08, 0x10, 0x20, 0x40}));
    for (const Bit& b : got) {
        // Every communication bit has status classes 0 and 9.
        EXPECT_EQ(b.classes, (std::vector<LONG>{0, 9})) << "bit " << b.key;
        EXPECT_FALSE(b.output_kind);
    }
    ASSERT_EQ(got.size(), 5u);
    // got[4] is bit 0x40 and got[1] is bit 0x08; their texts are compared whole.
    EXPECT_EQ(got[4].text, u"Vertical parity error|fr|Erreur parité verticale|de|Vertikalparitätsfehl");
    EXPECT_EQ(got[1].text, u"Longitudinal parity error|fr|Erreur parité longitudinale|de|Längsparitätsfehler");

    const Lines resp = trace(host::Kind::var, u"response_code");
    EXPECT_EQ(step_order(resp), (std::vector<std::string>{"help", "classes", "type"}));
    EXPECT_FALSE(calls(resp, "SetHandling"));
    // response_code sets class flags 7 and 10 only.
    EXPECT_EQ(classes_set(resp), (std::vector<LONG>{7, 10}));
    auto& r = variable(u"response_code");
    EXPECT_FALSE(r.label().written);
    EXPECT_EQ(r.help().value.find(u"|kt|"), std::u16string::npos);
    EXPECT_NE(r.help().value.find(u"ou à la commande elle-même.|de|"), std::u16string::npos);
    // A kind 4 enumeration holding the single entry 0 "Success", with limit 0.
    EXPECT_EQ(r.type().kind(), 4);
    EXPECT_EQ(r.type().size(), 1);
    EXPECT_EQ(r.type().enum_limit(), 0);
    ASSERT_EQ(r.type().enum_values().size(), 1u);
    const auto& success = r.type().enum_values().front();
    EXPECT_EQ(success.key, 0);
    EXPECT_EQ(success.entry->value(), 0);
    EXPECT_TRUE(success.entry->description() == u"Success|fr|Succès|de|Erfolg|kt|seikou");
    EXPECT_TRUE(success.entry->help() == u"");
}

// The help texts of the status bytes name the byte by its help number.
std::u16string status_byte_help(const std::u16string& n) {
    // The byte number appears once in each of the four language sections.
    return u"Field Device Specific Status Byte " + n +
           u"- Data that has Field Device status information relating to: failures / warnings / status of "
           u"process's.|fr|Octet d'état d'instrument " +
           n +
           u"- Octet contenant des informations d'état relatives à des défaillances / des avertissements / des "
           u"procédés.|de|Feldgerätspezifischer Zustand Byte " +
           n +
           u"- Daten über feldgerätespezifische Informationen wie: Ausfall / Warnungen / Prozeßzustand.|kt|fwi-"
           u"rudodebaisu supesifwiltuku sute-tasu baito " +
           n + u" - kosyou / keikoku / purosesuno sute-tasuni kannrennsuru fwi-rudodebaisu zyouhouno de-tadesu.";
}

// Widens each char of to_string, which here produces only ASCII digits.
std::u16string u16(int n) {
    std::u16string s;
    for (char ch : std::to_string(n)) s += static_cast<char16_t>(ch);
    return s;
}

TEST_F(HartStatus, EveryStatusByte) {
    // Bytes 0 to 16 set help first, bytes 17 to 19 set classes before handling, and bytes 20 to 24
    // set handling before classes.
    const std::vector<std::string> help_first = {"help", "label", "handling", "classes", "type"};
    const std::vector<std::string> classes_first = {"label", "classes", "handling", "type"};
    const std::vector<std::string> handling_first = {"label", "handling", "classes", "type"};
    std::size_t total = 0;
    for (int n = 0; n <= 24; ++n) {
        SCOPED_TRACE("xmtr_specific_status_" + std::to_string(n));
        const std::u16string name = u"xmtr_specific_status_" + u16(n);
        const Lines t = trace(host::Kind::var, name);
        EXPECT_EQ(step_order(t), n <= 16 ? help_first : n <= 19 ? classes_first : handling_first);
        // Flags are set in the order 8, 10, 9, while on() lists them as 8, 9, 10.
        EXPECT_EQ(classes_set(t), (std::vector<LONG>{8, 10, 9}));
        EXPECT_FALSE(calls(t, "new DDVarType"));
        EXPECT_FALSE(calls(t, "new DDOutputStatus ->"));

        auto& v = variable(name);
        EXPECT_TRUE(v.label() == u"|en|STATUS " + u16(n));
        EXPECT_TRUE(v.readable());
        EXPECT_FALSE(v.writable());
        EXPECT_EQ(v.class_flags().on(), (std::vector<LONG>{8, 9, 10}));
        EXPECT_EQ(v.type().kind(), 5);
        EXPECT_EQ(v.type().size(), 1);
        if (n <= 16) {
            // Bytes 0 to 5 name 1 to 6, and bytes 6 to 16 name 15 to 25 (6 + 9 = 15), so 7 to 14
            // never appear. Bytes 17 and up carry no help.
            const int number = n <= 5 ? n + 1 : n + 9;
            EXPECT_EQ(v.help().value, status_byte_help(u16(number)));
        } else {
            EXPECT_FALSE(v.help().written);
        }

        const auto got = bits(v);
        total += got.size();
        // Byte 12 has six bits, byte 24 five, and the other 23 bytes eight each: 184 + 6 + 5 =
        // 195, the figure below.
        EXPECT_EQ(got.size(), n == 12 ? 6u : n == 24 ? 5u : 8u);
        // Byte 24's highest bit is 0x10, hence 16; byte 12 keeps 128 because it has 0x80.
        EXPECT_EQ(v.type().bit_enum_limit(), n == 24 ? 16 : 128);
        // 0x100 lies above any bit of a byte, so the first key passes, and each later key must be
        // strictly lower.
        LONG previous = 0x100;
        for (const Bit& b : got) {
            EXPECT_LT(b.key, previous) << "bits run from the highest down";
            previous = b.key;
            EXPECT_TRUE(b.text.starts_with(u"|en|")) << b.key;
            // At most 36 code units: the "|en|" prefix plus 32.
            EXPECT_LE(b.text.size(), 4u + 32u) << b.key;
            EXPECT_FALSE(b.classes.empty()) << b.key;
            for (LONG c : b.classes) EXPECT_TRUE(c == 0 || c == 1 || c == 2 || c == 6 || c == 7 || c == 9) << c;
        }
    }
    // The figure compares the expected 195 bits with the total counted above.
    const figures::Figure figures[] = {
        figures::figure("bits of the status bytes", 195, total, "hart/status_table.h and hart/status.h"),
    };
    EXPECT_TRUE(figures::agree(figures, "HartStatus (tests/description/hart_status_test.cpp)"));
}

TEST_F(HartStatus, StatusByteHelpNumbersAndShortBytes) {
    // Byte 6 names byte 15 in all four sections, not byte 7.
    const std::u16string help = variable(u"xmtr_specific_status_6").help().value;
    for (const char16_t* marker :
         {u"Status Byte 15- ", u"|fr|Octet d'état d'instrument 15- ", u"Zustand Byte 15- ", u"baito 15 - "})
        EXPECT_NE(help.find(marker), std::u16string::npos) << com::utf8(marker);
    // No '7' appears anywhere in the help, in any section.
    EXPECT_EQ(help.find(u"7"), std::u16string::npos);

    // No help names 7 to 14.
    for (int n = 0; n <= 16; ++n) {
        const std::u16string h = variable(u"xmtr_specific_status_" + u16(n)).help().value;
        // The pattern "Byte k-" occurs only in the English and German sections; the French and the
        // last section use other wording.
        for (int k = 7; k <= 14; ++k) EXPECT_EQ(h.find(u"Byte " + u16(k) + u"-"), std::u16string::npos) << n;
    }

    const auto b12 = bits(variable(u"xmtr_specific_status_12"));
    // Byte 12 lacks 0x08 and 0x04; byte 24 holds only 0x10 down to 0x01, each with class 7 alone.
    EXPECT_EQ(keys(b12), (std::vector<LONG>{0x80, 0x40, 0x20, 0x10, 0x02, 0x01}));
    EXPECT_EQ(variable(u"xmtr_specific_status_12").type().bit_enum_limit(), 128);
    const auto b24 = bits(variable(u"xmtr_specific_status_24"));
    EXPECT_EQ(keys(b24), (std::vector<LONG>{0x10, 0x08, 0x04, 0x02, 0x01}));
    EXPECT_EQ(variable(u"xmtr_specific_status_24").type().bit_enum_limit(), 16);
    for (const Bit& b : b24) EXPECT_EQ(b.classes, (std::vector<LONG>{7})) << b.key;
}

// Bits that share a text, within one byte or across bytes, are separate entries with their own
// classes. Classes keep the order their entry holds them, so byte 9's 0x08 gives 7, 2, 9 while
// 0x04 gives 2, 7.
TEST_F(HartStatus, RepeatedTextsKeepTheirOwnEntries) {
    struct Case {
        int byte;
        LONG key;
        const char16_t* text;
        std::vector<LONG> classes;
    };
    const Case cases[] = {
        {4, 0x20, u"|en|COMMUNIC I/O", {0}},        {4, 0x10, u"|en|COMMUNIC I/O", {0}},
        {9, 0x08, u"|en|FLUIDTEMP. LIM", {7, 2, 9}}, {9, 0x04, u"|en|FLUIDTEMP. LIM", {2, 7}},
        {10, 0x08, u"|en|AMP.FAULT", {0}},          {10, 0x04, u"|en|AMP.FAULT", {0}},
        {10, 0x02, u"|en|AMP.FAULT", {0}},          {11, 0x02, u"|en|ZERO ADJ. NOT OK", {6, 9}},
        {20, 0x20, u"|en|ZERO ADJ.NOT OK", {6, 9}}, {11, 0x20, u"|en|EPD FULL?EMPTY", {7, 9}},
        {14, 0x08, u"|en|POS.ZERO-RET.", {7, 9}},   {19, 0x04, u"|en|FLUID INHOM.", {2}},
        {18, 0x80, u"|en|SIM.MEASUR.CH2", {1, 7}},  {13, 0x10, u"|en|BATCH RUNNING", {7, 9}},
        {13, 0x04, u"|en|BATCH RUNNING", {7, 9}},   {19, 0x10, u"|en|NOISE LIMIT", {7, 9}},
        {19, 0x08, u"|en|NOISE LIMIT", {7, 9}},
    };
    for (const Case& c : cases) {
        const auto got = bits(variable(u"xmtr_specific_status_" + u16(c.byte)));
        const auto it = std::find_if(got.begin(), got.end(), [&](const Bit& b) { return b.key == c.key; });
        ASSERT_NE(it, got.end()) << c.byte << "/" << c.key;
        EXPECT_EQ(it->text, c.text) << c.byte << "/" << c.key;
        EXPECT_EQ(it->classes, c.classes) << c.byte << "/" << c.key;
    }
}

// A second call makes the same calls again and replaces the entries under
// the same keys.
TEST_F(HartStatus, SecondCallRepeatsTheFirst) {
    // Variable name and its expected number of bit entries.
    const std::pair<const char16_t*, std::size_t> cases[] = {
        {u"device_status", 8}, {u"comm_status", 5}, {u"xmtr_specific_status_9", 8}};
    for (const auto& [name, count] : cases) {
        const Lines first = trace(host::Kind::var, name);
        const Lines second = trace(host::Kind::var, name);
        // The two traces must match line for line, and the count after the second call shows that
        // entries replaced those under the same keys instead of being added.
        EXPECT_EQ(first, second) << com::utf8(name);
        EXPECT_EQ(variable(name).type().bit_enum_values().size(), count) << com::utf8(name);
    }
}

}  // namespace
