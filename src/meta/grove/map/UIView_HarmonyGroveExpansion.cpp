/*
 * Shows one expansion of the garden, from bare outline through eroding picture to finished, moving
 * building. Activation draws the present progress at once and loads the art a little later; coming
 * into view, regaining the network or a completed expansion can also start that load. Nearly all
 * changes end in ReloadView, which sets the view from the grove's state and so may be called at
 * any time. LateUpdate compares the bounds with the camera and puts the skeleton to rest while it
 * is out of sight. Progress is looked up by the base id, so an effect view keeps step with its
 * building.
 */
#include "meta/grove/map/UIView_HarmonyGroveExpansion.h"

#include "engine/render/Atlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Input.h"
#include "engine/ui/PointerTarget.h"
#include "framework/device/HapticSystem.h"
#include "framework/device/InternetReachability.h"
#include "gameplay/input/InputsHandler.h"
#include "meta/grove/map/GroveMapData.h"
#include "meta/grove/map/HarmonyBuildingUnlock.h"

namespace zolvane {

namespace {

using EasePoints = UIView_HarmonyGroveExpansion::EasePoints;

constexpr std::string_view kIdleAnimationName = "Idle";
constexpr std::string_view kSpecialAnimationName = "Idle_Special";
constexpr const char* kSecondTextureSuffix = "2";

// The unlock values at which the tables below give their amounts. They lie closer together at both
// ends, where the curve can bend more finely.
constexpr EasePoints kEaseKnots{0, 0.05f, 0.25f, 0.5f, 0.75f, 0.95f, 1};
// Only the shape of these tables matters to what is shown, as RevealedAt rescales them from their
// first to their last entry.
constexpr EasePoints kBuildingErosion{0.1f, 0.2f, 0.3f, 0.35f, 0.4f, 0.5f, 0.6f};
constexpr EasePoints kTerrainErosion{0.48f, 0.52f, 0.58f, 0.63f, 0.7f, 0.78f, 0.9f};

/// The outline of an expansion whose turn has not come is only a hint.
constexpr float kWaitingOutlineAlpha = 0.4f;
/// In pixels.
constexpr float kDragThreshold = 5;
/// The share of a bounce before which another is dropped.
constexpr float kMinBounceShare = 0.1f;
/// Lets the screen open before the art that is out of sight is decoded.
constexpr Seconds kInitializeDelay = 1s;

/// The eroding edge starts below a picture and ends above it. Between these it is on the picture, so that the first and
/// the last tiles both show.
constexpr float kFirstRevealed = 0.17f;
constexpr float kLastRevealed = 0.88f;

// Half unlocked, the building's table gives 0.35, which is halfway from 0.1 to 0.6 and so reveals
// 0.17 + 0.5 * 0.71 = 0.525. The terrain's gives 0.63 and reveals about 0.42, so it trails the
// building there.
float RevealedAt(float unlockValue, const EasePoints& erosion) {
    // Nothing and everything skip the curve, so that an untouched picture is fully hidden and a
    // finished one fully shown.
    if (unlockValue <= 0 || unlockValue >= 1)
        return Clamp01(unlockValue);
    const float amount = UIView_HarmonyGroveExpansion::CustomEase(unlockValue, erosion);
    return Lerp(kFirstRevealed, kLastRevealed, InverseLerp(erosion.front(), erosion.back(), amount));
}

} // namespace

// Straight lines between the knots. For t = 0.15, halfway from 0.05 to 0.25, the building's table
// gives 0.25, halfway from 0.2 to 0.3. From 1 upwards the last point holds.
float UIView_HarmonyGroveExpansion::CustomEase(float t, const EasePoints& points) {
    for (std::size_t i = 1; i < points.size(); ++i)
        if (t < kEaseKnots[i])
            return Lerp(points[i - 1], points[i], InverseLerp(kEaseKnots[i - 1], kEaseKnots[i], t));
    return points.back();
}

// The base id is read from the member, as the argument has been moved from by then. The parts must
// therefore be declared before it in the class.
UIView_HarmonyGroveExpansion::UIView_HarmonyGroveExpansion(Node& node, Parts parts,
                                                           const GroveMapReferences& references)
    : UIBehaviour_Component(node), _parts(std::move(parts)), _references(references),
      _baseId(BaseExpansionId(_parts.id)) {
    // A new press clears the mark of the last drag, which otherwise would swallow the next tap.
    _parts.collider.OnPress.Subscribe(*this, [this](const Pointer&) { _dragging = false; });
    _parts.collider.OnDrag.Subscribe(this, &UIView_HarmonyGroveExpansion::OnPointerDrag);
    _parts.collider.OnRelease.Subscribe(this, &UIView_HarmonyGroveExpansion::OnPointerUp);
}

void UIView_HarmonyGroveExpansion::Activated() {
    UIBehaviour_Component::Activated();
    GroveProgress& grove = _references.harmonyGroveHandler;
    grove.OnExpansionUpgradedEvent.Subscribe(this, &UIView_HarmonyGroveExpansion::OnExpansionUpgraded);
    grove.OnExpansionCompletedEvent.Subscribe(this, &UIView_HarmonyGroveExpansion::OnHarmonyGroveDataChanged);
    _references.internetReachability.OnInternetConnectionChanged.Subscribe(
        this, &UIView_HarmonyGroveExpansion::OnInternetConnectionChanged);
    ReloadView(false);
    // Coming into view may call Initialize before this does. The later call then finds the load
    // running or done.
    CallDelayed(*this, kInitializeDelay, [this] { Initialize(); });
}

void UIView_HarmonyGroveExpansion::Deactivated() {
    UIBehaviour_Component::Deactivated();
    _references.harmonyGroveHandler.OnExpansionUpgradedEvent.UnsubscribeAll(*this);
    _references.harmonyGroveHandler.OnExpansionCompletedEvent.UnsubscribeAll(*this);
    _references.internetReachability.OnInternetConnectionChanged.UnsubscribeAll(*this);
}

Vec2 UIView_HarmonyGroveExpansion::Position() const {
    return _parts.midPoint.WorldPosition();
}

Rect UIView_HarmonyGroveExpansion::Bounds() const {
    return {GetNode().LocalToWorld({_parts.bounds.min, 0}), GetNode().LocalToWorld({_parts.bounds.max, 0})};
}

int UIView_HarmonyGroveExpansion::Area() const {
    return _references.harmonyGroveHandler.GetExpansionArea(_baseId);
}

// The first expansion of a locked area is fetched too, ahead of the area's unlocking.
bool UIView_HarmonyGroveExpansion::ShouldDownload() const {
    const GroveProgress& grove = _references.harmonyGroveHandler;
    return grove.IsAreaUnlocked(Area()) || grove.IsFirstExpansionInArea(_baseId);
}

bool UIView_HarmonyGroveExpansion::IsCompleted() const {
    return _references.harmonyGroveHandler.IsExpansionCompleted(_baseId);
}

// Loading

Task<> UIView_HarmonyGroveExpansion::Initialize() {
    // The load suspends this coroutine, and other events may call it meanwhile. The flag lets them
    // leave without starting a second load.
    if (_isInitializing)
        co_return;
    if (!HasTexture() && ShouldDownload()) {
        _isInitializing = true;
        // While loading, the sign shows only when offline. Afterwards it shows whenever wanted art
        // is still missing, whatever the cause.
        _parts.noWifiStateView.SetActive(!_references.internetReachability.HasInternet());
        co_await LoadTextures();
        _isInitializing = false;
    }
    _parts.noWifiStateView.SetActive(!HasTexture() && ShouldDownload());
    _parts.building.SetActive(HasTexture());
    // Draws again now that there may be art, which also starts the idle animation.
    ReloadView(false);
}

/// Half a building would never be mended, so without its second texture it keeps neither and tries again later.
Task<> UIView_HarmonyGroveExpansion::LoadTextures() {
    GroveProgress& grove = _references.harmonyGroveHandler;
    const ExpansionTexture first = co_await grove.LoadExpansion(ID());
    ExpansionTexture second;
    if (first && _parts.hasSecondTexture) {
        const std::string secondId = ID() + kSecondTextureSuffix;
        second = co_await grove.LoadExpansion(secondId);
    }
    if (!first || (_parts.hasSecondTexture && !second))
        co_return;
    _texture = first;
    ApplyTextures(second.get());
}

void UIView_HarmonyGroveExpansion::ApplyTextures(const Atlas* second) {
    // A name in the second atlas wins, and all others come from the first.
    _parts.skeletonAnimation.SetSprites([&](std::string_view name) {
        const Sprite sprite = second ? second->Find(name) : Sprite();
        return sprite ? sprite : _texture->Get(name);
    });
    _parts.outline.sprite = _texture->Find("outline");
    _parts.terrain.sprite = _texture->Find("terrain");
    // The golden fill takes the outline's shape, so it matches the building it runs over.
    _parts.buildingAnim.SetFillSprite(_parts.outline.sprite);
}

// Drawing

void UIView_HarmonyGroveExpansion::ReloadView(bool animate) {
    if (!IsActive())
        return;
    const GroveProgress& grove = _references.harmonyGroveHandler;
    const bool current = grove.IsCurrentExpansion(ID());
    const bool completed = IsCompleted();

    Skeleton& skeleton = _parts.skeletonAnimation;
    // Starts idling only if nothing plays, so that a reload does not cut off an animation under
    // way.
    if (HasTexture() && skeleton.CurrentAnimation().empty())
        skeleton.Play(kIdleAnimationName, Skeleton::Repeat::Loop);
    // Before completion the skeleton is held still, and out of sight it need not move.
    skeleton.timeScale = completed && _isVisible ? 1 : 0;

    UpdateUnlockValue(grove.UnlockValue(_baseId));
    _parts.outline.SetEnabled(!completed);
    _parts.outline.color.a = current ? 1 : kWaitingOutlineAlpha;
    // The covers go when the expansion's turn comes, and stay away once it is complete.
    _parts.coverViews.SetActive(!completed && !current);
    if (animate && current && !completed)
        Animate();
}

void UIView_HarmonyGroveExpansion::UpdateUnlockValue(float value) {
    // Tinting them clear spares drawing a picture that is eroded away entirely.
    const float alpha = value > 0 ? 1 : 0;
    _parts.skeletonAnimation.revealed = RevealedAt(value, kBuildingErosion);
    _parts.skeletonAnimation.color.a = alpha;
    _parts.terrain.revealed = RevealedAt(value, kTerrainErosion);
    _parts.terrain.color.a = alpha;
}

void UIView_HarmonyGroveExpansion::Animate() {
    // The sound plays for each call, even when the bounce below is dropped.
    _audioData.Play();
    // The bounce lasts 0.8175 s, so another within its first 0.08 s or so is dropped, along with
    // its haptic tap.
    if (_animateSequence.IsPlaying() && _animateSequence.ElapsedShare() < kMinBounceShare)
        return;
    // Finishing the old bounce first lets the new one start from the resting scale, not from
    // halfway.
    _animateSequence.Complete();

    // The parent is scaled, not this node, and must exist.
    Node& foot = *GetNode().Parent();
    _animateSequence = Sequence(*this)
                           .Append(Tween::Scale(foot, 0.98f, 0.075s))
                           .Append(Tween::Scale(foot, 1.02f, 0.2475s))
                           .Append(Tween::Scale(foot, 1.0f, 0.495s))
                           .SetEase(Ease::InOutQuad);
    _references.hapticSystem.Play(HapticPreset::LightImpact);
}

void UIView_HarmonyGroveExpansion::PlaySpecialAnimation() {
    Skeleton& skeleton = _parts.skeletonAnimation;
    // One tap asks for it on the way down and again on the way up; starting over would be a visible jump.
    if (!IsCompleted() || !skeleton.IsLive() || skeleton.CurrentAnimation() == kSpecialAnimationName)
        return;
    skeleton.Play(kSpecialAnimationName, Skeleton::Repeat::Once);
    // Returning to idle is also what lets the special animation be asked for again.
    skeleton.Queue(kIdleAnimationName, Skeleton::Repeat::Loop);
}

void UIView_HarmonyGroveExpansion::AnimateCompleted() {
    _parts.buildingAnim.Play();
    PlaySpecialAnimation();
}

// Visibility

void UIView_HarmonyGroveExpansion::OnEnable() {
    // Starting as invisible makes the next LateUpdate treat a view already on screen as newly
    // seen, which switches its skeleton on.
    OnBecameInvisible();
}

void UIView_HarmonyGroveExpansion::LateUpdate() {
    // The finger that held still through a pinch lifts as if it had tapped, and would undo the pinch.
    if (Input::Current().Touches().size() > 1)
        _dragging = true;
    const Rect view = _parts.camera.View(GetNode().GetScene().GetScreen().pixels);
    // Acts only on a change, so the skeleton is not cleared or the art requested each frame.
    const bool isVisible = !view.Intersection(Bounds()).IsEmpty();
    if (isVisible && !_isVisible)
        OnBecameVisible();
    else if (!isVisible && _isVisible)
        OnBecameInvisible();
}

void UIView_HarmonyGroveExpansion::OnBecameVisible() {
    _isVisible = true;
    _parts.skeletonAnimation.SetEnabled(true);
    // Tries again for art that failed to load, and its reload sets the skeleton's time running if
    // the building is complete.
    Initialize();
}

void UIView_HarmonyGroveExpansion::OnBecameInvisible() {
    _isVisible = false;
    _parts.skeletonAnimation.timeScale = 0;
    _parts.skeletonAnimation.Clear();
    _parts.skeletonAnimation.SetEnabled(false);
}

// Events

void UIView_HarmonyGroveExpansion::OnExpansionUpgraded(const std::string& id) {
    // Compared with the base id, so the building and its effect views all respond.
    if (id == _baseId)
        ReloadView(true);
}

void UIView_HarmonyGroveExpansion::OnHarmonyGroveDataChanged() {
    // The event names no expansion, so this runs in each active view. One without art tries to
    // load it, since the completion may have unlocked its area.
    if (HasTexture())
        ReloadView(true);
    else
        Initialize();
}

void UIView_HarmonyGroveExpansion::OnInternetConnectionChanged(bool online) {
    if (online && !HasTexture())
        Initialize();
}

void UIView_HarmonyGroveExpansion::OnPointerDrag(const Pointer& pointer) {
    // Measured from the press, not the last position: 3 pixels across and 4 down make 5 and count
    // as a drag. Moving back does not make it a tap again.
    if (glm::distance(pointer.position, pointer.pressPosition) >= kDragThreshold)
        _dragging = true;
}

void UIView_HarmonyGroveExpansion::OnPointerUp() {
    // A release over the interface belongs to the interface, even if the press was on the
    // building.
    if (!_dragging && !_references.inputsHandler.IsPointerOverUI())
        OnTapped.Invoke(*this);
}

} // namespace zolvane
