/*
 * Opens a new host session over the default component before each test, requires init_all to
 * succeed, and on teardown destroys the session and checks that no kit object is left alive.
 * compute forwards one request and records a non-fatal failure. sweep runs every registered item
 * through each Compute member of its kind and counts failures. The free helpers map item kinds to
 * members, pick a subsystem's catalogued variables and cut parts out of traces.
 */
#include "tests/description/fixture.h"

#include "frame/catalogue.h"

namespace testing_support {

void Description::SetUp() {
    session_ = std::make_unique<host::Session>(host::Component::default_path());
    // A failed init stops SetUp, so the test body does not run on a half-built session.
    ASSERT_EQ(session_->init_all(), S_OK);
}

void Description::TearDown() {
    session_.reset();
    // The session is released first, so the count measures kit objects that outlive it.
    EXPECT_EQ(refkit::KitObject::live(), 0) << "kit objects left alive";
}

host::Session::Result Description::compute(host::Kind kind, std::u16string_view name) {
    auto result = session_->compute(kind, name);
    // A failure is not fatal: the result, with its trace and error text, still goes back to the
    // caller.
    EXPECT_EQ(result.hr, S_OK) << host::kind_name(kind) << " " << com::utf8(name) << ": " << result.error;
    return result;
}

std::vector<std::pair<LONG, std::u16string>> Description::registered_items() {
    std::vector<std::pair<LONG, std::u16string>> items;
    for (const auto& item : kit().registry().items()) {
        const refkit::DDReference* r = item->owner().reference();
        items.emplace_back(r->kind(), r->name().value);
    }
    return items;
}

std::vector<host::Kind> members_of(LONG itemKind) {
    std::vector<host::Kind> members;
    for (const host::KindName& k : host::kinds)
        if (k.item_kind == itemKind) members.push_back(k.kind);
    return members;
}

int Description::sweep() {
    int failures = 0;
    for (const auto& [kind, name] : registered_items())
        for (host::Kind k : members_of(kind))
            if (FAILED(session_->compute(k, name).hr)) ++failures;
    return failures;
}

std::vector<std::u16string_view> variables_of(frame::catalogue::Subsystem subsystem) {
    std::vector<std::u16string_view> names;
    const auto owners = frame::catalogue::variable_owners();
    // owners and variables are parallel arrays, paired by index.
    for (std::size_t i = 0; i < frame::catalogue::variables.size(); ++i)
        if (owners[i] == subsystem) names.push_back(frame::catalogue::variables[i]);
    return names;
}

Lines slice(const Lines& lines, std::size_t from, std::size_t n) {
    if (from >= lines.size()) return {};
    return Lines(lines.begin() + static_cast<std::ptrdiff_t>(from),
                 lines.begin() + static_cast<std::ptrdiff_t>(std::min(lines.size(), from + n)));
}

}  // namespace testing_support
