/*
 * True while the timed period runs; ads removed for good do not count here, unlike in
 * `HasNoAdsActive`.
 */
#pragma once

#include "framework/conditions/Condition.h"
#include "shell/noads/NoAdsHandler.h"

namespace zolvane {

class Condition_TemporarilyNoAdsActive final : public Condition {
public:
    explicit Condition_TemporarilyNoAdsActive(const NoAdsHandler& noAdsHandler) : _noAdsHandler(noAdsHandler) {}

    bool IsValid() const override { return _noAdsHandler.HasTemporarilyNoAdsActive(); }

private:
    const NoAdsHandler& _noAdsHandler;
};

} // namespace zolvane
