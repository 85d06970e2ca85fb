/*
 * Decides on each tap whether a power-up is refused, paid for from the stock, or paid for with a
 * rewarded ad, and then runs it. Both ways of paying meet in UsePowerUp, because an ad first fills
 * the stock and the use then takes one from it. The ad reports twice, once when it is earned and
 * once when it is over, and a flag shared by the two handlers keeps the award single. The badge is
 * redrawn whenever the stock changes while the button is active.
 */
#include "gameplay/powerups/buttons/UIButton_PowerUp.h"

#include "engine/core/WeakRef.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "framework/device/HapticSystem.h"
#include "framework/look/Buttons.h"
#include "framework/look/FontAssets.h"
#include "framework/ui/UIState.h"
#include "gameplay/powerups/PowerUpsHandler.h"
#include "gameplay/powerups/buttons/PowerUpShine.h"
#include "shell/ads/AdsDisplayHandler.h"
#include "shell/analytics/AnalyticsHandler.h"

#include <fmt/core.h>

#include <utility>

namespace zolvane {

namespace {

constexpr Vec3 kRefusalPunch{20, 0, 0};
constexpr Seconds kRefusalDuration = 500ms;
constexpr Seconds kUseShineHold = 400ms;

} // namespace

// The resource is looked up through _settings, as the parameter has been moved from by then, so
// _settings must stay declared before _resource. The resting position is read here, before a punch
// can shift the face.
UIButton_PowerUp::UIButton_PowerUp(Node& node, GameButton& button, PowerUpShine& shine, const References& references,
                                   Settings settings)
    : UIBehaviour_Component(node), _powerUpsHandler(references.powerUpsHandler), _button(button),
      _contentView(button.Face()), _shineView(shine), _references(references), _settings(std::move(settings)),
      _resource(_powerUpsHandler.GetResource(_settings.powerUp)), _originalPosition(_contentView.LocalPosition()) {
    button.OnClick.Subscribe(this, &UIButton_PowerUp::OnButtonClicked);
}

void UIButton_PowerUp::Activated() {
    UIBehaviour_Component::Activated();
    // The stock may change while the button is inactive and not subscribed, so the view is also
    // reloaded once by hand.
    _resource.Subscribe(this, &UIButton_PowerUp::ReloadView);
    ReloadView();
}

void UIButton_PowerUp::Deactivated() {
    UIBehaviour_Component::Deactivated();
    _resource.Unsubscribe(this, &UIButton_PowerUp::ReloadView);
}

const PowerUpsData::PowerUpData* UIButton_PowerUp::Data() const {
    return _powerUpsHandler.GetData(_settings.powerUp);
}

bool UIButton_PowerUp::HasResource() const {
    return _resource.Value() > 0;
}

int UIButton_PowerUp::ValueByAd() const {
    // An ad gives at least one, even if the record says 0, so the use that follows has something
    // to spend. Without a record the answer is 1 as well.
    return IsAvailable() ? std::max(Data()->value_by_ad, 1) : 1;
}

void UIButton_PowerUp::ReloadView() {
    Node& node = GetNode();
    node.SetActive(IsAvailable());
    if (!IsAvailable())
        return;
    // The order comes from remote data and may exceed the number of siblings: with four children,
    // an order of 9 becomes index 3.
    if (_settings.reorderTransform)
        node.SetSiblingIndex(std::clamp<std::ptrdiff_t>(Data()->order, 0, std::ssize(node.Parent()->Children()) - 1));

    Badge& badge = _button.GetBadge();
    if (HasResource())
        badge.ShowCount(_resource.Value());
    else if (ValueByAd() > 1)
        badge.ShowOffer(Wording::Verbatim(fmt::format("+{0}{1}", ValueByAd(), FontAssets::Ad)));
    else
        badge.ShowOffer(Wording::Verbatim(FontAssets::Ad));
}

void UIButton_PowerUp::OnButtonClicked() {
    // Usability is asked before payment, so no ad is offered for a power-up that cannot be used at
    // this moment.
    if (!CanUse()) {
        Refuse();
    } else if (ShouldWatchAd()) {
        // The button may be destroyed while the ad is up, so the callbacks hold a weak reference
        // and do nothing once it is gone.
        const WeakRef<UIButton_PowerUp> self(this);
        _references.adsDisplayHandler.ShowRewarded(
            _settings.placement,
            [self] {
                if (self)
                    self->OnAdRewarded();
            },
            {}, {},
            [self] {
                if (self)
                    self->OnAdEarned();
            });
    } else {
        _references.analyticsHandler.SendPowerUpEvent(_settings.placement, "stock");
        UsePowerUp();
    }
}

bool UIButton_PowerUp::CanUse() const {
    return _powerUpsHandler.CanUsePowerUp(_settings.powerUp, _settings.inGameplay, false);
}

void UIButton_PowerUp::Refuse() {
    Tween::KillAll(_contentView);
    // A punch that is cut short leaves the face off its place. Without this reset, quick taps
    // would make it drift.
    _contentView.SetLocalScale(1).SetLocalPosition(_originalPosition);
    Tween::PunchPosition(_contentView, kRefusalPunch, kRefusalDuration);
}

// The stock is filled the moment the ad has earned it, while the ad still covers the game, so that a kill before the ad
// is closed keeps what was watched for. The power-up is used once the ad has gone.
void UIButton_PowerUp::OnAdEarned() {
    FillStockByAd();
    _isStockFilledByAd = true;
}

void UIButton_PowerUp::FillStockByAd() {
    _resource.Award(ValueByAd(), "watch_ad");
    _references.analyticsHandler.SendPowerUpEvent(_settings.placement, "ad");
}

// Reading the flag also clears it for the next ad. If OnAdEarned came first, the stock is not
// filled again; if it never came, it is filled here.
void UIButton_PowerUp::OnAdRewarded() {
    // Without an ad to watch, nothing has filled it yet.
    if (!std::exchange(_isStockFilledByAd, false))
        FillStockByAd();
    // The board may have moved on while the ad was loading. The reward is kept for later then.
    if (CanUse())
        UsePowerUp();
}

void UIButton_PowerUp::UsePowerUp() {
    // Leaves before the counter and the stock are touched, so nothing is lost by returning.
    if (_settings.usageState && !_settings.usageState->IsCurrent())
        return;
    if (IntVariable* uses = _settings.powerUpUsageCounterVariable)
        uses->SetValue(uses->Value() + 1);
    PlaySound(_settings.sound);
    _resource.TrySpend(1, "use_power_up");
    RunPowerUpUsageFlow();
    OnUsedEvent.Invoke();
    _references.hapticSystem.Play(HapticPreset::MediumImpact);
    _shineView.Flash(kUseShineHold);
    ReloadView();
}

// Subclasses override this to add effects or delay the start. Payment, sound and the used event
// stay in UsePowerUp, which does not wait for a flow that runs on as a task.
void UIButton_PowerUp::RunPowerUpUsageFlow() {
    _powerUpsHandler.UsePowerUp(_settings.powerUp);
}

} // namespace zolvane
