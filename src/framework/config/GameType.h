#pragma once

namespace zolvane {

/// The numbers are those of saved boards.
enum class GameType { Unknown = -1, Progression = 0, Daily = 2, Adventure = 3 };

} // namespace zolvane
