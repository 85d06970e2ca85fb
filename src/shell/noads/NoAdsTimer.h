#pragma once

#include "engine/core/Time.h"
#include "framework/events/Events.h"
#include "framework/variables/ReactiveVariable.h"

namespace zolvane {

struct NoAdsTimerData {
    /// Unix seconds.
    std::int64_t noAdsEndDateTime = 0;

    void Fields(Archive& archive) { archive.Field("noAdsEndDateTime", noAdsEndDateTime); }
};

/// The stored period without ads. It counts as expired until it is started.
class NoAdsTimer final : public ReactiveVariable<NoAdsTimerData> {
public:
    using ReactiveVariable::ReactiveVariable;

    void Start();
    /// The tick of a running timer, once a second.
    void Update();
    /// A new period, from now.
    void StartTimer(int days);
    void AddDays(int days);

    bool IsExpired() const { return _isExpired; }
    std::chrono::seconds GetRemainingTime() const;

    /// Keeps both events quiet.
    bool BlockEvents = false;
    SimpleEvent OnExpired;
    SimpleEvent OnUpdate;

private:
    void CheckExpire();
    DateTime End() const;

    bool _isExpired = true;
};

} // namespace zolvane
