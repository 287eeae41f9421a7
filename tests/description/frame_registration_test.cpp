// Registration of every item kind: the kit calls, in catalogue order.
#include "frame/catalogue.h"
#include "frame/relation_table.h"
#include "tests/description/fixture.h"

namespace {

using testing_support::Lines;

// Each test gets a new session; teardown releases it and then requires that no kit object is still
// alive.
class Registration : public testing::Test {
protected:
    void SetUp() override { session = std::make_unique<host::Session>(host::Component::default_path()); }
    void TearDown() override {
        session.reset();
        EXPECT_EQ(refkit::KitObject::live(), 0);
    }

    using Init = HRESULT (STDMETHODCALLTYPE IDDDataModel::*)(IComponentModel*, IDDReferenceList*, IDDReferenceList*);
    // Clears the trace so that only this call is recorded, passes the kit's component model and
    // both lists, requires S_OK and returns the lines.
    Lines run(Init member) {
        refkit::Kit& kit = session->kit();
        kit.trace().clear();
        kit.trace().start();
        const HRESULT hr =
            (session->model().*member)(&kit.component_model(), &kit.command_list(), &kit.relation_list());
        kit.trace().stop();
        EXPECT_EQ(hr, S_OK);
        return kit.trace().lines();
    }

    std::unique_ptr<host::Session> session;
};

// The calls that register the n-th item (1-based) of a kind.
Lines item_calls(const std::string& cls, const std::string& iface, std::u16string_view name, LONG kind, int n,
                 const char* list) {
    // The kit is reset before each kind, so the counters restart and item n uses #n for its
    // object, its reference and its DDItem.
    const std::string object = cls + "#" + std::to_string(n);
    const std::string reference = "DDReference#" + std::to_string(n);
    const std::string content = reference + "(" + refkit::quote(name) + "," + std::to_string(kind) + ")";
    Lines l = {"new " + cls + " -> " + object, "new DDReference -> " + reference,
               reference + ": IDDReference.Init(" + refkit::quote(name) + ", " + std::to_string(kind) + ")"};
    // Only kinds with a list also add their reference there, with 0, 0, before the reference is
    // set on the object.
    if (list) l.push_back(std::string(list) + ": IDDReferenceList.Add(" + content + ", 0, 0)");
    l.push_back(object + ": " + iface + ".SetReference(" + content + ")");
    l.push_back(object + ": " + iface + ".Item -> DDItem#" + std::to_string(n));
    // The registry is fetched from the component model again for every item.
    l.push_back("ComponentModel: IComponentModel.Items -> DDItemRegistry#1");
    l.push_back("DDItemRegistry#1: IDDItemRegistry.Add(DDItem#" + std::to_string(n) + ")");
    return l;
}

// Views into the catalogue's names, in catalogue order.
std::vector<std::u16string_view> names_of(std::span<const frame::catalogue::Name> list) {
    return {list.begin(), list.end()};
}

TEST_F(Registration, EveryKindInCatalogueOrder) {
    namespace c = frame::catalogue;
    // Relation names come from the relation table rows rather than from a Name span.
    std::vector<std::u16string_view> relations;
    for (const auto& r : c::relations) relations.push_back(r.name);
    struct Case {
        Init member;
        std::string cls, iface;
        LONG kind;
        std::vector<std::u16string_view> names;
        const char* list;
    };
    const Case cases[] = {
        {&IDDDataModel::InitVariables, "DDVariable", "IDDVariable", 0, names_of(c::variables), nullptr},
        {&IDDDataModel::InitCommands, "DDHartCommand", "IDDHartCommand", 1, names_of(c::commands()), "CommandList"},
        {&IDDDataModel::InitCollections, "DDItemCollection", "IDDItemCollection", 9, names_of(c::collections()),
         nullptr},
        {&IDDDataModel::InitMenus, "DDMenu", "IDDMenu", 2, names_of(c::menus()), nullptr},
        {&IDDDataModel::InitMethods, "DDMethod", "IDDMethod", 4, names_of(c::methods()), nullptr},
        {&IDDDataModel::InitRelations, "DDRefreshRelation", "IDDRefreshRelation", 5, relations, "RelationList"},
        {&IDDDataModel::InitArrays, "DDItemArray", "IDDItemArray", 8, names_of(c::arrays()), nullptr},
    };
    for (const Case& k : cases) {
        // Clears the registry and the lists so each kind is checked on its own.
        session->kit().reset();
        const Lines trace = run(k.member);
        Lines expected;
        for (std::size_t i = 0; i < k.names.size(); ++i) {
            Lines one = item_calls(k.cls, k.iface, k.names[i], k.kind, static_cast<int>(i + 1), k.list);
            expected.insert(expected.end(), one.begin(), one.end());
        }
        EXPECT_EQ(trace, expected) << k.cls;

        // The registry holds the items in order, each with its own reference;
        // the list holds the very same references.
        const auto& items = session->kit().registry().items();
        ASSERT_EQ(items.size(), k.names.size()) << k.cls;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const refkit::DDReference* r = items[i]->owner().reference();
            EXPECT_EQ(r->name().value, k.names[i]);
            EXPECT_EQ(r->kind(), k.kind);
        }
        const auto& commands = session->kit().command_list().list().entries();
        const auto& relationList = session->kit().relation_list().list().entries();
        const std::string listName = k.list ? k.list : "";
        // With no list named this picks relationList, which is then only checked for emptiness
        // below.
        const auto& list = listName == "CommandList" ? commands : relationList;
        if (k.list) {
            ASSERT_EQ(list.size(), items.size());
            for (std::size_t i = 0; i < list.size(); ++i)
                EXPECT_EQ(refkit::impl<refkit::DDReference>(list[i]), items[i]->owner().reference());
        }
        // Exactly the named list is filled and the other stays empty; a kind with no list leaves
        // both empty.
        EXPECT_EQ(commands.empty(), listName != "CommandList") << k.cls;
        EXPECT_EQ(relationList.empty(), listName != "RelationList") << k.cls;
    }
    session->kit().reset();
    // InitEditDisplays makes no kit call and registers nothing.
    EXPECT_TRUE(run(&IDDDataModel::InitEditDisplays).empty());
    EXPECT_TRUE(session->kit().registry().items().empty());
}

TEST_F(Registration, SecondCallRegistersAgainWithNewObjects) {
    run(&IDDDataModel::InitArrays);
    run(&IDDDataModel::InitArrays);
    const auto& items = session->kit().registry().items();
    const std::size_t arrays = frame::catalogue::arrays().size();
    ASSERT_EQ(items.size(), 2 * arrays) << "items after two calls of InitArrays / twice the arrays";
    for (std::size_t i = 0; i < arrays; ++i) {
        // The second call registers the same names again, in the same order, with distinct
        // objects.
        EXPECT_EQ(items[i]->owner().reference()->name().value, items[i + arrays]->owner().reference()->name().value);
        EXPECT_NE(items[i]->object(), items[i + arrays]->object());
    }
}

TEST_F(Registration, AFailingCallEndsRegistrationAtThatItem) {
    refkit::Kit& kit = session->kit();
    kit.trace().start();
    // The 8th call is the second item's creation (7 calls per variable).
    kit.trace().fail_call(8, E_OUTOFMEMORY);
    const HRESULT hr =
        session->model().InitVariables(&kit.component_model(), &kit.command_list(), &kit.relation_list());
    kit.trace().stop();
    EXPECT_EQ(hr, E_OUTOFMEMORY);
    // The first variable is fully registered; the second fails at its creation and never reaches
    // the registry.
    ASSERT_EQ(kit.registry().items().size(), 1u);
    // company_identification_code is the first variable in catalogue order.
    EXPECT_EQ(kit.registry().items()[0]->owner().reference()->name().value, u"company_identification_code");
}

}  // namespace
