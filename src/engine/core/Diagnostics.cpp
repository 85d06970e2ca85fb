/*
 * Turns a type or the current call stack into text, with library calls whose malloc memory Free
 * releases.
 */
#include "engine/core/Diagnostics.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace zolvane {

namespace {

constexpr int kMaxFrames = 12;
constexpr std::string_view kOwnNamespace = "zolvane::";

struct Free {
    void operator()(void* memory) const { std::free(memory); }
};

} // namespace

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, Free> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr));
    std::string name = demangled ? demangled.get() : type.name();
    // Template arguments carry the namespace too, so the search goes on from each erased spot:
    // "zolvane::Signal<zolvane::Color>" becomes "Signal<Color>".
    for (auto at = name.find(kOwnNamespace); at != std::string::npos; at = name.find(kOwnNamespace, at))
        name.erase(at, kOwnNamespace.size());
    return name;
}

std::string StackTrace() {
    std::array<void*, kMaxFrames> frames{};
    const int count = backtrace(frames.data(), kMaxFrames);
    const std::unique_ptr<char*, Free> lines(backtrace_symbols(frames.data(), count));
    std::string trace;
    // Frame 0 is this function itself, so at most 11 lines remain; if the symbols cannot be had,
    // the trace is empty.
    for (int i = 1; lines && i < count; ++i)
        trace.append(lines.get()[i]).append("\n");
    return trace;
}

} // namespace zolvane
