// ddhost: loads the component through its exports, as a host does, registers
// every item with the reference kit and answers questions about them.
#include <cstdio>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "com/text.h"
#include "host/run.h"
#include "host/session.h"
#include "host/show.h"

namespace {

constexpr const char* usage = R"(usage: ddhost [options] COMMAND [ARGS]

Loads the device-description component through DllGetClassObject, creates
KernelInformation and DDDataModel, runs every Init member against the
reference host kit, then:

  info                  the component's identity (every KernelInformation
                        member, the icon sizes) and its standard menu table
  items [KIND] [--count]
                        the registered items in registration order, one
                        "KIND NAME" per line; with --count one "KIND N" line
                        per item kind (var command menu method relation array
                        collection)
  show KIND NAME        compute one item (attributes, and validity where the
                        kind has one) and print the state the host then holds,
                        then one "error log: TEXT" line per text that the
                        computation sent to the error log
  trace KIND NAME       compute one item and print the call trace of that one
                        member, nothing else
  run NAME              run one method (below)

KIND for show and trace: var, var-validity, var-type, command, menu, method,
method-validity, array, collection, relation.

Options (before or after the command):
  --component PATH      the component file (default: the one built beside
                        ddhost)
  --set NAME=VALUE      give a variable a current value first (repeatable):
                        30 is I2 (I4 when it does not fit), 0.5 is R8,
                        "text" is BSTR, empty is EMPTY, null is NULL; an
                        explicit subtype: I2:, I4:, R4:, R8:, UI1:, BOOL:,
                        BSTR: as in NAME=I4:70000, NAME=R4:1.5, NAME=BSTR:abc
  --help                this text

Trace lines: "Receiver: Interface.Member(args) -> result"; see the README.
Bad input prints one line on standard error and exits with status 2.
)";

struct Usage {
    std::string message;
};

struct Options {
    std::string component;
    std::vector<std::pair<std::string, com::Variant>> values;
    bool count = false;
    std::vector<std::string> words;
    host::RunOptions run;
};

Options parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            std::cout << usage << host::run_usage;
            std::exit(0);
        } else if (a == "--component") {
            if (++i >= argc) throw Usage{"--component needs a path"};
            o.component = argv[i];
        } else if (a == "--set") {
            if (++i >= argc) throw Usage{"--set needs NAME=VALUE"};
            const std::string s = argv[i];
            const auto eq = s.find('=');
            if (eq == std::string::npos || eq == 0) throw Usage{"malformed --set '" + s + "': expected NAME=VALUE"};
            auto value = host::parse_value(std::string_view(s).substr(eq + 1));
            if (!value) throw Usage{"malformed value in --set '" + s + "'"};
            o.values.emplace_back(s.substr(0, eq), std::move(*value));
        } else if (a == "--count") {
            o.count = true;
        } else if (host::parse_run_option(argc, argv, i, o.run)) {
            // a run option, taken
        } else if (a.size() > 1 && a[0] == '-') {
            throw Usage{"unknown option '" + a + "'"};
        } else {
            o.words.push_back(a);
        }
    }
    if (o.words.empty()) throw Usage{"no command given (try --help)"};
    return o;
}

std::string hex(HRESULT hr) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%08X", static_cast<unsigned>(hr));
    return buf;
}

std::string quoted(BSTR s) { return s ? refkit::quote(com::str(s)) : "null"; }

void print_icon(const char* member, IPicture* picture) {
    std::cout << member << ": ";
    if (!picture) {
        std::cout << "none\n";
        return;
    }
    LONG w = 0, h = 0;
    picture->get_Width(&w);
    picture->get_Height(&h);
    // HIMETRIC to pixels at 96 dots per inch.
    std::cout << "icon " << (w * 96 + 1270) / 2540 << "x" << (h * 96 + 1270) / 2540;
#ifndef _WIN32
    if (auto bits = com::Ptr<IPicture>(picture).as<IPictureBits>()) {
        SHORT bpp = 0;
        bits->get_BitsPerPixel(&bpp);
        std::cout << ", " << bpp << " bits per pixel";
    }
#endif
    std::cout << "\n";
}

int info(host::Session& s) {
    IKernelInformation& k = s.information();
    auto text = [&](const char* member, HRESULT (STDMETHODCALLTYPE IKernelInformation::*get)(BSTR*)) {
        com::Bstr v;
        const HRESULT hr = (k.*get)(v.put());
        std::cout << member << ": " << (FAILED(hr) ? "failed " + hex(hr) : quoted(v.get())) << "\n";
    };
    text("ServerName", &IKernelInformation::get_ServerName);
    text("ServerPath", &IKernelInformation::get_ServerPath);
    text("ManufacturerName", &IKernelInformation::get_ManufacturerName);
    text("DeviceName", &IKernelInformation::get_DeviceName);
    text("DeviceDescription", &IKernelInformation::get_DeviceDescription);
    text("GetLocalVersion", &IKernelInformation::get_GetLocalVersion);
    text("ExternalHelpFile", &IKernelInformation::get_ExternalHelpFile);
    com::Ptr<IPicture> maker, device;
    k.get_ManufacturerIcon(maker.put());
    k.get_DeviceIcon(device.put());
    print_icon("ManufacturerIcon", maker.get());
    print_icon("DeviceIcon", device.get());
    com::Bstr ext;
    k.get_ExtMenuEntry(0, ext.put());
    std::cout << "ExtMenuEntry: " << quoted(ext.get()) << " (every index)\n";
    std::cout << "StdMenuEntry:\n";
    for (LONG id = 1; id <= 12; ++id) {
        com::Bstr v;
        k.get_StdMenuEntry(id, v.put());
        std::cout << "  " << id << ": " << quoted(v.get()) << "\n";
    }
    std::cout << "  other ids: null\n";
    return 0;
}

int items(host::Session& s, const Options& o) {
    std::string filter;
    if (o.words.size() > 2) throw Usage{"items takes at most one KIND"};
    if (o.words.size() == 2) {
        filter = o.words[1];
        bool known = false;
        for (LONG k : {0, 1, 2, 4, 5, 8, 9}) known |= filter == host::item_kind_name(k);
        if (!known) throw Usage{"unknown item kind '" + filter + "'"};
    }
    const LONG order[] = {kit::ItemKind::variable, kit::ItemKind::command,    kit::ItemKind::menu,
                          kit::ItemKind::method,   kit::ItemKind::refresh_relation, kit::ItemKind::item_array,
                          kit::ItemKind::collection};
    std::map<LONG, long> counts;
    for (const auto& item : s.kit().registry().items()) {
        const refkit::DDReference* r = item->owner().reference();
        const char* kind = host::item_kind_name(r->kind());
        if (!filter.empty() && filter != kind) continue;
        ++counts[r->kind()];
        if (!o.count) std::cout << kind << " " << com::utf8(r->name().value) << "\n";
    }
    if (o.count)
        for (LONG k : order)
            if (filter.empty() || filter == host::item_kind_name(k))
                std::cout << host::item_kind_name(k) << " " << counts[k] << "\n";
    return 0;
}

int compute(host::Session& s, const Options& o, bool traceOnly) {
    if (o.words.size() != 3) throw Usage{o.words[0] + " takes KIND NAME"};
    const auto kind = host::parse_kind(o.words[1]);
    if (!kind) throw Usage{"unknown kind '" + o.words[1] + "'"};
    const std::u16string name = com::utf16(o.words[2]);
    const std::size_t logged = s.kit().error_log().texts().size();
    auto result = s.compute(*kind, name);
    if (traceOnly) {
        for (const auto& line : result.trace) std::cout << line << "\n";
        if (FAILED(result.hr)) std::cerr << "ddhost: " << o.words[1] << " " << o.words[2] << " failed: " << result.error << "\n";
        return FAILED(result.hr) ? 1 : 0;
    }
    if (FAILED(result.hr)) {
        std::cerr << "ddhost: " << o.words[1] << " " << o.words[2] << " failed: " << result.error << "\n";
        return 1;
    }
    bool untouched = result.trace.empty();
    std::optional<bool> validity = result.validity;
    // Attributes come with the validity where the kind has one.
    if (*kind == host::Kind::var || *kind == host::Kind::method) {
        auto v = s.compute(*kind == host::Kind::var ? host::Kind::var_validity : host::Kind::method_validity, name);
        if (FAILED(v.hr)) {
            std::cerr << "ddhost: validity of " << o.words[2] << " failed: " << v.error << "\n";
            return 1;
        }
        validity = v.validity;
    }
    if (untouched)
        std::cout << "(no " << o.words[1] << " is named " << o.words[2] << ": the object came back unchanged)\n";
    if (validity) std::cout << "computed validity: " << (*validity ? "true" : "false") << "\n";
    std::cout << host::show(result.object.get());
    // The texts that the computation sent to the component model's error log.
    const auto& texts = s.kit().error_log().texts();
    for (std::size_t i = logged; i < texts.size(); ++i) std::cout << "error log: " << com::utf8(texts[i]) << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
    // The host's thread is a single-threaded apartment, as the component's
    // registration asks.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
#endif
    try {
        Options o = parse(argc, argv);
        const std::string& command = o.words[0];
        if (command != "info" && command != "items" && command != "show" && command != "trace" &&
            command != "run")
            throw Usage{"unknown command '" + command + "' (try --help)"};
        host::Session session(o.component.empty() ? host::Component::default_path() : o.component);
        if (const HRESULT hr = session.init_all(); FAILED(hr)) {
            std::cerr << "ddhost: registration failed: " << hex(hr) << "\n";
            return 1;
        }
        for (auto& [name, value] : o.values) session.kit().values().set(com::utf16(name), value);
        if (command == "info") return info(session);
        if (command == "items") return items(session, o);
        if (command == "run") return host::run_method(session, o.words, std::move(o.run), std::cout, std::cerr);
        return compute(session, o, command == "trace");
    } catch (const Usage& u) {
        std::cerr << "ddhost: " << u.message << "\n";
        return 2;
    } catch (const host::RunUsage& u) {
        std::cerr << "ddhost: " << u.message << "\n";
        return 2;
    } catch (const host::LoadError& e) {
        std::cerr << "ddhost: " << e.what() << "\n";
        return 2;
    } catch (const com::Error& e) {
        std::cerr << "ddhost: failed: " << hex(e.code()) << "\n";
        return 1;
    }
}
