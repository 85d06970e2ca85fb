#pragma once

#include "framework/attribution/AttributionData.h"
#include "framework/bus/Facade.h"

namespace zolvane {

/// For a view of the remote configuration, which may change with the attribution. It lasts as long as the owner.
inline void SubscribeToAttributionChanges(const AttributionDataVariable& attribution, const Owner& owner,
                                          const std::function<void()>& listener) {
    attribution.Subscribe(owner, listener);
    Facade::Instance().AddSubscriber(AttributionEvents::OnAttributionUpdate, owner, listener);
}

} // namespace zolvane
