#pragma once

#include <chrono>
#include <string_view>

namespace zolvane {

/// A note on the terminal's last line of how far a run has come. It shows nothing when stderr is no terminal.
class ProgressNote {
public:
    ProgressNote() = default;
    ProgressNote(const ProgressNote&) = delete;
    ~ProgressNote() { Clear(); }

    /// With the time left, once there is something to judge it by.
    void Show(size_t done, size_t total) const;
    static void Show(std::string_view note);
    /// Call it before printing anything else.
    static void Clear() { Show(""); }

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

} // namespace zolvane
