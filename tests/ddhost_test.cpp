// The command-line host as a user runs it.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "com/compare.h"
#include "com/text.h"
#include "host/loader.h"
#include "host/session.h"

namespace {

using com::Variant;

struct Outcome {
    int status;
    std::string out;
};

Outcome ddhost(const std::string& args) {
    const std::string path = host::Component::default_path();
    const std::string bin = path.substr(0, path.find_last_of('/')) + "/ddhost";
    FILE* p = popen((bin + " " + args + " 2>&1").c_str(), "r");
    std::string out;
    std::array<char, 4096> buf;
    while (std::size_t n = std::fread(buf.data(), 1, buf.size(), p)) out.append(buf.data(), n);
    const int status = pclose(p);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

TEST(Ddhost, InfoShowsTheIdentity) {
    const Outcome r = ddhost("info");
    EXPECT_EQ(r.status, 0) << r.out;
    for (const char* line : {"ServerName: \"QIRMVS_H7B3E0305.dll\"\n", "GetLocalVersion: \" 1.4.188.39\"\n",
                             "ManufacturerIcon: icon 32x32, 24 bits per pixel\n",
                             "DeviceIcon: icon 48x48, 24 bits per pixel\n", "  7: \"\"\n", "  6: \"__QIR__status_display\"\n"})
        EXPECT_NE(r.out.find(line), std::string::npos) << line;
}

TEST(Ddhost, BadInputIsOneLineAndStatusTwo) {
    const char* cases[] = {"",
                           "bogus",
                           "trace nokind X",
                           "show var",
                           "items --set X",
                           "items --set =3",
                           "items --set X=abc",
                           "items --set X=I2:70000",
                           "items --frobnicate",
                           "items nokind",
                           "--component /nonexistent/x.so info"};
    for (const char* args : cases) {
        const Outcome r = ddhost(args);
        EXPECT_EQ(r.status, 2) << args << ": " << r.out;
        EXPECT_EQ(r.out.rfind("ddhost: ", 0), 0u) << args;
        EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << args << ": " << r.out;
    }
}

TEST(Ddhost, ShowListsTheErrorLogTextsOfTheComputation) {
    const Outcome missing = ddhost("--set CURROUTPASSIGN1=35 show array dynamic_variables");
    EXPECT_EQ(missing.status, 0) << missing.out;
    const std::string line = "error log: 7B/3E/0305X/mv3e0305x:1826, 30: reference evaluates to Nothing\n";
    EXPECT_NE(missing.out.find("    1: no reference,"), std::string::npos) << missing.out;
    EXPECT_NE(missing.out.find(line), std::string::npos) << missing.out;
    EXPECT_EQ(missing.out.find(line), missing.out.rfind("error log: ")) << missing.out;
    const Outcome found = ddhost("--set CURROUTPASSIGN1=30 show array dynamic_variables");
    EXPECT_EQ(found.status, 0) << found.out;
    EXPECT_EQ(found.out.find("error log: "), std::string::npos) << found.out;
}

TEST(Ddhost, ValueForms) {
    struct Case {
        const char* text;
        VARTYPE type;
        double value;
    };
    const Case cases[] = {{"30", VT_I2, 30},       {"-32768", VT_I2, -32768}, {"70000", VT_I4, 70000},
                          {"0.5", VT_R8, 0.5},     {"I4:30", VT_I4, 30},      {"R4:1.5", VT_R4, 1.5},
                          {"UI1:255", VT_UI1, 255}, {"empty", VT_EMPTY, 0},   {"null", VT_NULL, 0}};
    for (const Case& c : cases) {
        auto v = host::parse_value(c.text);
        ASSERT_TRUE(v) << c.text;
        EXPECT_EQ(v->type(), c.type) << c.text;
        Variant number = Variant::r8(c.value);
        com::Order order = com::Order::unordered;
        ASSERT_EQ(com::compare(v->get(), number.get(), &order), c.type == VT_NULL ? DISP_E_TYPEMISMATCH : S_OK);
        if (c.type != VT_NULL) {
            EXPECT_EQ(order, com::Order::equal) << c.text;
        }
    }
    auto text = host::parse_value("\"m\xC2\xB3/h\"");
    ASSERT_TRUE(text);
    EXPECT_EQ(com::str(text->get().bstrVal), u"m³/h");
    EXPECT_EQ(com::str(host::parse_value("BSTR:abc")->get().bstrVal), u"abc");
    for (const char* bad : {"", "abc", "I2:x", "UI1:256", "R8:", "XX:1", "99999999999"})
        EXPECT_FALSE(host::parse_value(bad)) << bad;
}

}  // namespace
