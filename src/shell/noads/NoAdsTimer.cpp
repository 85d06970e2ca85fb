/*
 * Stores just the end of the period and works out the rest from the clock, so time with the game
 * closed counts too.
 */
#include "shell/noads/NoAdsTimer.h"

#include "engine/core/Clock.h"
#include "framework/systems/TimeUpdater.h"
#include "framework/util/DateTimeExtensions.h"

namespace zolvane {

void NoAdsTimer::Start() {
    TimeUpdater::Current().Subscribe(*this);
    // Cleared before the update, which sets it again at once if the stored end has passed.
    _isExpired = false;
    Update();
}

void NoAdsTimer::Update() {
    if (!BlockEvents)
        OnUpdate.Invoke();
    CheckExpire();
}

void NoAdsTimer::CheckExpire() {
    if (GetRemainingTime() > 0s)
        return;
    TimeUpdater::Current().Unsubscribe(*this);
    _isExpired = true;
    if (!BlockEvents)
        OnExpired.Invoke();
}

void NoAdsTimer::StartTimer(int days) {
    Edit().noAdsEndDateTime = DateTimeExtensions::ToTimestamp(Clock::Current().UtcNow() + std::chrono::days(days));
    Start();
    ForceSerialize();
}

void NoAdsTimer::AddDays(int days) {
    // Counts from the stored end, so time left over is kept.
    Edit().noAdsEndDateTime = DateTimeExtensions::ToTimestamp(End() + std::chrono::days(days));
    Update();
    ForceSerialize();
}

std::chrono::seconds NoAdsTimer::GetRemainingTime() const {
    // Rounded up: 0.2 s left counts as 1 s, so the period does not end early.
    return std::chrono::ceil<std::chrono::seconds>(End() - Clock::Current().UtcNow());
}

DateTime NoAdsTimer::End() const {
    return DateTimeExtensions::ToDateTime(Value().noAdsEndDateTime);
}

} // namespace zolvane
