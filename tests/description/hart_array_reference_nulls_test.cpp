// References through array elements when the kit answers no object where the
// resolution needs one: the member fails with E_POINTER and error info and
// makes no call after that answer. Only a missing element or member is an
// answer that the resolution takes, reports and goes on from.
#include "tests/description/fixture.h"

namespace {

using testing_support::Description;
using testing_support::Lines;

class ArrayReferenceNulls : public Description {
protected:
    void SetUp() override {
        Description::SetUp();
        set(u"CURROUTPASSIGN1", 30);
        set(u"varIdx11", 1648);
    }

    // The position (1 = first) of the first line of the full trace of the
    // member that holds call, or 0.
    long position(host::Kind kind, std::u16string_view name, std::string_view call) {
        const Lines lines = trace(kind, name);
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].find(call) != std::string::npos) return static_cast<long>(i + 1);
        return 0;
    }

    // The member run again with no object given at call n.
    host::Session::Result with_null_at(host::Kind kind, std::u16string_view name, long n) {
        kit().error_log().clear();
        kit().trace().clear();  // counts from the member's first call
        kit().trace().null_call(n);
        auto result = session().compute(kind, name);
        kit().trace().clear_fault();
        return result;
    }
};

TEST_F(ArrayReferenceNulls, NoViewOrReferenceFailsTheMember) {
    struct Case {
        host::Kind kind;
        std::u16string_view name;
        std::string_view call;
    };
    const Case cases[] = {
        // Member form: command 2's reply through dynamic_variables[1].PERCENT_RANGE.
        {host::Kind::command, u"read_pv_current_and_percent_range", "IDDItem.AsItemArray()"},
        {host::Kind::command, u"read_pv_current_and_percent_range", "IDDItem.AsCollection()"},
        {host::Kind::command, u"read_pv_current_and_percent_range", "IDDItem.GetReference()"},
        {host::Kind::command, u"read_pv_current_and_percent_range", "IDDItemArray.Item"},
        // Element form: command 174's reply and the elements of dynamic_variables.
        {host::Kind::command, u"read_member_of_array", "IDDItem.AsItemArray()"},
        {host::Kind::command, u"read_member_of_array", "IDDItem.GetReference()"},
        {host::Kind::array, u"dynamic_variables", "IDDItem.GetReference()"},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(host::kind_name(c.kind)) + " " + com::utf8(c.name) + " " +
                                 std::string(c.call);
        const long n = position(c.kind, c.name, c.call);
        ASSERT_GT(n, 0) << what;
        const auto result = with_null_at(c.kind, c.name, n);
        EXPECT_EQ(result.hr, E_POINTER) << what;
        EXPECT_NE(result.error.find("the host kit gave no object where one is needed"), std::string::npos)
            << what << ": " << result.error;
        ASSERT_EQ(result.trace.size(), static_cast<std::size_t>(n)) << what;
        EXPECT_NE(result.trace.back().find(" -> null"), std::string::npos) << what;
        EXPECT_TRUE(errors().empty()) << what;
    }
}

// A missing element is the kernel's "nothing": reported, and the holder is
// built all the same.
TEST_F(ArrayReferenceNulls, NoElementIsReportedAndTheMemberGoesOn) {
    const Lines full = trace(host::Kind::command, u"read_member_of_array");
    const long n = position(host::Kind::command, u"read_member_of_array", "IKernel.GetArrayElement(");
    ASSERT_GT(n, 0);
    const auto result = with_null_at(host::Kind::command, u"read_member_of_array", n);
    EXPECT_EQ(result.hr, S_OK) << result.error;
    EXPECT_EQ(errors(), std::vector<std::u16string>{u"7B/3E/0305X/mv3e0305x: 662, 27: reference evaluates to Nothing"});
    EXPECT_EQ(Lines(result.trace.begin(), result.trace.begin() + n - 1), Lines(full.begin(), full.begin() + n - 1));
    EXPECT_GT(result.trace.size(), static_cast<std::size_t>(n));
}

}  // namespace
