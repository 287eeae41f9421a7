// The whole description under injected faults and null answers: every member
// of every item and every Init member, with each kit call in turn failing with
// one code, and each call that gives an object in turn answering none.
//
// Every run, clean or not, must leave the reference counts of the host's own
// objects (kernel, component model, registry, error log, lists) as it found
// them, and a clean run repeated must leave as many kit objects alive as the
// first. Every run but the first clean one (which may have the kit compute
// and keep what it hands out) must also leave as many references held to the
// kit's other objects as it found: a reference kept on an object that the kit
// keeps alive anyway, such as a registered variable, is seen there. A failure must come back as the member's result, with error info (the
// kit's own where the failing call set one, which names that call), with no
// kit call after the failing one (so nothing written before is undone), and
// leave no more kit objects alive than the clean run. A null answer must fail
// the member with E_POINTER in the same way, except where the description takes
// "nothing" as an answer: a missing array element or collection member, which
// is reported to the error log, and the reference of a collection member that
// a menu item is given unchecked.
//
// The sweep is split into tests that CTest runs side by side: one per Init
// member, and shards of the items' members. Their value grid is "fixed";
// QIR_LONG_SWEEPS=1 adds the grid without values.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <sstream>

#include "com/text.h"
#include "frame/identifiers.h"
#include "tests/robustness/sweep.h"

namespace {

using robustness::Outcome;
using robustness::Target;

// The code every injected failure carries: one that the component never
// makes itself.
constexpr HRESULT fault = static_cast<HRESULT>(0x80010108);  // RPC_E_DISCONNECTED
constexpr int shards = 8;
// Each Init member is swept in parts by position; the long ones dominate.
constexpr int init_parts = 4;

const std::u16string_view own_source = u"QIRMVS_H7B3E0305.DDDataModel";
const std::u16string_view no_object = u"the host kit gave no object where one is needed";
const std::u16string_view fault_text = u"a call of the host kit failed (0x80010108)";

host::Component& component() {
    static host::Component c(host::Component::default_path());
    return c;
}

bool long_sweeps() {
    const char* v = std::getenv("QIR_LONG_SWEEPS");
    return v && std::string(v) == "1";
}

// The call named by a trace line: "new Class" or "Interface.Member".
std::string call_of(const std::string& line) {
    std::string call = line.substr(0, line.find(" ->"));
    if (call.rfind("new ", 0) == 0) return call;
    call = call.substr(call.find(": ") + 2);
    return call.substr(0, call.find('('));
}

bool ends_with(const std::string& s, std::string_view tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Where a null answer is one that the description goes on from.
bool null_taken(const std::vector<std::string>& clean, long n, const Outcome& run) {
    const std::string call = call_of(clean[static_cast<std::size_t>(n - 1)]);
    if (call == "IKernel.GetArrayElement" || call == "IKernel.GetCollectionMember")
        return !run.reported.empty();
    if (call == "IDDItem.GetReference")
        return run.lines.size() > static_cast<std::size_t>(n) &&
               ends_with(run.lines[static_cast<std::size_t>(n)], "IDDMenuItem.SetReference(null)");
    return false;
}

struct Figures {
    long targets = 0, positions = 0, fault_runs = 0, null_runs = 0, null_taken = 0;
};

// "3 more" or "1 fewer".
std::string more(long d) { return std::to_string(d > 0 ? d : -d) + (d > 0 ? " more" : " fewer"); }

// The references that one member's runs leave on the kit's objects other
// than the host's own, told in one line: from its repeated clean run, or
// else from its first fault or null run that leaves any, with the number of
// such runs. Where the clean run leaves some, the first fault run that does
// too names the call after which the member makes the change.
class KeptReferences {
public:
    // first_position: the first failing call that the fault runs try.
    KeptReferences(const Outcome& again, long first_position)
        : again_(again.references), first_position_(first_position) {}

    // A fault run failing call (or a null run, call 0) described by at.
    void note(const std::string& at, const Outcome& run, long call) {
        if (!run.references) return;
        if (!runs_++) first_ = at + " leaves " + what(run.references);
        if (call && !call_) call_ = call;
    }

    // The line, or nothing where every run left them as it found them.
    std::string line(const Outcome& clean) const {
        if (!again_ && !runs_) return {};
        std::string out = again_ ? "the clean run repeated leaves " + what(again_) : first_;
        const long others = again_ ? runs_ : runs_ - 1;
        if (others) out += "; so do " + std::to_string(others) + (again_ ? "" : " more") + " fault and null runs";
        if (again_ && call_ && (call_ == 1 || call_ > first_position_)) {
            out += "; the first fault run that leaves any fails call " + std::to_string(call_) + ": the change comes " +
                   (call_ == 1 ? std::string("before the first call")
                               : "after call " + std::to_string(call_ - 1) + " (" +
                                     clean.lines[static_cast<std::size_t>(call_ - 2)] + ")");
        }
        return out;
    }

private:
    static std::string what(long d) { return more(d) + " reference(s) on kit objects"; }

    long again_;
    long first_position_;
    std::string first_;
    long runs_ = 0;
    long call_ = 0;
};

// Positions n of a member's L calls in part p of parts: sqrt(p/parts) * L < n
// <= sqrt((p+1)/parts) * L, so that the parts cost about the same (a run
// makes n calls).
std::pair<long, long> positions(long calls, int part, int parts) {
    auto edge = [&](int p) { return static_cast<long>(std::sqrt(static_cast<double>(p) / parts) * calls); };
    return {edge(part) + 1, part + 1 == parts ? calls : edge(part + 1)};
}

class FaultSweep : public testing::TestWithParam<std::pair<std::string, int>> {
protected:
    // Fault and null runs count the calls without keeping lines; a null run
    // that succeeds is run again with lines, to see what it went on with.
    void sweep(robustness::Runner& runner, const std::vector<Target>& targets, int part, int parts,
               Figures& figures, std::vector<std::string>& faults) {
        auto fail = [&](const Target& target, const std::string& what) {
            if (faults.size() < 30) faults.push_back(target.label() + " (" + target.member() + "): " + what);
            else if (faults.size() == 30) faults.push_back("...");
        };
        // References that a run left on the host's objects.
        auto held = [&](const Target& target, const std::string& at, const Outcome& run) {
            for (const auto& [object, d] : run.held)
                fail(target, at + " leaves " + more(d) + " reference(s) on the host's " + object);
        };
        for (const Target& target : targets) {
            const Outcome clean = runner.run(target);
            if (FAILED(clean.hr) || clean.calls != static_cast<long>(clean.lines.size())) {
                fail(target, "fails without a fault");
                continue;
            }
            held(target, "the clean run", clean);
            // Run again, the member must leave the kit as its first run did.
            const Outcome again = runner.run(target, {}, false);
            held(target, "the clean run repeated", again);
            if (again.live_after != clean.live_after)
                fail(target, "the clean run repeated leaves " + more(again.live_after - clean.live_after) +
                                 " kit object(s) alive");
            const long resting = again.live_after;
            const auto [first, last] = positions(clean.calls, part, parts);
            KeptReferences kept(again, first);
            ++figures.targets;
            figures.positions += last - first + 1;
            for (long n = first; n <= last; ++n) {
                // Every other fault carries error info of the kit's own, which
                // names the call that failed.
                const bool kit_info = n % 2 == 1;
                const Outcome run =
                    runner.run(target, [&](refkit::Trace& t) { t.fail_call(n, fault, kit_info); }, false);
                ++figures.fault_runs;
                const std::string at = "fault at call " + std::to_string(n) + " (" + clean.lines[n - 1] + ")";
                if (run.hr != fault) fail(target, at + ": result " + std::to_string(run.hr));
                if (run.calls != n)
                    fail(target, at + ": " + std::to_string(run.calls - n) + " calls after the failure");
                if (!run.error_info) {
                    fail(target, at + ": no error info");
                } else if (kit_info) {
                    if (run.error_source != u"refkit" ||
                        run.error_description != refkit::Trace::injected_description(call_of(clean.lines[n - 1])))
                        fail(target, at + ": the kit's error info was replaced: " + com::utf8(run.error_description));
                } else if (run.error_source != own_source || run.error_description != fault_text) {
                    fail(target, at + ": error info " + com::utf8(run.error_source) + ": " +
                                     com::utf8(run.error_description));
                }
                if (run.returned_obj) fail(target, at + ": a failed member gave its object");
                held(target, at, run);
                kept.note(at, run, n);
                if (run.live_after != resting)
                    fail(target, at + ": " + std::to_string(run.live_after - resting) + " kit objects left alive");
            }
            for (long n : clean.object_calls) {
                if (n < first || n > last) continue;
                auto null_at = [&](refkit::Trace& t) { t.null_call(n); };
                Outcome run = runner.run(target, null_at, false);
                ++figures.null_runs;
                const std::string at = "null at call " + std::to_string(n) + " (" + clean.lines[n - 1] + ")";
                if (SUCCEEDED(run.hr)) {
                    run = runner.run(target, null_at, true);
                    const bool same = run.lines.size() >= static_cast<std::size_t>(n) &&
                                      std::equal(clean.lines.begin(), clean.lines.begin() + (n - 1), run.lines.begin());
                    if (!same || !null_taken(clean.lines, n, run)) fail(target, at + ": the member succeeded");
                    else ++figures.null_taken;
                    if (run.error_info) fail(target, at + ": error info on success");
                    if (target.init < 0 && !target.body && !run.validity && !run.returned_obj)
                        fail(target, at + ": the member did not give its object");
                } else {
                    if (run.hr != E_POINTER) fail(target, at + ": result " + std::to_string(run.hr));
                    if (run.calls != n)
                        fail(target, at + ": " + std::to_string(run.calls - n) + " calls after the null");
                    if (!run.error_info || run.error_source != own_source || run.error_description != no_object)
                        fail(target, at + ": error info " + com::utf8(run.error_description));
                }
                if (run.live_after != resting)
                    fail(target, at + ": " + std::to_string(run.live_after - resting) + " kit objects left alive");
                held(target, at, run);
                kept.note(at, run, 0);
            }
            if (const std::string line = kept.line(clean); !line.empty()) fail(target, line);
        }
    }
};

TEST_P(FaultSweep, EveryCallFailsCleanlyAndEveryNullAnswerIsHandled) {
    const auto& [grid, shard] = GetParam();
    if (grid != "fixed" && !long_sweeps()) GTEST_SKIP() << "grid \"" << grid << "\" runs with QIR_LONG_SWEEPS=1";
    refkit::Kit kit;
    auto model = component().create<IDDDataModel>(frame::CLSID_DDDataModel);
    kit.attach(model.get());
    robustness::Runner runner(kit, *model);
    std::vector<Target> targets;
    const int init = shard < 0 ? (-1 - shard) / init_parts : -1;
    const int part = shard < 0 ? (-1 - shard) % init_parts : 0;
    if (shard < 0) {
        // One part of an Init member, on an empty registry (registration
        // reads no value).
        targets.push_back({init, host::Kind::var, false, {}});
    } else {
        ASSERT_EQ(runner.prepare(robustness::value_grid(grid)), S_OK);
        const auto all = runner.targets();
        for (std::size_t i = 0; i < all.size(); ++i)
            if (all[i].init < 0 && static_cast<int>(i % shards) == shard) targets.push_back(all[i]);
    }
    Figures figures;
    std::vector<std::string> faults;
    sweep(runner, targets, part, shard < 0 ? init_parts : 1, figures, faults);
    kit.attach(nullptr);

    const std::string what = shard < 0 ? std::string(robustness::init_names[init]) + " part " +
                                             std::to_string(part + 1) + "/" + std::to_string(init_parts)
                                       : "shard " + std::to_string(shard + 1) + "/" + std::to_string(shards);
    std::ostringstream line;
    line << "fault sweep, grid " << grid << ", " << what << ": " << figures.targets << " member calls x "
         << figures.positions << " kit-call positions, " << figures.fault_runs << " fault runs, "
         << figures.null_runs << " null runs (" << figures.null_taken << " taken as nothing), 1 thread";
    std::cout << line.str() << std::endl;
    RecordProperty("figures", line.str());
    EXPECT_GT(figures.targets, 0);
    std::string all;
    for (const auto& f : faults) all += "  " + f + "\n";
    EXPECT_TRUE(faults.empty()) << all;
}

// The runner's own accounting: a reference that a run keeps on a registered
// variable (which the kit keeps alive anyway) leaves the live objects as they
// were but shows in the run's references; one kept on a host object shows
// in held alone.
TEST(Runner, SeesAReferenceKeptOnAnyKitObject) {
    refkit::Kit kit;
    auto model = component().create<IDDDataModel>(frame::CLSID_DDDataModel);
    kit.attach(model.get());
    robustness::Runner runner(kit, *model);
    ASSERT_EQ(runner.prepare(robustness::value_grid("fixed")), S_OK);
    const Target target{-1, host::Kind::var, false, u"CURROUTPTIMECONST1"};
    refkit::DDItem* item = kit.registry().find(target.name, kit::ItemKind::variable);
    ASSERT_NE(item, nullptr);
    runner.run(target);
    const Outcome clean = runner.run(target, {}, false);
    EXPECT_EQ(clean.references, 0);
    EXPECT_TRUE(clean.held.empty());
    struct Case {
        IUnknown* kept;
        long references;
        std::vector<std::pair<std::string, long>> held;
    };
    for (const Case& c : {Case{item->object(), 1, {}}, Case{kit.kernel().unknown(), 0, {{"Kernel", 1}}}}) {
        const Outcome run = runner.run(target, [&](refkit::Trace&) { c.kept->AddRef(); }, false);
        c.kept->Release();
        EXPECT_EQ(run.references, c.references);
        EXPECT_EQ(run.held, c.held);
        EXPECT_EQ(run.live_after, clean.live_after);
    }
    kit.attach(nullptr);
}

std::vector<std::pair<std::string, int>> params() {
    std::vector<std::pair<std::string, int>> out;
    // Negative: part (-1 - shard) % init_parts of the Init member (-1 - shard) / init_parts, run once.
    for (int i = 0; i < robustness::init_count * init_parts; ++i) out.emplace_back("fixed", -1 - i);
    for (const char* grid : {"fixed", "none"})
        for (int shard = 0; shard < shards; ++shard) out.emplace_back(grid, shard);
    return out;
}

using Param = std::pair<std::string, int>;

std::string param_name(const testing::TestParamInfo<Param>& param) {
    const auto& [grid, shard] = param.param;
    if (shard < 0)
        return std::string(robustness::init_names[(-1 - shard) / init_parts]) + "_part" +
               std::to_string((-1 - shard) % init_parts + 1);
    return grid + "_shard" + std::to_string(shard + 1);
}

INSTANTIATE_TEST_SUITE_P(Description, FaultSweep, testing::ValuesIn(params()), param_name);

}  // namespace
