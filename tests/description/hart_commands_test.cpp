// The HART commands: transactions, request and reply data items, response
// codes, and the items resolved through array elements.
#include <algorithm>

#include "tests/description/fixture.h"

namespace {

using testing_support::Description;
using testing_support::Lines;
using Texts = std::vector<std::u16string>;

// A data item as the host holds it, in a comparable form: "name", "name/INFO",
// "name/INFO/INDEX", "name/mask 0xf8", "const 254", "(none)".
std::string describe(const refkit::DDDataItem& d) {
    // Kind 0 is rendered as a constant, using the constant's iVal or -1 when none is held. Any
    // mask, flag or reference call on such an item adds "/extra calls", so an expectation of plain
    // "const 254" also proves the builder made no other setter calls on it.
    if (d.kind() == 0) {
        std::string out = "const " + std::to_string(d.constant() ? d.constant()->get().iVal : -1);
        if (d.mask() || d.info() || d.index() || d.reference_set()) out += "/extra calls";
        return out;
    }
    // A missing reference reads "(none)". The kind is appended only when it is nonzero, so a
    // variable reference (kind 0) such as HMISTATELOCKING reads as its bare name.
    std::string out = d.reference() ? com::utf8(d.reference()->name().value) : "(none)";
    if (d.reference() && d.reference()->kind() != 0) out += "/kind " + std::to_string(d.reference()->kind());
    // A plain "(none)" in an expectation therefore means the reference setter was called while no
    // reference is held, and the mask was set to 0.
    if (!d.reference_set()) out += "/no reference call";
    // An absent mask adds "/no mask", a zero mask adds nothing, and a nonzero mask is printed in
    // hex. For example, 0xf8 reads "/mask 0xf8". So every bare name in an expectation implies a
    // SetMask(0) call.
    if (!d.mask())
        out += "/no mask";
    else if (*d.mask() != 0) {
        // 32 bytes hold "/mask 0x" plus the at most eight hex digits of an unsigned 32-bit value,
        // with its terminator.
        char buf[32];
        std::snprintf(buf, sizeof buf, "/mask 0x%x", static_cast<unsigned>(*d.mask()));
        out += buf;
    }
    // The flags are optional bools: true reads "/INFO" or "/INDEX", false reads "/info false" or
    // "/index false", and an unset flag adds nothing.
    if (d.info()) out += *d.info() ? "/INFO" : "/info false";
    if (d.index()) out += *d.index() ? "/INDEX" : "/index false";
    return out;
}

// Flattens a data item list into describe strings in list order. A null list yields the single
// entry "(list not set)", so an unset list can't compare equal to an expected empty request {}.
std::vector<std::string> items(const refkit::DDDataItems* list) {
    std::vector<std::string> out;
    if (!list) return {"(list not set)"};
    for (const auto& i : list->list().entries()) out.push_back(describe(*refkit::impl<refkit::DDDataItem>(i)));
    return out;
}

// Concatenation for expected lists, as in head + reply. The left operand is taken by value so it
// can be appended to and returned.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Every reply list checked here begins with these two items, in this order.
const std::vector<std::string> head = {"response_code", "device_status"};

// The i-th transaction of the command in list order. at() throws std::out_of_range for a bad
// index, so callers assert the count first where it can vary.
refkit::DDTransaction& transaction(refkit::DDHartCommand& c, std::size_t i) {
    return *refkit::impl<refkit::DDTransaction>(c.transactions().list().entries().at(i));
}

// Gives (value, type) pairs in list order, with -1 standing for an unset value or type.
std::vector<std::pair<int, int>> codes(refkit::DDHartCommand& c) {
    std::vector<std::pair<int, int>> out;
    for (const auto& r : c.response_codes()->list().entries()) {
        auto* code = refkit::impl<refkit::DDResponseCode>(r);
        out.emplace_back(code->value().value_or(-1), static_cast<int>(code->type().value_or(-1)));
    }
    return out;
}

// Each call to command() computes the named command again. As the last test shows, a repeat
// rebuilds onto the same object rather than making a new one.
class Commands : public Description {
protected:
    refkit::DDHartCommand& command(std::u16string_view name) {
        return computed<refkit::DDHartCommand>(host::Kind::command, name);
    }
};

// The lines of one data item as the command builder makes it.
class ItemTrace {
public:
    // add_ holds the two fixed parts of every Add: the whole getter line on the transaction, and
    // the Add prefix that end() completes with the item name and ", 1, 0)".
    ItemTrace(std::string transaction, std::string getter, std::string list)
        : add_{transaction + ": IDDTransaction." + getter + " -> " + list, list + ": IDDDataItems.Add("} {}

    // item_ is never reset, not even by retarget, so DDDataItem numbers run on across request and
    // reply. In the worked example the reply's element is DDDataItem#3, after the request's #1 and
    // #2.
    std::string begin(Lines& l, int kind) {
        const std::string n = "DDDataItem#" + std::to_string(++item_);
        l.push_back("new DDDataItem -> " + n);
        l.push_back(n + ": IDDDataItem.SetKind(" + std::to_string(kind) + ")");
        return n;
    }
    // The builder fetches the list through the transaction's getter before every single Add, so
    // the getter line repeats once per item.
    void end(Lines& l, const std::string& n) {
        l.push_back(add_[0]);
        // Compared with the worked example's trace, the lists that items() reads come out in the
        // reverse order of these Add calls. The request traces const 1 then varIdx11, but the list
        // reads varIdx11/INFO/INDEX then const 1.
        l.push_back(add_[1] + n + ", 1, 0)");
    }
    // A constant item gets only SetKind(0) and SetConstant; there is no reference or mask line,
    // which matches what describe() requires of "const N".
    void constant(Lines& l, int value) {
        const std::string n = begin(l, 0);
        l.push_back(n + ": IDDDataItem.SetConstant(I2:" + std::to_string(value) + ")");
        end(l, n);
    }
    // The caller passes the DDReference number because the worked example spends #2 to #4 on
    // hand-written lookups, so the variables after it start at #5. The mask is always set to 0,
    // and each flag line appears only when its flag is true.
    void variable(Lines& l, int reference, const std::string& name, bool info = false, bool index = false) {
        const std::string n = begin(l, 1);
        const std::string r = "DDReference#" + std::to_string(reference);
        l.push_back("new DDReference -> " + r);
        l.push_back(r + ": IDDReference.Init(\"" + name + "\", 0)");
        l.push_back(n + ": IDDDataItem.SetReference(" + r + "(\"" + name + "\",0))");
        l.push_back(n + ": IDDDataItem.SetMask(0)");
        if (info) l.push_back(n + ": IDDDataItem.SetInfoFlag(true)");
        if (index) l.push_back(n + ": IDDDataItem.SetIndexFlag(true)");
        end(l, n);
    }
    // Points later Adds at the reply list. The item counter is kept, so numbering carries on.
    void retarget(std::string transaction, std::string getter, std::string list) {
        add_ = {transaction + ": IDDTransaction." + getter + " -> " + list, list + ": IDDDataItems.Add("};
    }

private:
    // Index 0 is the getter line and index 1 is the Add prefix.
    std::array<std::string, 2> add_;
    // Counter of data items made so far in this trace.
    int item_ = 0;
};

// Command 174 with varIdx11 = 1648 (HMISTATELOCKING), call for call.
TEST_F(Commands, ReadMemberOfArrayWorkedExample) {
    set(u"varIdx11", 1648);
    // The command object being built is shown as "Obj". Number and operation are set before any
    // transaction is made.
    Lines l = {"Obj: IDDHartCommand.SetNumber(174)",   "Obj: IDDHartCommand.SetOperation(0)",
               "new DDTransaction -> DDTransaction#1", "DDTransaction#1: IDDTransaction.SetNumber(0)",
               "new DDDataItems -> DDDataItems#1",     "DDTransaction#1: IDDTransaction.SetRequest(DDDataItems#1)"};
    // Request items go to DDDataItems#1, which is fetched through the Request getter.
    ItemTrace t("DDTransaction#1", "Request", "DDDataItems#1");
    // The request holds the sub-index constant 1 and then varIdx11 flagged INFO and INDEX, as
    // DDDataItem#1 and #2 with DDReference#1.
    t.constant(l, 1);
    t.variable(l, 1, "varIdx11", true, true);
    l.push_back("new DDDataItems -> DDDataItems#2");
    l.push_back("DDTransaction#1: IDDTransaction.SetReply(DDDataItems#2)");
    t.retarget("DDTransaction#1", "Reply", "DDDataItems#2");
    // The element item is begun like any variable, but its reference comes from the hand-written
    // lookup below.
    const std::string element = t.begin(l, 1);
    // The array is referenced with kind 8. The index variable is read (I2:1648), the element at
    // that index is fetched, and its reference is copied into the data item with mask 0. This item
    // gets no info or index flag.
    const Lines resolution = {
        "new DDReference -> DDReference#2",
        "DDReference#2: IDDReference.Init(\"arrVarParams1SubIdx1\", 8)",
        "Kernel: IKernel.GetItemArray(DDReference#2(\"arrVarParams1SubIdx1\",8)) -> DDItemArray#1",
        "DDItemArray#1: IDDItemArray.Item -> DDItem#1",
        "new DDReference -> DDReference#3",
        "DDReference#3: IDDReference.Init(\"varIdx11\", 0)",
        "Kernel: IKernel.GetVariable(DDReference#3(\"varIdx11\",0)) -> DDVariable#1",
        "DDVariable#1: IDDVariable.Value -> I2:1648",
        "DDItem#1: IDDItem.AsItemArray() -> DDItemArray#1",
        "Kernel: IKernel.GetArrayElement(DDItemArray#1, I2:1648) -> DDItem#2",
        "DDItem#2: IDDItem.GetReference() -> DDReference#4(\"HMISTATELOCKING\",0)",
        element + ": IDDDataItem.SetReference(DDReference#4(\"HMISTATELOCKING\",0))",
        element + ": IDDDataItem.SetMask(0)",
    };
    // The resolution lines sit between SetKind and the Add lines of the element item.
    l.insert(l.end(), resolution.begin(), resolution.end());
    t.end(l, element);
    // These continue at DDReference#5 because #2 to #4 went to the resolution.
    t.variable(l, 5, "dummy_unit", true);
    t.variable(l, 6, "varSubIdx", true);
    t.variable(l, 7, "varIdx11", true, true);
    t.variable(l, 8, "device_status");
    t.variable(l, 9, "response_code");
    // The transaction joins the command's list only after both its request and its reply are
    // filled.
    l.push_back("Obj: IDDHartCommand.Transactions -> DDTransactions#1");
    l.push_back("DDTransactions#1: IDDTransactions.Add(DDTransaction#1)");
    l.push_back("new DDResponseCodes -> DDResponseCodes#1");
    l.push_back("Obj: IDDHartCommand.SetResponseCodes(DDResponseCodes#1)");
    // Each entry is a value plus its "type, description" text. For {2, "3, ..."} the loop emits
    // SetValue(2), SetType(3) and SetDescription with the quoted text after the first ", ".
    const std::pair<int, const char*> codes[] = {
        {0, "0, \"No specific error|fr|Pas d'erreur spécifique|de|Kein spez.Fehler|kt|tokuteino era-ha arimasenn\""},
        {2, "3, \"Invalid selection|fr|Mauvaise sélection|de|Ungültige Wahl|kt|mukouna senntakudesu\""},
        {5,
         "6, \"Too few data bytes received|fr|Trop peu d'octets reçus|de|Zu wenig Datenbytes empfang|kt|tadasiku "
         "tuusinnsaremasenndesita\""},
        {6, "3, \"INVALID VALUE SELECTION\""},
    };
    // Numbers the DDResponseCode objects in the order they are made.
    int n = 0;
    for (const auto& [value, rest] : codes) {
        const std::string c = "DDResponseCode#" + std::to_string(++n);
        const std::string type_text(rest);
        // Only the first ", " separates the type, so a description text may itself hold commas.
        const auto comma = type_text.find(", ");
        l.push_back("new DDResponseCode -> " + c);
        l.push_back(c + ": IDDResponseCode.SetValue(" + std::to_string(value) + ")");
        l.push_back(c + ": IDDResponseCode.SetType(" + type_text.substr(0, comma) + ")");
        l.push_back(c + ": IDDResponseCode.SetDescription(" + type_text.substr(comma + 2) + ")");
        // Help is always set to an empty string.
        l.push_back(c + ": IDDResponseCode.SetHelp(\"\")");
        // The code list is fetched through its getter again before each Add, just as data item
        // lists are.
        l.push_back("Obj: IDDHartCommand.ResponseCodes -> DDResponseCodes#1");
        l.push_back("DDResponseCodes#1: IDDResponseCodes.Add(" + c + ")");
    }
    // The whole trace must match line for line, so any extra, missing or reordered call fails.
    EXPECT_EQ(trace(host::Kind::command, u"read_member_of_array"), l);
    EXPECT_TRUE(errors().empty());
}

// The 13 standard commands against their table.
TEST_F(Commands, StandardCommandsHoldTheirItemsAndCodes) {
    // These are 11 identity items, making 13 with head, as checked after the loop. Only the two
    // masked items carry a nonzero mask.
    const std::vector<std::string> identity = {"const 254",
                                               "manufacturer_id",
                                               "device_type",
                                               "request_preambles",
                                               "universal_revision",
                                               "transmitter_revision",
                                               "software_revision",
                                               "hardware_revision/mask 0xf8",
                                               "physical_signaling_code/mask 0x7",
                                               "device_flags",
                                               "device_id"};
    // Status items 0 to 24 make 25, or 27 with head.
    std::vector<std::string> status;
    for (int i = 0; i <= 24; ++i) status.push_back("xmtr_specific_status_" + std::to_string(i));
    const std::vector<std::string> tdd = {"tag", "descriptor", "date"};
    using Codes = std::vector<std::pair<int, int>>;
    // Each pair is (value, type). The read and write lists are shared by several of the commands
    // below.
    const Codes read = {{0, 0}, {6, 6}, {16, 4}};
    const Codes write = {{0, 0}, {5, 6}, {6, 6}, {7, 4}, {16, 4}};
    struct Case {
        std::u16string_view name;
        int number, operation;
        std::vector<std::string> request, reply;
        Codes codes;
    };
    const Case cases[] = {
        {u"read_unique_identifier", 0, 0, {}, identity, read},
        {u"read_pv_current_and_percent_range",
         2,
         0,
         {},
         {"CURROUTPNOMINALCURR1", "flow_percent_range"},
         {{0, 0}, {6, 6}, {8, 2}, {16, 4}}},
        {u"write_polling_address",
         6,
         1,
         {"polling_address"},
         {"polling_address"},
         {{0, 0}, {2, 3}, {5, 6}, {6, 6}, {7, 4}, {16, 4}}},
        {u"read_unique_identifier_with_tag", 11, 2, {"tag"}, identity, {{0, 0}, {5, 6}, {6, 6}, {16, 4}}},
        {u"read_message", 12, 0, {}, {"message"}, read},
        {u"read_tag_descriptor_date", 13, 0, {}, tdd, read},
        {u"read_pv_output_info",
         15,
         0,
         {},
         {"ALARMSELECTCODEDUMMY", "transfer_function", "dummy_unit/INFO", "UPPERRANGEVALDUMMY", "LOWERRANGEVALDUMMY",
          "CURROUTPTIMECONST1", "write_protect", "private_label_distributor"},
         read},
        {u"read_final_assembly_number", 16, 0, {}, {"final_assembly_number"}, read},
        {u"write_message", 17, 1, {"message"}, {"message"}, write},
        {u"write_tag_descriptor_date", 18, 1, tdd, tdd, write},
        {u"write_final_assembly_number", 19, 1, {"final_assembly_number"}, {"final_assembly_number"}, write},
        {u"reset_configuration_change_flag", 38, 2, {}, {}, {{0, 0}, {6, 6}, {7, 4}, {16, 4}}},
        {u"read_additional_transmitter_status", 48, 0, {}, status, {{0, 0}, {6, 6}, {8, 2}, {16, 4}}},
    };
    set(u"CURROUTPASSIGN1", 30);
    // CURROUTPASSIGN1 = 30 selects volumeflow_collection, whose ANALOG_VALUE and PERCENT_RANGE
    // members give command 2's two reply items.
    for (const Case& c : cases) {
        SCOPED_TRACE(com::utf8(c.name));
        auto& cmd = command(c.name);
        EXPECT_EQ(cmd.number(), c.number);
        EXPECT_EQ(cmd.operation(), c.operation);
        // A failed ASSERT returns from the whole test, so the cases after it are not checked.
        ASSERT_EQ(cmd.transactions().list().entries().size(), 1u);
        auto& t = transaction(cmd, 0);
        EXPECT_EQ(t.number(), 0);
        // Read commands expect an empty but set request list, not "(list not set)".
        EXPECT_EQ(items(t.request()), c.request);
        EXPECT_EQ(items(t.reply()), head + c.reply);
        EXPECT_EQ(codes(cmd), c.codes);
        // Every response code's help must be an empty string.
        for (const auto& r : cmd.response_codes()->list().entries())
            EXPECT_TRUE(refkit::impl<refkit::DDResponseCode>(r)->help() == u"");
    }
    // These pin the reply counts separately: 2 + 25 = 27 and 2 + 11 = 13.
    EXPECT_EQ(items(transaction(command(u"read_additional_transmitter_status"), 0).reply()).size(), 27u);
    EXPECT_EQ(items(transaction(command(u"read_unique_identifier"), 0).reply()).size(), 13u);
    EXPECT_TRUE(errors().empty());
}

// The two texts of code 8 differ between commands 2 and 48, and code 6 between
// the standard and the parameter-table commands.
TEST_F(Commands, ResponseCodeTextsFollowTheCommand) {
    // Returns the description of the first code with that value, or "(no such code)".
    auto text = [&](std::u16string_view cmd, int value) {
        for (const auto& r : command(cmd).response_codes()->list().entries()) {
            auto* code = refkit::impl<refkit::DDResponseCode>(r);
            if (code->value() == value) return code->description().value;
        }
        return std::u16string(u"(no such code)");
    };
    // Code 8 has different texts in commands 2 and 48, so a text belongs to the command's list and
    // is not fixed per value.
    EXPECT_EQ(text(u"read_pv_current_and_percent_range", 8),
              u"Update fail|fr|La mise à jour a échoué|de|Fehlerbehebung|kt|altupude-toni siltupaisimasita");
    EXPECT_EQ(text(u"read_additional_transmitter_status", 8),
              u"Update In progress|fr|Mise à jour en cours|de|Aktualis.in Arbeit|kt|altupude-to ziltukoutyuudesu");
    EXPECT_EQ(text(u"read_message", 6),
              u"Field device specific error|fr|Erreur spécifique instrument|de|Feldgeräte-spez.Fehler|kt|"
              u"fwi-rudodebaisu era-");
    // In the parameter-table commands, code 6 carries its own text, which differs from the one the
    // standard commands use.
    EXPECT_EQ(text(u"write_member_of_array_3", 6), u"INVALID VALUE SELECTION");
    EXPECT_EQ(text(u"write_message", 7),
              u"In write protect mode|fr|En mode protection d'écriture|de|Schreibschutz aktiv|kt|kakikomikinnsi mo-do");
    EXPECT_EQ(text(u"write_member_of_array", 3),
              u"Value was too high|fr|Val trop haute|de|Wert war zu hoch|kt|suutiga takasugimasu");
    EXPECT_EQ(text(u"write_member_of_array", 4),
              u"Value was too low|fr|Val trop basse|de|Wert w.z.niedrig|kt|suutiga hikusugimasu");
    EXPECT_EQ(text(u"read_message", 16),
              u"Access restricted|fr|Accès limité|de|Zugriff eingeschr|kt|siyouseigennsareteimasu");
}

// Command 2 reads the members of dynamic_variables[1], PERCENT_RANGE first.
TEST_F(Commands, PvCurrentResolvesPercentRangeFirst) {
    set(u"CURROUTPASSIGN1", 40);
    // Only lines that look up a collection member are kept, and there must be exactly two.
    const Lines lines = trace(host::Kind::command, u"read_pv_current_and_percent_range");
    std::vector<std::string> members;
    for (const auto& line : lines)
        if (line.find("GetCollectionMember") != std::string::npos) members.push_back(line);
    ASSERT_EQ(members.size(), 2u);
    // PERCENT_RANGE is looked up first, yet the reply table lists CURROUTPNOMINALCURR1 before
    // flow_percent_range; this matches the reversed Add order.
    EXPECT_NE(members[0].find("BSTR:\"PERCENT_RANGE\""), std::string::npos);
    EXPECT_NE(members[1].find("BSTR:\"ANALOG_VALUE\""), std::string::npos);
    EXPECT_TRUE(errors().empty());
}

// Without element 1 of dynamic_variables the reply still holds four items,
// the last two naming nothing, and the log holds the two sites' texts twice
// each, PERCENT_RANGE's first.
TEST_F(Commands, PvCurrentWithoutPrimaryVariable) {
    // Each of the two sites reports twice, and the texts at the first site come first.
    const Texts own = {uR"(00\\02\\0501\\UNIV5: 694,131: reference evaluates to Nothing)",
                       uR"(00\\02\\0501\\UNIV5: 694,131: reference evaluates to Nothing)",
                       uR"(00\\02\\0501\\UNIV5: 694, 94: reference evaluates to Nothing)",
                       uR"(00\\02\\0501\\UNIV5: 694, 94: reference evaluates to Nothing)"};
    // Both resolved members read "(none)": a reference call with no reference and mask 0.
    const std::vector<std::string> reply = head + std::vector<std::string>{"(none)", "(none)"};

    // The host holds dynamic_variables without elements (it has not computed it).
    kit().attach(nullptr);
    // Only this computation's texts are expected, since the log starts empty in a fresh fixture.
    EXPECT_EQ(items(transaction(command(u"read_pv_current_and_percent_range"), 0).reply()), reply);
    EXPECT_EQ(errors(), own);
    // The model is attached again before the second step, so dynamic_variables can be computed
    // there.
    kit().attach(&session().model());

    // Element 1 is there but refers to nothing: current output 1 is assigned a
    // quantity that transmitter_variables lacks. The host's own computations of
    // dynamic_variables add their texts too.
    kit().error_log().clear();
    set(u"CURROUTPASSIGN1", 35);
    // The log was cleared, so only this run's texts count.
    EXPECT_EQ(items(transaction(command(u"read_pv_current_and_percent_range"), 0).reply()), reply);
    Texts seen = errors();
    // std::erase removes every copy of the dynamic_variables text, leaving only the command's
    // four.
    std::erase(seen, u"7B/3E/0305X/mv3e0305x:1826, 30: reference evaluates to Nothing");
    EXPECT_EQ(seen, own);
}

// Each parameter-table command: its transactions, the index variable, the
// sub-index constant and the table of each, and the element's sites.
TEST_F(Commands, ParameterTableCommands) {
    // request_line and reply_line are the positions printed in the log text for an unresolved
    // element. Reads have 0 because their request holds no element.
    struct Txn {
        int number;
        std::string index;
        int sub_index;
        SHORT first;            // the first parameter number of the table
        std::string first_var;  // and its variable
        int request_line, reply_line;
    };
    struct Case {
        std::u16string_view name;
        int number, operation;
        std::vector<Txn> transactions;
    };
    // Only the _4 commands have two transactions, numbered 1 and 2 rather than 0.
    const Case cases[] = {
        {u"read_member_of_array", 174, 0, {{0, "varIdx11", 1, 618, "MEASVARVOLFLOW", 0, 662}}},
        {u"write_member_of_array", 175, 1, {{0, "varIdx11", 1, 618, "MEASVARVOLFLOW", 686, 695}}},
        {u"read_member_of_array_2", 176, 0, {{0, "varIdx21", 1, 8292, "PROCPARAASSIGNLOWFLOW1", 0, 729}}},
        {u"write_member_of_array_2", 177, 1, {{0, "varIdx21", 1, 8292, "PROCPARAASSIGNLOWFLOW1", 753, 762}}},
        {u"read_member_of_array_3", 178, 0, {{0, "varIdx12", 2, 2, "HWBLOCKTABLEENTRY2", 0, 796}}},
        {u"write_member_of_array_3", 179, 1, {{0, "varIdx12", 2, 2, "HWBLOCKTABLEENTRY2", 820, 829}}},
        {u"read_member_of_array_4",
         180,
         0,
         {{1, "varIdx13", 3, 2, "HWBLOCKTABLEENTRY3", 0, 863}, {2, "varIdx14", 4, 2, "HWBLOCKTABLEENTRY4", 0, 881}}},
        {u"write_member_of_array_4",
         181,
         1,
         {{1, "varIdx13", 3, 2, "HWBLOCKTABLEENTRY3", 905, 914},
          {2, "varIdx14", 4, 2, "HWBLOCKTABLEENTRY4", 925, 934}}},
    };
    // Formats the expected log text with the position padded to 4 and the column to 3. For
    // example, 662 gives "mv3e0305x: 662, 27: ...".
    auto site = [](int line) {
        char buf[80];
        std::snprintf(buf, sizeof buf, "7B/3E/0305X/mv3e0305x:%4d,%3d: reference evaluates to Nothing", line, 27);
        return com::utf16(buf);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(com::utf8(c.name));
        // Operation 1 marks a write; writes carry the element in their request too.
        const bool write = c.operation == 1;
        // Every index variable at its table's first parameter, then at 619, a number no table has.
        for (bool found : {true, false}) {
            // Each index variable is set to its table's first parameter, or to 619 on the second
            // pass.
            for (const Txn& t : c.transactions) set(com::utf16(t.index), found ? t.first : 619);
            // The log is cleared per pass so that expected_log holds only this build's texts.
            kit().error_log().clear();
            auto& cmd = command(c.name);
            EXPECT_EQ(cmd.number(), c.number);
            EXPECT_EQ(cmd.operation(), c.operation);
            // The second run appends its transactions after those of the first.
            const std::size_t runs = found ? 1 : 2, first = (runs - 1) * c.transactions.size();
            ASSERT_EQ(cmd.transactions().list().entries().size(), runs * c.transactions.size());
            Texts expected_log;
            for (std::size_t i = 0; i < c.transactions.size(); ++i) {
                const Txn& t = c.transactions[i];
                auto& tr = transaction(cmd, first + i);
                EXPECT_EQ(tr.number(), t.number);
                // An unresolved element reads "(none)".
                const std::string element = found ? t.first_var : "(none)";
                const std::string index = t.index + "/INFO/INDEX";
                // The request holds the index variable and then the sub-index constant; writes add
                // dummy_unit and the element after them.
                std::vector<std::string> request = {index, "const " + std::to_string(t.sub_index)};
                if (write) request = request + std::vector<std::string>{"dummy_unit/INFO", element};
                EXPECT_EQ(items(tr.request()), request);
                const std::vector<std::string> reply = {index, "varSubIdx/INFO", "dummy_unit/INFO", element};
                EXPECT_EQ(items(tr.reply()), head + reply);
                // Within each transaction, a write's request site is logged before its reply site.
                if (!found && write) expected_log.push_back(site(t.request_line));
                if (!found) expected_log.push_back(site(t.reply_line));
            }
            EXPECT_EQ(errors(), expected_log);
            // The same code lists apply to all eight commands, read or write, whatever the table.
            const std::vector<std::pair<int, int>> written = {{0, 0}, {2, 3}, {3, 3}, {4, 3}, {5, 6}, {6, 3}, {7, 4}};
            const std::vector<std::pair<int, int>> read = {{0, 0}, {2, 3}, {5, 6}, {6, 3}};
            EXPECT_EQ(codes(cmd), write ? written : read);
        }
    }
}

// A write command resolves the element for its request before its reply;
// the next run follows a changed index variable.
TEST_F(Commands, WriteCommandFollowsItsIndexVariable) {
    set(u"varIdx11", 1646);
    // The trace itself is one build of the command.
    auto lines = trace(host::Kind::command, u"write_member_of_array");
    std::vector<std::string> lookups;
    // Only the text before '(' is kept. This records whether each element lookup comes before or
    // after the reply list is set.
    for (const auto& line : lines)
        if (line.find("GetArrayElement") != std::string::npos ||
            line.find("IDDTransaction.SetReply") != std::string::npos)
            lookups.push_back(line.substr(0, line.find('(')));
    EXPECT_EQ(lookups,
              (std::vector<std::string>{"Kernel: IKernel.GetArrayElement", "DDTransaction#1: IDDTransaction.SetReply",
                                        "Kernel: IKernel.GetArrayElement"}));
    // The trace was the first build and this is the second, so index 0 still holds the 1646
    // result.
    auto& first = transaction(command(u"write_member_of_array"), 0);
    EXPECT_EQ(items(first.request()).back(), "HMIACCESSCODE");
    set(u"varIdx11", 1648);
    // This third build appends its transaction at index 2. Its request and reply both follow the
    // new value 1648.
    auto& again = command(u"write_member_of_array");
    EXPECT_EQ(items(transaction(again, 2).request()).back(), "HMISTATELOCKING");
    EXPECT_EQ(items(transaction(again, 2).reply()).back(), "HMISTATELOCKING");
}

// A second run on the same object appends its transactions to the command's
// list and replaces the response codes with a new list.
TEST_F(Commands, BuildingTwiceAppendsTransactionsAndReplacesCodes) {
    // One command with one transaction per run and one with two.
    for (std::u16string_view name : {u"read_message", u"read_member_of_array_4"}) {
        auto& once = command(name);
        const std::size_t per_run = once.transactions().list().entries().size();
        refkit::DDResponseCodes* first_codes = once.response_codes();
        const std::size_t code_count = first_codes->list().entries().size();
        // Holding a reference keeps the first list alive, so the new list can't reuse its address
        // and fool the EXPECT_NE below.
        com::Ptr<IUnknown> keep(first_codes->unknown());
        auto& twice = command(name);
        EXPECT_EQ(&twice, &once);
        EXPECT_EQ(twice.transactions().list().entries().size(), 2 * per_run) << com::utf8(name);
        EXPECT_NE(twice.response_codes(), first_codes);
        EXPECT_EQ(twice.response_codes()->list().entries().size(), code_count);
        // Numbers repeat per run. With per_run 2, indices 2 and 3 must match indices 0 and 1.
        for (std::size_t i = 0; i < 2 * per_run; ++i)
            EXPECT_EQ(transaction(twice, i).number(), transaction(twice, i % per_run).number());
    }
}

}  // namespace
