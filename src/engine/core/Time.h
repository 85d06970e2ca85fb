#pragma once

#include <chrono>

namespace zolvane {

using namespace std::chrono_literals;

/// A span of frame time. Literals convert: `300ms`, `0.35s`.
using Seconds = std::chrono::duration<float>;

/// Frame time added up over a whole run, where a float would lose its milliseconds within hours.
using Elapsed = std::chrono::duration<double>;

/// A reading of a wall clock. It carries no zone: whether it is UTC or local follows from where it was read.
using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

inline constexpr int kFramesPerSecond = 60;
inline constexpr Seconds kFrameTime{1.0f / kFramesPerSecond};
/// Frame times do not add up exactly; without this allowance, a wait of six frames could take seven.
inline constexpr Elapsed kTimeTolerance = 100us;

} // namespace zolvane
