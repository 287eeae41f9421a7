// Checks on the item catalogue (the variables' registration order, and the other kinds'
// lists and the variables' owners as the tables give them), the refresh relations and the
// parameter tables: these are plain data, so the tests look for transcription faults (lost or
// doubled rows, shifted columns, rows in the wrong table, names that clash, references to
// variables that do not exist).
#include "frame/catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "frame/relation_table.h"
#include "hart/parameter_lookup.h"
#include "hart/parameter_tables.h"

namespace {

namespace cat = frame::catalogue;
using cat::Name;
using hart::ParameterElement;

template <typename Range>
constexpr bool contains(const Range& range, Name name) {
    return std::find(range.begin(), range.end(), name) != range.end();
}

std::string narrow(Name name) {
    return std::string(name.begin(), name.end());
}

// Names whose odd spelling is part of the interface with the host.
static_assert(contains(cat::variables, u"PROCPARAPRESSSHOCKSUPRESSION1"));
static_assert(contains(cat::variables, u"PROCPARAPRESSSHOCKSUPRESSION2"));

// The lists' sizes and ends, each subsystem's share and the twins' block are
// figures of tests/figures_test.cpp.

// ---------------------------------------------------------------------------
// Owners of the variables

using cat::Subsystem;

const char* subsystem_name(Subsystem subsystem) {
    switch (subsystem) {
        case Subsystem::hart: return "hart";
        case Subsystem::channels: return "channels";
        case Subsystem::device: return "device";
        case Subsystem::display: return "display";
        case Subsystem::current_outputs: return "current_outputs";
        case Subsystem::pulse_outputs: return "pulse_outputs";
        case Subsystem::switching_outputs: return "switching_outputs";
    }
    return "?";
}

// The owners that the tables give, along the registration order: runs of
// positions (1-based), each held by one subsystem. A row moved to another
// subsystem's table, or a name moved in the catalogue, breaks a run; a
// variable added lengthens its run and moves those after it. The runs are
// compared as one list, each with its first and last variable.
TEST(CatalogueOwners, FollowTheRegistrationOrderInRuns) {
    struct Run {
        std::size_t first, last;
        Subsystem owner;
    };
    const Run runs[] = {
        {1, 86, Subsystem::hart},
        {87, 125, Subsystem::current_outputs},
        {126, 156, Subsystem::display},
        {157, 229, Subsystem::channels},
        {230, 263, Subsystem::pulse_outputs},
        {264, 277, Subsystem::switching_outputs},
        {278, 283, Subsystem::pulse_outputs},
        {284, 289, Subsystem::switching_outputs},
        {290, 291, Subsystem::pulse_outputs},
        {292, 347, Subsystem::channels},
        {348, 354, Subsystem::device},
        {355, 376, Subsystem::switching_outputs},
        {377, 392, Subsystem::device},
        {393, 406, Subsystem::channels},
        {407, 472, Subsystem::device},
        {473, 480, Subsystem::hart},
    };
    auto line = [](std::size_t first, std::size_t last, Subsystem owner) {
        return std::to_string(first) + "-" + std::to_string(last) + " " + subsystem_name(owner) + "\n";
    };
    std::string expected;
    for (const Run& run : runs) expected += line(run.first, run.last, run.owner);
    // The runs found, and the first and last variable of each that this test does not hold.
    std::string found, named;
    const auto owners = cat::variable_owners();
    for (std::size_t first = 0; first < owners.size();) {
        std::size_t last = first;
        while (last + 1 < owners.size() && owners[last + 1] == owners[first]) ++last;
        const std::string run = line(first + 1, last + 1, owners[first]);
        found += run;
        if (("\n" + expected).find("\n" + run) == std::string::npos)
            named += "  " + run.substr(0, run.size() - 1) + ": " + narrow(cat::variables[first]) + " .. " +
                     narrow(cat::variables[last]) + "\n";
        first = last + 1;
    }
    EXPECT_EQ(found, expected)
        << "the runs of owners along frame/catalogue.h differ from those this test holds "
           "(`runs` in tests/catalogue_test.cpp: update them there); the runs it does not hold:\n"
        << named;
}

// ---------------------------------------------------------------------------
// Offline menus: the twins stand in one block after the online menus, each the
// twin of a menu before the block. The block is the longest run of twins, so
// that a twin put among the online menus is the one named, with its position;
// the block's ends and size are figures of tests/figures_test.cpp.

constexpr Name offline_suffix = u"_OFFLINE";

// The faults, one line each; empty when the twins are in order.
std::string twins_out_of_place() {
    const auto menus = cat::menus();
    auto is_twin = [](Name name) { return name.ends_with(offline_suffix); };
    auto block = menus.end(), block_end = menus.end();
    for (auto run = std::find_if(menus.begin(), menus.end(), is_twin); run != menus.end();) {
        const auto run_end = std::find_if_not(run, menus.end(), is_twin);
        if (block == menus.end() || run_end - run > block_end - block) {
            block = run;
            block_end = run_end;
        }
        run = std::find_if(run_end, menus.end(), is_twin);
    }
    const std::string block_at = " (the twins' block: positions " + std::to_string(block - menus.begin() + 1) +
                                 " to " + std::to_string(block_end - menus.begin()) + ")\n";
    std::string faults;
    for (std::size_t i = 0; i < menus.size(); ++i) {
        const Name name = menus[i];
        const auto at = menus.begin() + static_cast<std::ptrdiff_t>(i);
        const std::string where = narrow(name) + " at position " + std::to_string(i + 1);
        if (is_twin(name) && at < block) faults += where + ": a twin before the twins' block" + block_at;
        if (is_twin(name) && at >= block_end) faults += where + ": a twin after the twins' block" + block_at;
        if (!is_twin(name)) continue;
        const Name base = name.substr(0, name.size() - offline_suffix.size());
        if (std::find(menus.begin(), block, base) == block)
            faults += where + ": no online menu " + narrow(base) + " before the twins' block\n";
    }
    return faults;
}

TEST(CatalogueLists, OfflineMenusAreTwins) {
    EXPECT_EQ(twins_out_of_place(), "") << "in menus/menus_table.h";
    // Of the menus with twins around them (the block's figures are in tests/figures_test.cpp),
    // these four have no offline twin; each of the others has one (the twins are distinct names).
    EXPECT_FALSE(contains(cat::menus(), u"hmiBlock16_Menu_OFFLINE"));
    EXPECT_FALSE(contains(cat::menus(), u"procParaBlock101_Menu_OFFLINE"));
    EXPECT_FALSE(contains(cat::menus(), u"procParaBlock102_Menu_OFFLINE"));
    EXPECT_FALSE(contains(cat::menus(), u"MainMenu4Line_Menu_OFFLINE"));
}

// ---------------------------------------------------------------------------
// Uniqueness of names

std::u16string fold_case(Name name) {
    std::u16string folded(name);
    for (char16_t& c : folded) {
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    }
    return folded;
}

std::vector<Name> relation_names() {
    std::vector<Name> names;
    for (const cat::Relation& r : cat::relations) names.push_back(r.name);
    return names;
}

struct Kind {
    const char* label;
    std::vector<Name> names;
};

std::vector<Kind> all_kinds() {
    auto list = [](auto const& a) { return std::vector<Name>(a.begin(), a.end()); };
    return {{"method", list(cat::methods())},   {"command", list(cat::commands())},
            {"array", list(cat::arrays())},     {"collection", list(cat::collections())},
            {"variable", list(cat::variables)}, {"menu", list(cat::menus())},
            {"relation", relation_names()}};
}

TEST(CatalogueNames, AreUniqueWithinEachKindAlsoIgnoringCase) {
    for (const Kind& kind : all_kinds()) {
        std::set<Name> exact;
        std::map<std::u16string, Name> folded;
        for (Name name : kind.names) {
            EXPECT_TRUE(exact.insert(name).second) << kind.label << " twice: " << narrow(name);
            const auto [it, fresh] = folded.emplace(fold_case(name), name);
            EXPECT_TRUE(fresh || it->second == name)
                << kind.label << " names differ only in case: " << narrow(it->second) << " / " << narrow(name);
        }
    }
}

TEST(CatalogueNames, NoNameBelongsToTwoKinds) {
    std::map<Name, const char*> owner;
    for (const Kind& kind : all_kinds()) {
        for (Name name : kind.names) {
            const auto [it, fresh] = owner.emplace(name, kind.label);
            EXPECT_TRUE(fresh || it->second == kind.label)
                << narrow(name) << " is both a " << it->second << " and a " << kind.label;
        }
    }
}

// ---------------------------------------------------------------------------
// Refresh relations

// The count of references and of the variables they name are figures of tests/figures_test.cpp.

TEST(RefreshRelations, NameOnlyCatalogueVariablesEachOncePerList) {
    for (const cat::Relation& r : cat::relations) {
        for (const cat::NameList* list : {&r.triggers, &r.refresh}) {
            EXPECT_GT(list->size, 0u) << narrow(r.name);
            std::set<Name> seen;
            for (Name item : *list) {
                EXPECT_TRUE(contains(cat::variables, item))
                    << narrow(r.name) << " names unknown variable " << narrow(item);
                EXPECT_TRUE(seen.insert(item).second)
                    << narrow(r.name) << " names " << narrow(item) << " twice in one list";
            }
        }
    }
}

// A relation is named after its single trigger plus "_Refresh"; a shifted column or row
// breaks this for ordinary rows. The exceptions are named here.
TEST(RefreshRelations, AreNamedAfterTheirTrigger) {
    const std::set<Name> exceptions = {u"TOTASSIGN_Refresh",
                                       u"TOTUNIT_Refresh",
                                       u"TOTRSTALL_Refresh",
                                       u"PROCPARAPIPE1_Refresh",
                                       u"PROCPARAPIPE2_Refresh",
                                       u"LIQUIDDATA1_Refresh",
                                       u"LIQUIDDATA2_Refresh",
                                       u"PROCPARAPIPENOMINALSIZE1_Refesh",
                                       u"PROCPARAPIPENOMINALSIZE2_Refesh"};
    for (const cat::Relation& r : cat::relations) {
        const bool regular =
            r.triggers.size == 1 && std::u16string(r.name) == std::u16string(r.triggers.items[0]) + u"_Refresh";
        EXPECT_NE(regular, exceptions.contains(r.name)) << narrow(r.name);
    }
}

// ---------------------------------------------------------------------------
// Parameter tables

constexpr auto& table11 = hart::arrVarParams1SubIdx1_elements;
constexpr auto& table21 = hart::arrVarParams2SubIdx1_elements;
constexpr auto& table12 = hart::arrVarParams1SubIdx2_elements;
constexpr auto& table13 = hart::arrVarParams1SubIdx3_elements;
constexpr auto& table14 = hart::arrVarParams1SubIdx4_elements;

// The tables' sizes and first and last rows are figures of tests/figures_test.cpp.

template <std::size_t N>
constexpr std::size_t position_of(const std::array<ParameterElement, N>& table, std::int16_t index) {
    for (std::size_t i = 0; i < N; ++i) {
        if (table[i].index == index) return i;
    }
    return N;
}

// Build order, not number order.
static_assert(position_of(table11, 748) < position_of(table11, 746));
static_assert(position_of(table21, 8319) < position_of(table21, 8294));

// Parameter 2 is the I/O module table entry of the sub-index.
static_assert(table12[position_of(table12, 2)].variable == u"HWBLOCKTABLEENTRY2");
static_assert(table13[position_of(table13, 2)].variable == u"HWBLOCKTABLEENTRY3");
static_assert(table14[position_of(table14, 2)].variable == u"HWBLOCKTABLEENTRY4");

// The lookup by name finds a variable in whichever table lists it, first row
// to last, the sub-index tables as well.
consteval bool found_at(Name variable, int block, int sub_index, std::int16_t number) {
    const hart::ParameterFound found = hart::find_parameter(hart::parameter_arrays, variable);
    return !found.fault && found.parameter.array == &hart::parameter_array(block, sub_index) &&
           found.parameter.number == number;
}
static_assert(found_at(u"MEASVARVOLFLOW", 1, 1, 618) && found_at(u"COMMHARTDEVICEID", 1, 1, 8045));
static_assert(found_at(u"PROCPARAASSIGNLOWFLOW1", 2, 1, 8292) && found_at(u"SERVICESONICSTATEAMP2", 2, 1, 14448));
static_assert(found_at(u"HMISTATELOCKING", 1, 1, 1648) && found_at(u"PROCPARALOWFLOWCUTONVAL2", 2, 1, 13439));
static_assert(found_at(u"HWBLOCKTABLEENTRY2", 1, 2, 2) && found_at(u"VERSIONINFOSUBINPOUTPPRODID4", 1, 4, 10129));

struct Table {
    const char* label;
    std::span<const ParameterElement> elements;
};

const Table parameter_tables[] = {
    {"arrVarParams1SubIdx1", table11}, {"arrVarParams2SubIdx1", table21}, {"arrVarParams1SubIdx2", table12},
    {"arrVarParams1SubIdx3", table13}, {"arrVarParams1SubIdx4", table14},
};

TEST(ParameterTables, IndexesAndVariablesAreUniqueAndKnown) {
    std::map<Name, const char*> holder;  // variable -> table that lists it
    for (const Table& table : parameter_tables) {
        std::set<std::int16_t> indexes;
        for (const ParameterElement& e : table.elements) {
            EXPECT_TRUE(indexes.insert(e.index).second)
                << table.label << " repeats " << e.index << " in the row of " << narrow(e.variable)
                << " (hart/parameter_tables.h)";
            EXPECT_TRUE(contains(cat::variables, e.variable))
                << table.label << " names unknown variable " << narrow(e.variable);
            const auto [it, fresh] = holder.emplace(e.variable, table.label);
            EXPECT_TRUE(fresh) << narrow(e.variable) << " in " << it->second << " and in " << table.label;
        }
    }
}

// Later instances of a function group repeat the numbers of the first instance at a fixed
// distance; the variable of instance k ends in the digit k. A mistyped number breaks this.
TEST(ParameterTables, FurtherInstancesSitAtAFixedDistance) {
    std::map<std::u16string, int> number_of;
    for (const Table& table : std::span(parameter_tables).first(2)) {  // the two sub-index 1 tables
        for (const ParameterElement& e : table.elements) number_of[std::u16string(e.variable)] = e.index;
    }
    struct Rule {
        Name prefix;
        char16_t instance;
        int distance;
    };
    const Rule rules[] = {
        {u"TOT", u'2', 256},          {u"TOT", u'3', 512},          {u"CURROUTP", u'2', 256},
        {u"CURROUTP", u'3', 512},     {u"PULSE", u'2', 256},        {u"FREQOUTP", u'2', 256},
        {u"STATEOUTP", u'2', 256},    {u"STATERELOUTP", u'2', 256}, {u"SENSSONICPARA", u'2', 256},
        {u"SERVICESONIC", u'2', 256}, {u"PROCPARA", u'2', 5120},    {u"SYSPARA", u'2', 6144},
    };
    for (const Rule& rule : rules) {
        int matched = 0;
        for (const auto& [variable, number] : number_of) {
            if (!variable.starts_with(rule.prefix) || !variable.ends_with(u'1')) continue;
            std::u16string twin = variable;
            twin.back() = rule.instance;
            const auto it = number_of.find(twin);
            ASSERT_NE(it, number_of.end()) << narrow(twin);
            EXPECT_EQ(it->second - number, rule.distance) << narrow(variable) << " / " << narrow(twin);
            ++matched;
        }
        EXPECT_GT(matched, 0) << narrow(rule.prefix);
    }
}

}  // namespace
