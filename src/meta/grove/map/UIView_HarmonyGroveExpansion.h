#pragma once

#include "engine/tween/Tween.h"
#include "framework/audio/AudioData.h"
#include "framework/ui/UIBehaviour_Component.h"
#include "meta/grove/map/GroveMap.h"
#include "meta/grove/map/GroveProgress.h"

#include <array>

namespace zolvane {

class HarmonyBuildingUnlock;
class PointerTarget;
class Skeleton;
class SpriteRenderer;
struct Pointer;

/// One expansion on the map. It loads its own art, and rises out of the ground as tiles are spent on it.
class UIView_HarmonyGroveExpansion final : public UIBehaviour_Component {
public:
    struct Parts {
        std::string id;
        float cameraZoom = 5;
        bool hasSecondTexture = false;
        /// Round the finished building, in the view's own space.
        Rect bounds;
        const Camera& camera;
        Node& midPoint;
        Node& coverViews;
        /// Holds all that is drawn from the texture.
        Node& building;
        Skeleton& skeletonAnimation;
        /// A pale likeness of the building, which shows what is still to come.
        SpriteRenderer& outline;
        SpriteRenderer& terrain;
        Node& noWifiStateView;
        HarmonyBuildingUnlock& buildingAnim;
        PointerTarget& collider;
    };

    /// What `CustomEase` gives at 0, 0.05, 0.25, 0.5, 0.75, 0.95 and 1.
    using EasePoints = std::array<float, 7>;
    static float CustomEase(float t, const EasePoints& points);

    UIView_HarmonyGroveExpansion(Node& node, Parts parts, const GroveMapReferences& references);

    void Activated() override;
    void Deactivated() override;

    const std::string& ID() const { return _parts.id; }
    float CameraZoom() const { return _parts.cameraZoom; }
    /// Where the camera looks, and where labels and effects go.
    Node& MidPoint() const { return _parts.midPoint; }
    /// Of the mid point, in the world.
    Vec2 Position() const;
    /// Of the finished building, in the world, whether or not it is shown.
    Rect Bounds() const;

    bool HasTexture() const { return _texture != nullptr; }
    int Area() const;
    bool ShouldDownload() const;

    /// Loads the art if that is due, then draws.
    Task<> Initialize();
    void ReloadView(bool animate);
    void UpdateUnlockValue(float value);

    /// A bounce.
    void Animate();
    void PlaySpecialAnimation();
    void AnimateCompleted();

    /// A tap that was no drag: the camera is to centre on it.
    Signal<UIView_HarmonyGroveExpansion&> OnTapped;

private:
    void OnEnable() override;
    void LateUpdate() override;
    void OnBecameVisible();
    void OnBecameInvisible();

    void OnExpansionUpgraded(const std::string& id);
    void OnHarmonyGroveDataChanged();
    void OnInternetConnectionChanged(bool online);
    void OnPointerDrag(const Pointer& pointer);
    void OnPointerUp();

    Task<> LoadTextures();
    void ApplyTextures(const Atlas* second);
    bool IsCompleted() const;

    Parts _parts;
    GroveMapReferences _references;
    std::string _baseId;
    AudioData _audioData{"grove_bounce", 80ms};
    Tween _animateSequence;
    ExpansionTexture _texture;
    bool _isInitializing = false;
    bool _isVisible = false;
    bool _dragging = false;
};

} // namespace zolvane
