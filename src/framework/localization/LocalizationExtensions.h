#pragma once

#include <chrono>
#include <string>

namespace zolvane {

class LocalizationSystem;

namespace LocalizationExtensions {

/// At most `size` units, the largest first: "1d 0h", "5m 10s". Empty when all are zero.
std::string GetLocalizedTime(LocalizationSystem& system, int size, int days, int hours, int minutes, int seconds);
/// A negative span counts as none.
std::string GetLocalizedTime(LocalizationSystem& system, int size, std::chrono::seconds span);

} // namespace LocalizationExtensions

} // namespace zolvane
