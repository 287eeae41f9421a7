// ddhost: loads the component through its exports, as a host does, registers
// every item with the reference kit and answers questions about them.
#include <cstdio>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "com/text.h"
#include "host/loader.h"
#include "host/run.h"
#include "host/session.h"
#include "host/show.h"
#include "host/text.h"
#include "host/tree.h"

namespace {

constexpr const char* usage = R"usage(usage: ddhost [options] COMMAND [ARGS]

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
  tree [MENU] [--lang LANG]
                        walk the menu tree from MENU (default root_menu; also
                        OfflineMenuDTM, UploadMenuDTM or any menu) under the
                        current values, computing each menu, variable and
                        method as a host does; one line per menu and item,
                        indented two blanks a level:
                          menu NAME "LABEL" {QUALIFIERS}
                          var NAME "LABEL" {QUALIFIERS} valid|invalid unit "UNIT"
                          method NAME "LABEL" {QUALIFIERS} valid|invalid
                          (no reference) {QUALIFIERS}
                        parts that are not set are left out; a menu reached
                        again ends in "(above)" and is not repeated; an item
                        that names no registered item ends in "(not
                        registered)"; then the "error log: TEXT" lines of the
                        walk
  run NAME              run one method (below)

KIND for show and trace: var, var-validity, var-type, command, menu, method,
method-validity, array, collection, relation. NAME must be a registered item
of that kind.

Options (before or after the command):
  --component PATH      the component file (default: the one built beside
                        ddhost); it must be a shared object of this machine
  --set NAME=VALUE      give a registered variable a current value first
                        (repeatable): 30 is I2 (I4 when it does not fit),
                        0.5 is R8, "text" is BSTR, empty is EMPTY, null is
                        NULL; an explicit subtype: I2:, I4:, R4:, R8:, UI1:,
                        BOOL:, BSTR: as in NAME=I4:70000, NAME=R4:1.5,
                        NAME=BSTR:abc. A number must be a finite value of
                        the type it is stored as: whole numbers beyond I4 (or
                        beyond the given type) and reals beyond R8 (or R4)
                        are refused
  --lang LANG           tree: labels and units in language LANG (en, de, fr,
                        it, kt; default en); a text without that language
                        shows its first one. run: the prompts in LANG
                        (English where a text has no such section)
  --unchecked           show, trace and --set take names that are not
                        registered (show and trace then work on a new object
                        of the host, as for an item the host does not know)
  --help                this text

Trace lines: "Receiver: Interface.Member(args) -> result"; see the README.
Bad input prints one line on standard error and exits with status 2; a
failing member of the component prints one line naming the file and the
member and exits with status 1. Control characters in echoed input are
escaped; invalid UTF-8 in arguments reads as U+FFFD.
)usage";

struct Usage {
    std::string message;
};

// An argument as a message shows it, in quotes.
std::string arg(std::string_view a) {
    return "'" + host::printable(a) + "'";
}

struct Options {
    std::optional<std::string> component;
    struct Value {
        std::string text;  // NAME=VALUE as given
        std::u16string name;
        com::Variant value;
    };
    std::vector<Value> values;
    bool count = false;
    bool unchecked = false;
    std::optional<std::string> language;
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
            if (o.component->empty()) throw Usage{"--component needs a path, not an empty text"};
        } else if (a == "--set") {
            if (++i >= argc) throw Usage{"--set needs NAME=VALUE"};
            const std::string s = argv[i];
            const auto eq = s.find('=');
            if (eq == std::string::npos || eq == 0) throw Usage{"malformed --set " + arg(s) + ": expected NAME=VALUE"};
            std::string why;
            auto value = host::parse_value(std::string_view(s).substr(eq + 1), &why);
            if (!value) throw Usage{"bad value in --set " + arg(s) + ": " + why};
            o.values.push_back({s, com::utf16(std::string_view(s).substr(0, eq)), std::move(*value)});
        } else if (a == "--lang") {
            if (++i >= argc) throw Usage{"--lang needs a language tag"};
            const std::string l = argv[i];
            if (l.size() != 2 || l.find_first_not_of("abcdefghijklmnopqrstuvwxyz") != std::string::npos)
                throw Usage{"malformed --lang " + arg(l) +
                            ": expected a tag of two small letters (en, de, fr, it, kt)"};
            o.language = l;
        } else if (a == "--count") {
            o.count = true;
        } else if (a == "--unchecked") {
            o.unchecked = true;
        } else if (host::parse_run_option(argc, argv, i, o.run)) {
            // a run option, taken
        } else if (a.size() > 1 && a[0] == '-') {
            throw Usage{"unknown option " + arg(a)};
        } else {
            o.words.push_back(a);
        }
    }
    if (o.words.empty()) throw Usage{"no command given (try --help)"};
    const std::string& command = o.words[0];
    const std::size_t args = o.words.size() - 1;
    if (command == "info") {
        if (args != 0) throw Usage{"info takes no arguments, not " + arg(o.words[1])};
    } else if (command == "items") {
        if (args > 1) throw Usage{"items takes at most one KIND, not " + arg(o.words[2])};
    } else if (command == "show" || command == "trace") {
        if (args != 2) throw Usage{command + " takes KIND NAME"};
        if (!host::parse_kind(o.words[1])) throw Usage{"unknown kind " + arg(o.words[1])};
    } else if (command == "tree") {
        if (args > 1) throw Usage{"tree takes at most one MENU, not " + arg(o.words[2])};
    } else if (command == "run") {
        if (args != 1) throw Usage{"run takes NAME"};
    } else {
        throw Usage{"unknown command " + arg(command) + " (try --help)"};
    }
    if (o.count && command != "items") throw Usage{"--count goes with items only"};
    if (o.language && command != "tree" && command != "run") throw Usage{"--lang goes with tree and run only"};
    if (o.language) o.run.language = com::utf16(*o.language);
    return o;
}

std::string hex(HRESULT hr) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%08X", static_cast<unsigned>(hr));
    return buf;
}

std::string quoted(BSTR s) {
    return s ? host::quoted(com::str(s)) : "null";
}

// The texts sent to the component model's error log since the first logged.
void print_error_log(host::Session& s, std::size_t logged) {
    const auto& texts = s.kit().error_log().texts();
    for (std::size_t i = logged; i < texts.size(); ++i) std::cout << "error log: " << host::printable(texts[i]) << "\n";
}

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
    if (o.words.size() == 2) {
        filter = o.words[1];
        bool known = false;
        for (LONG k : {0, 1, 2, 4, 5, 8, 9}) known |= filter == host::item_kind_name(k);
        if (!known) throw Usage{"unknown item kind " + arg(filter)};
    }
    const LONG order[] = {kit::ItemKind::variable,  kit::ItemKind::command,          kit::ItemKind::menu,
                          kit::ItemKind::method,    kit::ItemKind::refresh_relation, kit::ItemKind::item_array,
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

// One line for a failed member of the component: the file, the member with
// the item's name, the failure.
[[noreturn]] void component_failed(const host::Session& s, const std::string& what, const std::string& error) {
    throw host::ComponentError(
        host::printable(std::string_view(s.component().path())) + ": " + what + " failed: " + error, E_FAIL);
}

std::string call(host::Kind kind, std::u16string_view name) {
    return std::string(host::member_name(kind)) + "(" + host::quoted(name) + ")";
}

int compute(host::Session& s, const Options& o, bool traceOnly) {
    const host::Kind kind = *host::parse_kind(o.words[1]);
    const std::u16string name = com::utf16(o.words[2]);
    const bool registered = s.kit().registry().find(name, host::item_kind(kind)) != nullptr;
    if (!registered && !o.unchecked) throw Usage{*host::unregistered(s.kit().registry(), host::item_kind(kind), name)};
    const std::size_t logged = s.kit().error_log().texts().size();
    auto result = s.compute(kind, name);
    if (traceOnly) {
        for (const auto& line : result.trace) std::cout << line << "\n";
        if (FAILED(result.hr)) component_failed(s, call(kind, name), result.error);
        return 0;
    }
    if (FAILED(result.hr)) component_failed(s, call(kind, name), result.error);
    std::optional<bool> validity = result.validity;
    // Attributes come with the validity where the kind has one.
    if (kind == host::Kind::var || kind == host::Kind::method) {
        const host::Kind v = kind == host::Kind::var ? host::Kind::var_validity : host::Kind::method_validity;
        auto answer = s.compute(v, name);
        if (FAILED(answer.hr)) component_failed(s, call(v, name), answer.error);
        validity = answer.validity;
    }
    if (!registered)
        std::cout << "(no " << o.words[1] << " is registered as " << host::printable(name)
                  << ": computed on a new object of the host)\n";
    if (validity) std::cout << "computed validity: " << (*validity ? "true" : "false") << "\n";
    std::cout << host::show(result.object.get());
    print_error_log(s, logged);
    return 0;
}

int tree(host::Session& s, const Options& o) {
    const std::u16string menu = o.words.size() > 1 ? com::utf16(o.words[1]) : std::u16string(u"root_menu");
    if (auto miss = host::unregistered(s.kit().registry(), kit::ItemKind::menu, menu)) throw Usage{*miss};
    const std::u16string language = com::utf16(o.language.value_or("en"));
    const std::size_t logged = s.kit().error_log().texts().size();
    if (auto failure = host::write_tree(s, menu, language, std::cout)) {
        std::cout.flush();
        component_failed(s, failure->what, failure->error);
    }
    print_error_log(s, logged);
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
        host::Session session(o.component ? *o.component : host::Component::default_path());
        const char* member = "";
        if (const HRESULT hr = session.init_all(&member); FAILED(hr))
            component_failed(session, member, host::describe_failure(hr));
        for (const auto& v : o.values) {
            if (o.unchecked) continue;
            if (auto miss = host::unregistered(session.kit().registry(), kit::ItemKind::variable, v.name))
                throw Usage{"--set " + arg(v.text) + ": " + *miss};
        }
        for (const auto& v : o.values) session.kit().values().set(v.name, v.value);
        if (command == "info") return info(session);
        if (command == "items") return items(session, o);
        if (command == "tree") return tree(session, o);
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
    } catch (const host::ComponentError& e) {
        std::cerr << "ddhost: " << e.what() << "\n";
        return 1;
    } catch (const com::Error& e) {
        std::cerr << "ddhost: failed: " << hex(e.code()) << "\n";
        return 1;
    }
}
