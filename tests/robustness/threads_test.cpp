// The component used from several threads at once, as a host may use it from
// several apartments: each thread with its own kit and its own component
// objects. What the objects share (the module's counts, the tables, error
// info) must hold, so every thread's sweep equals the one made alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <thread>
#include <utility>

#include "frame/identifiers.h"
#include "tests/robustness/sweep.h"

namespace {

constexpr int threads = 4;

host::Component& component() {
    static host::Component c(host::Component::default_path());
    return c;
}

// A full sweep with a kit and a data model of the calling thread.
std::string sweep_here(long& calls) {
    refkit::Kit kit;
    auto model = component().create<IDDDataModel>(frame::CLSID_DDDataModel);
    kit.attach(model.get());
    robustness::Sweep sweep = robustness::full_sweep(kit, *model, "fixed");
    kit.attach(nullptr);
    calls = sweep.member_calls;
    return std::move(sweep.text);
}

// The first line where two sweeps differ, for the failure message.
std::string first_difference(const std::string& a, const std::string& b) {
    std::size_t line = 1, start = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (a[i] != b[i]) {
            const std::size_t end_a = a.find('\n', i), end_b = b.find('\n', i);
            return "line " + std::to_string(line) + ": \"" + a.substr(start, end_a - start) + "\" against \"" +
                   b.substr(start, end_b - start) + "\"";
        }
        if (a[i] == '\n') {
            ++line;
            start = i + 1;
        }
    }
    return "one sweep ends at line " + std::to_string(line);
}

// The first line of a sweep that holds `what`, after the heading of its
// member and item ("== ..."), for the failure message.
std::string first_line_with(const std::string& text, const std::string& what) {
    std::string heading;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string line = text.substr(start, end - start);
        if (line.starts_with("== ")) heading = line;
        if (line.find(what) != std::string::npos) return heading + ": " + line;
        start = end + 1;
    }
    return {};
}

TEST(Threads, SweepsOnFourThreadsAtOnceEqualOneAlone) {
    long calls = 0;
    const std::string alone = sweep_here(calls);
    ASSERT_GT(calls, 1000);
    ASSERT_EQ(alone.find("=> 0x8"), std::string::npos)
        << "the sweep alone has failures, the first under " << first_line_with(alone, "=> 0x8");
    ASSERT_EQ(alone.find("\nheld: "), std::string::npos)
        << "the sweep alone leaves references on the host's objects, the first under "
        << first_line_with(alone, "held: ");

    std::vector<std::string> texts(threads);
    std::vector<long> counts(threads);
    std::vector<std::thread> workers;
    for (int i = 0; i < threads; ++i) workers.emplace_back([&, i] { texts[i] = sweep_here(counts[i]); });
    for (auto& w : workers) w.join();

    std::cout << "thread sweep: " << threads << " threads at once, each " << counts[0] << " member calls, "
              << std::count(alone.begin(), alone.end(), '\n') << " lines, against 1 thread alone" << std::endl;
    for (int i = 0; i < threads; ++i)
        EXPECT_TRUE(texts[i] == alone) << "thread " << i + 1 << ": " << first_difference(texts[i], alone);
    // Nothing of the component is alive any more, on any thread.
    EXPECT_EQ(component().can_unload_now(), S_OK);
}

}  // namespace
