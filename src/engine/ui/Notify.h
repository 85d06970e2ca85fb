#pragma once

namespace zolvane {

/// Whether a control whose value is set by code tells its listeners, as it does when the player sets it.
enum class Notify { No, Yes };

} // namespace zolvane
