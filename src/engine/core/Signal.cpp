#include "engine/core/Signal.h"

namespace zolvane {

template class Signal<>;

} // namespace zolvane
