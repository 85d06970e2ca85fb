#pragma once

#include "engine/ui/Axis.h"
#include "engine/ui/HitArea.h"

namespace zolvane {

/// A window onto content that is longer than it. It follows a drag, coasts on afterwards, and springs back from beyond
/// its ends. A drag takes the press from the control it began on.
class ScrollView : public HitArea {
public:
    explicit ScrollView(Node& node, Axis axis = Axis::Vertical);

    /// A child as broad as the view, which begins at the view's top or left. Give it a length, or a layout that fits
    /// it to its children.
    Node& Content() const { return _content; }

    /// (0, 1) shows the content's top left end and (1, 0) its bottom right. Only the scrolling axis counts.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    /// Brings a node of the content as near to the middle of the view as the ends allow.
    void CentreOn(const Node& node);

    bool Claims(const Pointer& pointer) const override;
    bool Scroll(float notches) override;

protected:
    void OnDisable() override { _velocity = 0; }
    void Update(Seconds deltaTime) override;

private:
    void Grab(const Pointer& pointer);
    void Follow(const Pointer& pointer);
    void Coast(float seconds);
    void JumpTo(float offset);
    void SetOffset(float offset);

    float Length() const;
    float MaxOffset() const;
    /// How far that offset lies beyond the nearer end; negative before the start.
    float Overshoot(float offset) const;
    float Along(const Pointer& pointer) const;

    Axis _axis;
    Node& _content;
    /// How much of the content has passed the view's start.
    float _offset = 0;
    float _offsetLastFrame = 0;
    float _velocity = 0;
    /// The place of the content that the finger holds.
    float _grip = 0;
};

} // namespace zolvane
