/*
 * Keeps one live flag in step with attachment, enabling and the node's activity, and calls the
 * hooks only when it flips.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace zolvane {

Component::Component(Node& node) : Owner(node.GetTimeline()), _node(node) {}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    RefreshLive();
}

void Component::RefreshLive() {
    const bool live = _attached && _enabled && _node.IsActiveInHierarchy();
    if (live == _live)
        return;
    // Set before the hook, which may cause another refresh.
    _live = live;
    _node.GetScene().MarkTreeChanged();
    kCoreLog.Guard([&] { live ? OnEnable() : OnDisable(); });
}

} // namespace zolvane
