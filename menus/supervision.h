// Supervision (system, channel 2 while it is on) and version information (a
// block per module, the I/O sub-modules while their slot holds a module).
#pragma once

#include "frame/texts.h"
#include "menus/conditions.h"
#include "menus/labels.h"
#include "menus/menu_builder.h"

namespace menus {

namespace c = conditions;

// clang-format off
inline constexpr Node SupervisionMenu_Menu_items[] = {
    menu(u"SupervisionSysGroup_Menu"),
    If<c::channel_on<2>>, menu(u"SupervisionSysGroupCh2_Menu"), End,
    menu(u"SupervisionInfoGroup_Menu"),
};
// clang-format on
inline constexpr Menu SupervisionMenu_Menu{u"SupervisionMenu_Menu", frame::texts::supervision,
                                           SupervisionMenu_Menu_items};

// clang-format off
inline constexpr Node SupervisionSysGroup_Menu_items[] = {
    menu(u"supervisionBlock5_Menu"),
    menu(u"supervisionBlock12_Menu"),
};
// clang-format on
inline constexpr Menu SupervisionSysGroup_Menu{u"SupervisionSysGroup_Menu", labels::system,
                                               SupervisionSysGroup_Menu_items};

// clang-format off
inline constexpr Node supervisionBlock5_Menu_items[] = {
    variable(u"SUPERVISIONASSIGNSYSERROR"),
    variable(u"SUPERVISIONCATEGORYSYSERROR"),
    variable(u"SUPERVISIONASSIGNPROCERROR"),
    variable(u"SUPERVISIONCATEGORYPROCERROR"),
    variable(u"SUPERVISIONRECEIPTFAILURE"),
    variable(u"SUPERVISIONALARMDELAY"),
};
// clang-format on
inline constexpr Menu supervisionBlock5_Menu{u"supervisionBlock5_Menu", frame::texts::configuration,
                                             supervisionBlock5_Menu_items};

// clang-format off
inline constexpr Node supervisionBlock12_Menu_items[] = {
    variable(u"SUPERVISIONPRESENTSYSCONDSTRING"),
    variable(u"SUPERVISIONPREVIOUSSYSCONDSTRING"),
    variable(u"SUPERVISIONSIMFAILSAFEMODE"),
    variable(u"SUPERVISIONSIMMEASVAR"),
    variable(u"SUPERVISIONSIMVAL"),
    variable(u"SUPERVISIONRST"),
    variable(u"SUPERVISIONRSTFCTBLOCKFAILURE"),
    variable(u"SUPERVISIONOPERATIONHOURS"),
};
// clang-format on
inline constexpr Menu supervisionBlock12_Menu{u"supervisionBlock12_Menu", labels::operation,
                                              supervisionBlock12_Menu_items};

// clang-format off
inline constexpr Node SupervisionSysGroupCh2_Menu_items[] = {
    If<c::channel_on<2>>, menu(u"supervisionBlock24_Menu"), End,
};
// clang-format on
inline constexpr Menu SupervisionSysGroupCh2_Menu{
    u"SupervisionSysGroupCh2_Menu", u"|en|SYSTEM       CH2|de|SYSTEM       CH2|fr|SYSTEME      CH2|it|SISTEMA      CH2",
    SupervisionSysGroupCh2_Menu_items};

// clang-format off
inline constexpr Node supervisionBlock24_Menu_items[] = {
    variable(u"SUPERVISIONSIMMEASVARCH2"),
    variable(u"SUPERVISIONSIMVALCH2"),
};
// clang-format on
inline constexpr Menu supervisionBlock24_Menu{u"supervisionBlock24_Menu", labels::operation,
                                              supervisionBlock24_Menu_items};

// clang-format off
inline constexpr Node SupervisionInfoGroup_Menu_items[] = {
    menu(u"versionInfoBlock5_Menu"),
    menu(u"versionInfoBlock15_Menu"),
    menu(u"versionInfoBlock22_Menu"),
    menu(u"versionInfoBlock36_Menu"),
    menu(u"versionInfoBlock43_Menu"),
    If<c::sub_module<2>>, menu(u"versionInfoBlock50_Menu"), End,
    If<c::sub_module<3>>, menu(u"versionInfoBlock57_Menu"), End,
    If<c::sub_module<4>>, menu(u"versionInfoBlock64_Menu"), End,
};
// clang-format on
inline constexpr Menu SupervisionInfoGroup_Menu{u"SupervisionInfoGroup_Menu", frame::texts::version_info,
                                                SupervisionInfoGroup_Menu_items};

// clang-format off
inline constexpr Node versionInfoBlock5_Menu_items[] = {
    variable(u"VERSIONINFODEVICEPRODID"),
};
// clang-format on
inline constexpr Menu versionInfoBlock5_Menu{
    u"versionInfoBlock5_Menu", u"|en|SENSOR|de|AUFNEHMER|fr|CAPTEUR|it|SENSORE", versionInfoBlock5_Menu_items};

// clang-format off
inline constexpr Node versionInfoBlock15_Menu_items[] = {
    variable(u"VERSIONINFOAMPHWREV"),
    variable(u"VERSIONINFOAMPHWID"),
    variable(u"VERSIONINFOAMPSWREV"),
    variable(u"VERSIONINFOAMPSWID"),
    variable(u"VERSIONINFOAMPPRODID"),
    variable(u"VERSIONINFOVMEMSWREV"),
};
// clang-format on
inline constexpr Menu versionInfoBlock15_Menu{u"versionInfoBlock15_Menu",
                                              u"|en|AMPLIFIER|de|VERSTÄRKER|fr|AMPLIFICATEUR|it|AMPLIFICATORE",
                                              versionInfoBlock15_Menu_items};

// clang-format off
inline constexpr Node versionInfoBlock22_Menu_items[] = {
    variable(u"VERSIONINFOKMODLSTATUS"),
    variable(u"VERSIONINFOKMODLSWOPTION"),
    variable(u"VERSIONINFOKMODLHWREV"),
    variable(u"VERSIONINFOKMODLHWID"),
    variable(u"VERSIONINFOKMODLSWREV"),
    variable(u"VERSIONINFOKMODLSWID"),
    variable(u"VERSIONINFOKMODLPRODID"),
};
// clang-format on
inline constexpr Menu versionInfoBlock22_Menu{u"versionInfoBlock22_Menu", u"|en|K-MODL", versionInfoBlock22_Menu_items};

// clang-format off
inline constexpr Node versionInfoBlock36_Menu_items[] = {
    variable(u"VERSIONINFOINPOUTPTYPE"),
    variable(u"VERSIONINFOINPOUTPHWREV"),
    variable(u"VERSIONINFOINPOUTPHWID"),
    variable(u"VERSIONINFOINPOUTPSWREV"),
    variable(u"VERSIONINFOINPOUTPSWID"),
    variable(u"VERSIONINFOINPOUTPPRODID"),
};
// clang-format on
inline constexpr Menu versionInfoBlock36_Menu{u"versionInfoBlock36_Menu",
                                              u"|en|I/O MODULE|de|A/E MODULE|fr|CARTE E/S|it|MODULO I/O",
                                              versionInfoBlock36_Menu_items};

// I/O sub-module N (1 to 4): what its version block carries besides its
// number and its traits entry (device::SubModule<N>, whose rules gate the
// block's variables), one entry per sub-module (the block's name and label).
template <int N>
struct SubModuleMenus;

// Sub-module 1's entry. The primary template is only declared, so any N outside 1 to 4 does not
// compile. versionInfoSubModuleBlock_Menu<N> takes its name and label from here.
template <>
struct SubModuleMenus<1> {
    // Must match the literal that SupervisionInfoGroup_Menu lists. There this block appears with
    // no condition, unlike sub-modules 2 to 4.
    static constexpr Name block = u"versionInfoBlock43_Menu";
    // Four tagged texts; the four sub-module labels differ only in the number.
    static constexpr Name label = u"|en|I/O SUB MODULE 1|de|A/E SUBMODUL 1|fr|MODULE E/S 1|it|SUBMODULO 1 I/O";
};

// Sub-module 2's entry. Its block is listed in the info group only while c::sub_module<2> holds.
template <>
struct SubModuleMenus<2> {
    // Same string as the group's menu(u"versionInfoBlock50_Menu"), which is how the group refers
    // to this block.
    static constexpr Name block = u"versionInfoBlock50_Menu";
    // Same texts as sub-module 1's label, with 2 in each language.
    static constexpr Name label = u"|en|I/O SUB MODULE 2|de|A/E SUBMODUL 2|fr|MODULE E/S 2|it|SUBMODULO 2 I/O";
};

// Sub-module 3's entry, gated in the group by c::sub_module<3>.
template <>
struct SubModuleMenus<3> {
    // Matched by the group's string versionInfoBlock57_Menu. The four block names step by seven:
    // 43, 50, 57, 64.
    static constexpr Name block = u"versionInfoBlock57_Menu";
    // Label for sub-module 3 in the four tagged languages.
    static constexpr Name label = u"|en|I/O SUB MODULE 3|de|A/E SUBMODUL 3|fr|MODULE E/S 3|it|SUBMODULO 3 I/O";
};

// Sub-module 4's entry, the last one, gated in the group by c::sub_module<4>.
template <>
struct SubModuleMenus<4> {
    // Matched by the group's string versionInfoBlock64_Menu.
    static constexpr Name block = u"versionInfoBlock64_Menu";
    // Label for sub-module 4, same pattern as the other three.
    static constexpr Name label = u"|en|I/O SUB MODULE 4|de|A/E SUBMODUL 4|fr|MODULE E/S 4|it|SUBMODULO 4 I/O";
};

// I/O sub-module N: its type, revisions, identities and product number.
// clang-format off
template <int N>
inline constexpr Node versionInfoSubModuleBlock_Menu_items[] = {
    variable(numbered<u"VERSIONINFOSUBINPOUTPTYPE", N>),
    variable(numbered<u"VERSIONINFOSUBINPOUTPHWREV", N>),
    variable(numbered<u"VERSIONINFOSUBINPOUTPHWID", N>),
    variable(numbered<u"VERSIONINFOSUBINPOUTPSWREV", N>),
    variable(numbered<u"VERSIONINFOSUBINPOUTPSWID", N>),
    variable(numbered<u"VERSIONINFOSUBINPOUTPPRODID", N>),
};
// clang-format on
template <int N>
inline constexpr Menu versionInfoSubModuleBlock_Menu{SubModuleMenus<N>::block, SubModuleMenus<N>::label,
                                                     versionInfoSubModuleBlock_Menu_items<N>};

// Offline supervision group, with no edits. Its channel 2 group is tested on c::channel_on<2> here
// and again around its one block. So that block needs the test to hold at both levels.
inline constexpr Menu SupervisionMenu_Menu_OFFLINE = offline<SupervisionMenu_Menu>();

// System group offline, with no edits. It lists configuration block 5 and operation block 12
// without conditions.
inline constexpr Menu SupervisionSysGroup_Menu_OFFLINE = offline<SupervisionSysGroup_Menu>();

// Names four of block 5's six items: the assignment and category of system errors and of process
// errors. The receipt-failure and alarm-delay items get no edit.
inline constexpr Edit supervisionBlock5_Menu_OFFLINE_edits[] = {
    qualify(u"SUPERVISIONASSIGNSYSERROR"), qualify(u"SUPERVISIONCATEGORYSYSERROR"),
    qualify(u"SUPERVISIONASSIGNPROCERROR"), qualify(u"SUPERVISIONCATEGORYPROCERROR")};
// Block 5 offline with the four edits above.
inline constexpr Menu supervisionBlock5_Menu_OFFLINE =
    offline<supervisionBlock5_Menu>(supervisionBlock5_Menu_OFFLINE_edits);

// Names six of block 12's eight items: the two reset items through leave_out, and the simulation
// and operation-hours items through qualify. The present and previous system-condition strings get
// no edit. SUPERVISIONRST is also menu_Reset's only item, and SUPERVISIONSIMFAILSAFEMODE opens
// menu_Simulation.
inline constexpr Edit supervisionBlock12_Menu_OFFLINE_edits[] = {
    leave_out(u"SUPERVISIONRST"),           leave_out(u"SUPERVISIONRSTFCTBLOCKFAILURE"),
    qualify(u"SUPERVISIONSIMFAILSAFEMODE"), qualify(u"SUPERVISIONSIMMEASVAR"),
    qualify(u"SUPERVISIONSIMVAL"),          qualify(u"SUPERVISIONOPERATIONHOURS")};
// Block 12 offline with its mixed list of leave_out and qualify edits.
inline constexpr Menu supervisionBlock12_Menu_OFFLINE =
    offline<supervisionBlock12_Menu>(supervisionBlock12_Menu_OFFLINE_edits);

// Channel 2 system group offline, with no edits.
inline constexpr Menu SupervisionSysGroupCh2_Menu_OFFLINE = offline<SupervisionSysGroupCh2_Menu>();

// A single qualify_every_item, like the amplifier blocks' list in service.h, but kept as a
// separate array. Block 24 has two items: channel 2's simulated variable and value.
inline constexpr Edit supervisionBlock24_Menu_OFFLINE_edits[] = {qualify_every_item};
// Block 24 offline with its list.
inline constexpr Menu supervisionBlock24_Menu_OFFLINE =
    offline<supervisionBlock24_Menu>(supervisionBlock24_Menu_OFFLINE_edits);

// Version-information group built from the online group, whose blocks 50, 57 and 64 sit under
// c::sub_module<2>, <3> and <4>.
inline constexpr Menu SupervisionInfoGroup_Menu_OFFLINE = offline<SupervisionInfoGroup_Menu>();

// Sensor block, the product identity only, offline with no edits.
inline constexpr Menu versionInfoBlock5_Menu_OFFLINE = offline<versionInfoBlock5_Menu>();

// Amplifier block of six items, offline with no edits.
inline constexpr Menu versionInfoBlock15_Menu_OFFLINE = offline<versionInfoBlock15_Menu>();

// K-MODL block, whose label has only an English text, offline with no edits.
inline constexpr Menu versionInfoBlock22_Menu_OFFLINE = offline<versionInfoBlock22_Menu>();

// I/O module block offline, with no edits.
inline constexpr Menu versionInfoBlock36_Menu_OFFLINE = offline<versionInfoBlock36_Menu>();

// Sub-module block offline. As a template it is made per N, with its name and label from
// SubModuleMenus<N>.
template <int N>
inline constexpr Menu versionInfoSubModuleBlock_Menu_OFFLINE = offline<versionInfoSubModuleBlock_Menu<N>>();

}  // namespace menus
