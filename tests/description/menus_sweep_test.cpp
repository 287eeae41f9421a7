// Every menu through the host kit under the grid of the values its block
// conditions compare with: the items listed against the table read with the
// conditions' written form, one variable lookup per operand evaluated, every
// block seen open and closed, and the totals over all menus.
#include <algorithm>
#include <set>

#include "tests/description/menus_support.h"
#include "tests/figures.h"

namespace {

using menus_testing::Listed;
using testing_support::Description;

// Each name=value with a leading space, in map order, for example " A=1 B=99". It is appended to
// failure messages to identify the row.
std::string describe(const menus_testing::Values& values) {
    std::string out;
    for (const auto& [name, value] : values) out += " " + com::utf8(name) + "=" + std::to_string(value);
    return out;
}

// Yields 0 before 1, whichever flags are tested present with &. This is the order Listed's
// qualifiers are compared in.
std::vector<LONG> qualifiers_of(menus::Qualifiers q) {
    std::vector<LONG> out;
    if (q & menus::q0) out.push_back(0);
    if (q & menus::q1) out.push_back(1);
    return out;
}

bool is_twin(std::u16string_view name) { return name.ends_with(menus::offline_ending); }

class MenuSweep : public Description {};

TEST_F(MenuSweep, EveryMenuUnderTheGridOfItsConditionsAndTheTotals) {
    // Items by what they refer to, and by the qualifiers the host received.
    int variables = 0, submenus = 0, methods = 0, members = 0;
    int only_q0 = 0, both = 0, only_q1 = 0, none = 0;
    // Blocks.
    int blocks = 0, block_items = 0, menus_with_blocks = 0, nesting_menus = 0;
    int operands = 0, equal = 0, unequal = 0, ands = 0, ors = 0;
    std::set<std::u16string> conditions;
    // Twins.
    int twin_items_naming_twins = 0;
    std::set<std::u16string> q1_offline, q1_upload, q_online_tree;

    // Each menu is built once per grid row. seen collects the node indices listed under any row,
    // and seen_open and seen_closed collect the blocks found open or closed, for the checks after
    // the rows.
    for (const menus::Menu* m : menus::definitions) {
        const std::string menu_name = com::utf8(m->name);
        std::set<std::size_t> seen, seen_open, seen_closed;
        for (const menus_testing::Values& row : menus_testing::grid(menus_testing::condition_values(*m))) {
            // The row's values are set before the menu is computed, so the host's variable reads
            // return them.
            for (const auto& [variable, value] : row) set(variable, value);
            const auto result = compute(host::Kind::menu, m->name);
            const auto* obj = refkit::impl<refkit::DDMenu>(result.object.get());
            ASSERT_NE(obj, nullptr) << menu_name << describe(row) << ": no menu built";
            const menus_testing::Expected e = menus_testing::expected(*m, row);
            const std::vector<Listed> got = menus_testing::listed(*obj);
            const std::string where = menu_name + describe(row);

            // The template: the label (where there is one), a new item list, then the items.
            const auto& trace = result.trace;
            // Without at least two lines the item-list checks below would index past the trace.
            // The label line comes first only when the table has a label, which shifts at.
            ASSERT_GE(trace.size(), 2u) << where;
            std::size_t at = 0;
            if (m->label.count > 0) {
                EXPECT_EQ(obj->label(), m->label.text()) << where;
                EXPECT_EQ(trace[at++], "Obj: IDDMenu.SetLabel(\"" + com::utf8(m->label.text()) + "\")") << where;
            } else {
                EXPECT_FALSE(obj->label().written) << where;
            }
            EXPECT_EQ(trace[at++], "new DDMenuItems -> DDMenuItems#1") << where;
            EXPECT_EQ(trace[at++], "Obj: IDDMenu.SetItems(DDMenuItems#1)") << where;
            // Every trace line is scanned. reads must equal e.reads, which holds when the host
            // reads each operand of every evaluated condition once and nothing inside closed
            // blocks. adds must equal the items read back.
            int reads = 0, adds = 0, labels = 0;
            for (const std::string& line : trace) {
                if (line.find("IKernel.GetVariable(") != std::string::npos) ++reads;
                if (line.find("IDDMenuItems.Add(") != std::string::npos) {
                    ++adds;
                    // Every Add call must end with the arguments 0, 0.
                    EXPECT_TRUE(line.ends_with(", 0, 0)")) << where << ": " << line;
                }
                if (line.find("SetLabel") != std::string::npos) ++labels;
            }
            EXPECT_EQ(labels, m->label.count > 0 ? 1 : 0) << where;
            EXPECT_EQ(reads, e.reads) << where;
            EXPECT_EQ(adds, static_cast<int>(got.size())) << where;

            // ASSERT ends the test on a mismatch, which keeps the index k valid for both vectors
            // below.
            ASSERT_EQ(got.size(), e.items.size()) << where;
            for (std::size_t k = 0; k < got.size(); ++k) {
                menus::Item item = m->nodes[e.items[k]].item;
                std::u16string name;
                ASSERT_TRUE(menus::as_listed(*m, item, name)) << where << " item " << k << ": not listable";
                EXPECT_EQ(got[k].qualifiers, qualifiers_of(item.qualifiers)) << where << " item " << k;
                // Member items are compared on qualifiers only; their name and kind are left
                // unchecked.
                const bool member = item.kind == menus::ItemKind::array_member ||
                                    item.kind == menus::ItemKind::collection_member;
                if (!member) {
                    EXPECT_EQ(got[k].name, name) << where << " item " << k;
                    // Host kind per table kind: a menu gives 2, a method 4, anything else 0.
                    const LONG kind = item.kind == menus::ItemKind::menu     ? 2
                                      : item.kind == menus::ItemKind::method ? 4
                                                                             : 0;
                    EXPECT_EQ(got[k].kind, kind) << where << " item " << k;
                }
                // Inside a twin, every submenu reference read back must name a twin too.
                if (is_twin(m->name) && got[k].kind == 2) {
                    EXPECT_TRUE(is_twin(got[k].name)) << where << " item " << k;
                    ++twin_items_naming_twins;
                }
                // insert returns false when the node was already listed under an earlier row. The
                // totals below therefore count each table item once, not once per row.
                if (!seen.insert(e.items[k]).second) continue;
                // Counted once per item of the table.
                if (member) ++members;
                else if (item.kind == menus::ItemKind::menu) ++submenus;
                else if (item.kind == menus::ItemKind::method) ++methods;
                else ++variables;
                // Matches the qualifier value exactly; any value other than q0, q01 and q1 counts
                // under none.
                switch (item.qualifiers) {
                case menus::q0: ++only_q0; break;
                case menus::q01: ++both; break;
                case menus::q1: ++only_q1; break;
                default: ++none; break;
                }
                // Only variables that carry a qualifier are gathered, into three sets compared
                // after all menus are swept.
                if (item.kind == menus::ItemKind::variable && item.qualifiers != menus::no_qualifier) {
                    if (is_twin(m->name) && item.qualifiers == menus::q1) q1_offline.insert(name);
                    if (m->name == u"UploadMenuDTM") q1_upload.insert(name);
                    if (m->name.ends_with(u"_Menu")) q_online_tree.insert(name);
                }
            }
            // A block counts as open or closed if any row found it so.
            seen_open.insert(e.open.begin(), e.open.end());
            seen_closed.insert(e.closed.begin(), e.closed.end());
        }

        // Every item of the table was listed under some row; every block was seen open and closed.
        int depth = 0, deepest = 0, menu_blocks = 0;
        // Second pass over the table: depth is the current nesting, and deepest above 1 marks a
        // menu with nested blocks.
        for (std::size_t i = 0; i < m->nodes.size(); ++i) {
            const menus::Node& n = m->nodes[i];
            if (n.op == menus::Node::Op::open) {
                deepest = std::max(deepest, ++depth);
                ++menu_blocks;
                EXPECT_TRUE(seen_open.contains(i)) << menu_name << " block at " << i << " never open";
                EXPECT_TRUE(seen_closed.contains(i)) << menu_name << " block at " << i << " never closed";
                const std::u16string text = n.test->text();
                conditions.insert(text);
                const auto groups = menus_testing::parse_condition(text);
                // A condition with g groups has g - 1 ors, and a group of n comparisons has n - 1
                // ands. "(A = 1 and B = 2) or C <> 0" adds one or, one and, three operands, two
                // equal and one unequal.
                ors += static_cast<int>(groups.size()) - 1;
                for (const auto& group : groups) {
                    ands += static_cast<int>(group.size()) - 1;
                    for (const auto& c : group) {
                        ++operands;
                        ++(c.equal ? equal : unequal);
                    }
                }
            } else if (n.op == menus::Node::Op::close) {
                --depth;
            } else {
                menus::Item item = n.item;
                std::u16string name;
                const bool kept = menus::as_listed(*m, item, name);
                // Each item as_listed keeps must have appeared under some row, and an item it
                // drops under none.
                EXPECT_EQ(seen.contains(i), kept) << menu_name << " item at " << i;
                if (kept && depth > 0) ++block_items;
            }
        }
        blocks += menu_blocks;
        if (menu_blocks > 0) ++menus_with_blocks;
        if (deepest > 1) ++nesting_menus;
    }

    // The totals over the menus' tables, each item counted once.
    constexpr const char* items = "the menus' items in menus/*.h";
    constexpr const char* block_conditions = "the menus' If<…> blocks and menus/conditions.h";
    using figures::figure;
    // Each figure pairs a fixed number with the count gathered above. agree is checked on the
    // whole table at once, under this test's name.
    const figures::Figure table[] = {
        figure("menu items", 1596, variables + submenus + methods + members, items),
        figure("menu items naming a variable", 1344, variables, items),
        figure("menu items naming a menu", 245, submenus, items),
        figure("menu items naming a method", 1, methods, items),
        figure("menu items naming a member", 6, members, items),
        figure("menu items with qualifier 0 alone", 8, only_q0, items),
        figure("menu items with qualifiers 0 and 1", 34, both, items),
        figure("menu items with qualifier 1 alone", 252, only_q1, items),
        figure("menu items with no qualifier", 1302, none, items),
        figure("condition blocks", 130, blocks, block_conditions),
        figure("menu items inside a block", 133, block_items, block_conditions),
        figure("menus with a block", 59, menus_with_blocks, block_conditions),
        figure("menus nesting blocks", 17, nesting_menus, block_conditions),
        figure("operands of the blocks' conditions", 242, operands, block_conditions),
        figure("operands comparing equal", 168, equal, block_conditions),
        figure("operands comparing unequal", 74, unequal, block_conditions),
        figure("ands of the conditions", 41, ands, block_conditions),
        figure("ors of the conditions", 71, ors, block_conditions),
        figure("distinct conditions", 30, conditions.size(), block_conditions),
        figure("variables with qualifier 1 in UploadMenuDTM", 126, q1_upload.size(), "menus/upload.h"),
    };
    EXPECT_TRUE(figures::agree(table,
                               "MenuSweep.EveryMenuUnderTheGridOfItsConditionsAndTheTotals "
                               "(tests/description/menus_sweep_test.cpp)"));

    // At least one twin must reference a submenu.
    EXPECT_GT(twin_items_naming_twins, 0);
    // Qualifier 1 falls on one set of variables: those of the upload list but
    // its four totalizer resets, which stand in no twin; the online tree sets
    // no qualifier on any of them.
    std::set<std::u16string> upload_without_resets = q1_upload;
    // erase returns 1 only when the reset was present. Removing the four resets leaves the set to
    // be compared with the offline twins' qualifier 1 variables.
    for (auto reset : {u"TOTALLRST", u"TOTRST1", u"TOTRST2", u"TOTRST3"})
        EXPECT_EQ(upload_without_resets.erase(reset), 1u)
            << com::utf8(reset) << ": listed with qualifier 1 by the upload list (menus/upload.h)";
    // The names on one side only, one line each.
    auto only_in = [](const std::set<std::u16string>& these, const std::set<std::u16string>& others) {
        std::string out;
        for (const auto& name : these)
            if (!others.contains(name)) out += com::utf8(name) + "\n";
        return out;
    };
    // Together with the next check, this requires the two sets to be equal.
    EXPECT_EQ(only_in(q1_offline, upload_without_resets), "")
        << "qualified 1 by an offline twin (menus/*.h), but not by UploadMenuDTM (menus/upload.h)";
    EXPECT_EQ(only_in(upload_without_resets, q1_offline), "")
        << "qualified 1 by UploadMenuDTM (menus/upload.h), but by no offline twin (menus/*.h)";
    // Any variable qualified in a menu ending in "_Menu" must not carry qualifier 1 in the upload
    // list.
    for (const auto& name : q_online_tree)
        EXPECT_FALSE(q1_upload.contains(name))
            << com::utf8(name) << ": qualified by the online tree and with qualifier 1 by UploadMenuDTM (menus/upload.h)";
}

// The twins: most share their online menu's table unchanged, two list the
// same items grouped into other blocks, the rest differ (the figures below
// count each); the other online menus have no twin.
TEST_F(MenuSweep, TwinsListWhatTheirOnlineMenusListWithTwinNames) {
    int twins = 0, shared = 0, without_twin = 0;
    std::vector<std::u16string> regrouped, differing;
    for (const menus::Menu* m : menus::definitions) {
        // An online menu is counted without a twin when no definition carries its name plus the
        // offline ending.
        if (!m->offline) {
            const std::u16string twin_name = std::u16string(m->name) + std::u16string(menus::offline_ending);
            if (!menus_testing::definition(twin_name)) ++without_twin;
            continue;
        }
        ++twins;
        // The online menu's name is the twin's name with the offline ending cut off.
        const menus::Menu* online =
            menus_testing::definition(m->name.substr(0, m->name.size() - menus::offline_ending.size()));
        ASSERT_NE(online, nullptr) << com::utf8(m->name);
        EXPECT_EQ(m->label.text(), online->label.text()) << com::utf8(m->name) << ": label against its online menu's";
        // The table counts as shared only when both menus point at the same node storage and the
        // twin applies no edits.
        const bool same_table = m->nodes.data() == online->nodes.data() && m->edits.empty();
        if (same_table) ++shared;
        bool equal_lists = true;
        // Both menus are built under each row of the online menu's grid. Appending the offline
        // ending to the online menu's submenu names (kind 2) makes the lists equal only when the
        // twin names twin submenus in their place.
        for (const menus_testing::Values& row : menus_testing::grid(menus_testing::condition_values(*online))) {
            for (const auto& [variable, value] : row) set(variable, value);
            auto on = menus_testing::listed(computed<refkit::DDMenu>(host::Kind::menu, online->name));
            const auto off = menus_testing::listed(computed<refkit::DDMenu>(host::Kind::menu, m->name));
            for (Listed& l : on)
                if (l.kind == 2) l.name += menus::offline_ending;
            // One differing row is enough to mark the lists unequal.
            if (on != off) equal_lists = false;
        }
        // A shared table must list the same items. Otherwise the twin is sorted into regrouped
        // when its lists still match, or into differing when they do not.
        if (same_table) {
            EXPECT_TRUE(equal_lists) << com::utf8(m->name);
        } else {
            (equal_lists ? regrouped : differing).push_back(std::u16string(m->name));
        }
    }
    // Exactly these two twins, in definition order, may have a table of their own and still list
    // the same items.
    EXPECT_EQ(regrouped, (std::vector<std::u16string>{u"CurrOutp2Group_Menu_OFFLINE", u"CurrOutp3Group_Menu_OFFLINE"}))
        << "the twins with a table of their own that list what their online menus list; "
        << figures::update("`regrouped` of MenuSweep.TwinsListWhatTheirOnlineMenusListWithTwinNames",
                           "tests/description/menus_sweep_test.cpp", "the twins' definitions in menus/*.h");
    // Without a twin: the roots, the host's menus, the upload lists, and three menus whose
    // parents' twins leave them out.
    // The number of twins is a figure of tests/figures_test.cpp: every menu named as a twin is one.
    const auto named_twins = std::count_if(frame::catalogue::menus().begin(), frame::catalogue::menus().end(),
                                           [](std::u16string_view name) { return is_twin(name); });
    // Every menu in the catalogue named with the offline ending must be defined as a twin, and
    // every twin defined must be so named.
    EXPECT_EQ(twins, named_twins) << "menus defined as twins / menus named with " << com::utf8(menus::offline_ending);
    constexpr const char* where = "the twins' definitions in menus/*.h and menus/menus_table.h";
    // These counts come from the loop above and are checked together, as in the first test.
    const figures::Figure table[] = {
        figures::figure("twins sharing their online menu's table", 80, shared, where),
        figures::figure("twins listing otherwise than their online menus", 30, differing.size(), where),
        figures::figure("online menus without a twin", 27, without_twin, where),
    };
    EXPECT_TRUE(figures::agree(table,
                               "MenuSweep.TwinsListWhatTheirOnlineMenusListWithTwinNames "
                               "(tests/description/menus_sweep_test.cpp)"));
}

}  // namespace
