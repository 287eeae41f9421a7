// ddhost: loads the component through its exports, as a host does, registers
// every item with the reference kit and answers questions about them.
#include <cstring>
#include <exception>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "com/text.h"
#include "host/access_codes.h"
#include "host/input.h"
#include "host/languages.h"
#include "host/loader.h"
#include "host/names.h"
#include "host/options.h"
#include "host/run.h"
#include "host/session.h"
#include "host/show.h"
#include "host/standard_output.h"
#include "host/text.h"
#include "host/tree.h"

namespace {

// A null BSTR prints as null, which keeps it apart from an empty quoted text.
std::string quoted(BSTR s) {
    return s ? host::quoted(com::str(s)) : "null";
}

// The texts sent to the component model's error log since the first logged.
void print_error_log(host::Session& s, std::size_t logged) {
    // Only entries from index logged onward are printed. Callers take the log size before their
    // call, so only the entries that call added show.
    const auto& texts = s.kit().error_log().texts();
    for (std::size_t i = logged; i < texts.size(); ++i) std::cout << "error log: " << host::printable(texts[i]) << "\n";
}

void print_icon(const char* member, IPicture* picture) {
    std::cout << member << ": ";
    if (!picture) {
        std::cout << "none\n";
        return;
    }
    // w and h start at 0, so a failing getter prints 0x0. Adding 1270, half of the 2540 HIMETRIC
    // units in an inch, rounds to the nearest pixel: a width of 846 gives (81216 + 1270) / 2540 =
    // 32.
    LONG w = 0, h = 0;
    picture->get_Width(&w);
    picture->get_Height(&h);
    // HIMETRIC to pixels at 96 dots per inch.
    std::cout << "icon " << (w * 96 + 1270) / 2540 << "x" << (h * 96 + 1270) / 2540;
#ifndef _WIN32
    // The pixel depth is printed only where as<IPictureBits> yields a pointer; otherwise the line
    // ends after the size.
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
    // Calls one string getter through a member pointer and prints either the quoted answer or
    // "failed" with the HRESULT, so one failing getter does not stop the others.
    auto text = [&](const char* member, HRESULT (STDMETHODCALLTYPE IKernelInformation::*get)(BSTR*)) {
        com::Bstr v;
        const HRESULT hr = (k.*get)(v.put());
        std::cout << member << ": " << (FAILED(hr) ? "failed " + host::hresult(hr) : quoted(v.get())) << "\n";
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
    // Ids 1 to 12 are queried; the line after the loop stands for every other id without querying
    // it.
    for (LONG id = 1; id <= 12; ++id) {
        com::Bstr v;
        k.get_StdMenuEntry(id, v.put());
        std::cout << "  " << id << ": " << quoted(v.get()) << "\n";
    }
    std::cout << "  other ids: null\n";
    return 0;
}

int items(host::Session& s, const host::Options& o) {
    // With no kind word, every item is listed; a kind word that does not parse yields -1 as the
    // filter. With the count option, counts[k.kind] inserts 0 for a kind with no items, so every
    // listed kind still prints a line.
    const bool all = o.words.size() < 2;
    const LONG filter = all ? -1 : host::parse_item_kind(o.words[1]).value_or(-1);
    std::map<LONG, long> counts;
    for (const auto& item : s.kit().registry().items()) {
        const refkit::DDReference* r = item->owner().reference();
        if (!all && r->kind() != filter) continue;
        ++counts[r->kind()];
        if (!o.count) std::cout << host::item_kind_name(r->kind()) << " " << host::printable(r->name().value) << "\n";
    }
    if (o.count)
        for (const auto& k : host::item_kinds)
            if (k.listed && (all || filter == k.kind)) std::cout << k.word << " " << counts[k.kind] << "\n";
    return 0;
}

// One line for a failed member of the component: the file, the member with
// the item's name, the failure.
[[noreturn]] void component_failed(const host::Session& s, const std::string& what, const std::string& error) {
    // Throws what the component builds from the member and the error with E_FAIL. Because the
    // function is noreturn, callers need no return after it.
    throw s.component().failure(what, error, E_FAIL);
}

// Expects words 1 and 2 to be present and word 1 to be a known kind, since parse_kind's result is
// dereferenced without a check. An unregistered name is refused unless the unchecked option is
// set.
int compute(host::Session& s, const host::Options& o, bool traceOnly) {
    const host::Kind kind = *host::parse_kind(o.words[1]);
    const std::u16string name = com::utf16(o.words[2]);
    const bool registered = s.kit().registry().find(name, host::item_kind(kind)) != nullptr;
    if (!registered && !o.unchecked)
        throw host::BadInput{*host::unregistered(s.kit().registry(), host::item_kind(kind), o.words[2])};
    const std::size_t logged = s.kit().error_log().texts().size();
    auto result = s.compute(kind, name);
    if (traceOnly) {
        // Only a variable item passes its own name, so the Obj receiver is masked only when the
        // traced item is a variable.
        host::TraceMask mask(host::item_kind(kind) == kit::ItemKind::variable ? name : std::u16string_view());
        // Trace lines print before the failure check, so a failing call still shows its trace.
        for (const auto& line : result.trace) std::cout << mask(line) << "\n";
        if (FAILED(result.hr)) component_failed(s, host::member_call(kind, name), result.error);
        return 0;
    }
    if (FAILED(result.hr)) component_failed(s, host::member_call(kind, name), result.error);
    // A validity member's answer is all it gives; attributes come with the
    // validity where the kind has one.
    const bool validity_only = result.validity.has_value();
    // validity_only is taken from the first answer, before a var or method overwrites validity
    // with the answer of its separate validity member.
    std::optional<bool> validity = result.validity;
    if (kind == host::Kind::var || kind == host::Kind::method) {
        const host::Kind v = kind == host::Kind::var ? host::Kind::var_validity : host::Kind::method_validity;
        auto answer = s.compute(v, name);
        if (FAILED(answer.hr)) component_failed(s, host::member_call(v, name), answer.error);
        validity = answer.validity;
    }
    if (!registered)
        std::cout << "(no " << host::item_kind_noun(host::item_kind(kind)) << " is registered as "
                  << host::printable(o.words[2]) << ": computed on a new object of the host)\n";
    if (validity) std::cout << "computed validity: " << (*validity ? "true" : "false") << "\n";
    if (!validity_only) std::cout << host::show(result.object.get(), s.kit().values(), o.words[2]);
    print_error_log(s, logged);
    return 0;
}

// The menu defaults to root_menu and is checked against the registry even when the unchecked
// option is set.
int tree(host::Session& s, const host::Options& o, std::u16string_view language) {
    const std::string_view given = o.words.size() > 1 ? std::string_view(o.words[1]) : "root_menu";
    const std::u16string menu = com::utf16(given);
    if (auto miss = host::unregistered(s.kit().registry(), kit::ItemKind::menu, given)) throw host::BadInput{*miss};
    const std::size_t logged = s.kit().error_log().texts().size();
    if (auto failure = host::write_tree(s, menu, language, std::cout)) {
        // Flushing first puts the partial tree ahead of the error line on standard error.
        std::cout.flush();
        component_failed(s, failure->what, failure->error);
    }
    print_error_log(s, logged);
    return 0;
}

// Flushes standard output; when a write to it failed, one line with the
// reason, and true.
bool write_failed(host::StandardOutput& output) {
    // flush returns the error number of a failed write, which strerror turns into text.
    const std::optional<int> error = output.flush();
    if (error) std::cerr << "ddhost: cannot write to standard output: " << std::strerror(*error) << "\n";
    return error.has_value();
}

// Standard output written whole, or one line with the reason and status 1.
int flushed(host::StandardOutput& output, int status) {
    return write_failed(output) ? 1 : status;
}

// A failure after what was written until then: its line, then the line of a
// write to standard output that failed as well, if one did; status 1.
int failed(host::StandardOutput& output, const std::string& line) {
    // Flushing standard output before writing to standard error keeps the lines in the order they
    // happened when both streams go to one terminal.
    std::cout.flush();
    std::cerr << "ddhost: " << line << "\n";
    write_failed(output);
    return 1;
}

// Help returns before any component is loaded. The other steps run in order: input from the
// options, session init, variable checks, values stored in the kit, and a language check for tree
// and run only. Any command other than info, items, tree and run goes to compute, in trace mode
// when the command word is trace.
int perform(const host::Options& o) {
    if (o.help) {
        std::cout << host::usage();
        return 0;
    }
    const std::string& command = o.words[0];
    const host::RunInput input = host::run_input(o);
    host::Session session(o.component ? *o.component : host::Component::default_path());
    const char* member = "";
    if (const HRESULT hr = session.init_all(&member); FAILED(hr))
        component_failed(session, member, host::describe_failure(hr));
    if (!o.unchecked) {
        host::check_variables(session.kit().registry(), input.values);
        host::check_variables(session.kit().registry(), input.device);
    }
    for (const auto& v : input.values) session.kit().values().set(v.name, v.value);
    const std::u16string language = input.language.value_or(u"en");
    if (command == "tree" || command == "run") host::check_language(session, language, input.language_origin);
    if (command == "info") return info(session);
    if (command == "items") return items(session, o);
    if (command == "tree") return tree(session, o, language);
    if (command == "run") return host::run_method(session, o.words[1], input, o.trace, std::cout);
    return compute(session, o, command == "trace");
}

}  // namespace

// Bad input and load errors give status 2. Component, COM and other failures, or a failed write,
// give status 1. Otherwise the command's own status is returned, and only this normal path passes
// through flushed.
int main(int argc, char** argv) {
#ifdef _WIN32
    // The host's thread is a single-threaded apartment, as the component's
    // registration asks.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
#endif
    host::StandardOutput output;
    try {
        return flushed(output, perform(host::parse_options(argc, argv)));
    } catch (const host::BadInput& u) {
        std::cerr << "ddhost: " << u.message << "\n";
        return 2;
    } catch (const host::LoadError& e) {
        std::cerr << "ddhost: " << e.what() << "\n";
        return 2;
    } catch (const host::ComponentError& e) {
        return failed(output, e.what());
    } catch (const com::Error& e) {
        return failed(output, "failed: " + host::hresult(e.code()));
    } catch (const std::exception& e) {
        return failed(output, "failed: " + host::printable(std::string_view(e.what())));
    } catch (...) {
        return failed(output, "failed for an unknown reason");
    }
}
