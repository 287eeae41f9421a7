// The cost of finding an item's builder by name, by position of the name in
// its kind's list, and of a full sweep of the description through the
// reference kit.
#include <benchmark/benchmark.h>

#include "frame/catalogue.h"
#include "frame/lookup.h"
#include "frame/relation_table.h"
#include "host/session.h"

namespace {

namespace c = frame::catalogue;

// Calls find on the same name each iteration. DoNotOptimize keeps the result live so the lookup is
// not dropped.
template <class Find>
void lookup(benchmark::State& state, Find find, frame::Name name) {
    for (auto _ : state) benchmark::DoNotOptimize(find(name));
}

// Registers four benchmarks per kind: the first name, the middle one (index size/2, so 10 names
// give index 5), the last, and a name not in the list. front() and back() need the list to be
// non-empty.
#define QIR_LOOKUPS(kind, find, list)                                                                            \
    BENCHMARK_CAPTURE(lookup, kind##_first, find, list.front());                                                 \
    BENCHMARK_CAPTURE(lookup, kind##_middle, find, list[list.size() / 2]);                                       \
    BENCHMARK_CAPTURE(lookup, kind##_last, find, list.back());                                                   \
    BENCHMARK_CAPTURE(lookup, kind##_none, find, frame::Name(u"no_such_item_of_this_kind"))

// c::variables is named directly. The other lists come from calls, which the macro expands once
// per use.
QIR_LOOKUPS(variable, frame::find_variable, c::variables);
QIR_LOOKUPS(menu, frame::find_menu, c::menus());
QIR_LOOKUPS(method, frame::find_method, c::methods());
QIR_LOOKUPS(command, frame::find_command, c::commands());
QIR_LOOKUPS(array, frame::find_array, c::arrays());
QIR_LOOKUPS(collection, frame::find_collection, c::collections());

void relation_lookups(benchmark::State& state) {
    // Each iteration looks up three names: the first, the one at index 37 and the last. relations
    // must therefore hold at least 38 entries.
    const frame::Name names[] = {c::relations.front().name, c::relations[37].name, c::relations.back().name};
    for (auto _ : state)
        for (frame::Name n : names) benchmark::DoNotOptimize(frame::find_relation(n));
}
BENCHMARK(relation_lookups);

// Every Init member, then every Compute member for every item.
void full_sweep(benchmark::State& state) {
    for (auto _ : state) {
        // A new session is built on each iteration, so the time includes construction and init_all
        // as well as the sweep.
        host::Session session(host::Component::default_path());
        session.kit().values().set(u"HMISTATELOCKING", com::Variant::i2(3));
        if (FAILED(session.init_all())) state.SkipWithError("registration failed");
        // The kind and name of every registered item are copied out first. The computes then run
        // over this copy, not over the registry itself.
        std::vector<std::pair<LONG, std::u16string>> items;
        for (const auto& item : session.kit().registry().items())
            items.emplace_back(item->owner().reference()->kind(), item->owner().reference()->name().value);
        for (const auto& [kind, name] : items) {
            // Kinds that have a validity member get two computes. Kinds with no case here are left
            // out of the sweep.
            switch (kind) {
            case 0:
                session.compute(host::Kind::var, name);
                session.compute(host::Kind::var_validity, name);
                break;
            case 1: session.compute(host::Kind::command, name); break;
            case 2: session.compute(host::Kind::menu, name); break;
            case 4:
                session.compute(host::Kind::method, name);
                session.compute(host::Kind::method_validity, name);
                break;
            case 5: session.compute(host::Kind::relation, name); break;
            case 8: session.compute(host::Kind::array, name); break;
            case 9: session.compute(host::Kind::collection, name); break;
            }
        }
    }
}
// Reported in milliseconds, since one iteration is a whole session.
BENCHMARK(full_sweep)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
