/*
 * Builds the birds, the crane and the butterfly from home sprites and attaches the components that
 * move them. Limbs are nested joints, so turning one carries everything that hangs from it. The
 * birds and the butterfly share the haze distances below, which tie where a flight begins and ends
 * to where its node is transparent.
 */
#include "shell/home/landscape/Creatures.h"

#include "framework/look/Pictures.h"
#include "shell/home/landscape/DistanceHaze.h"
#include "shell/home/landscape/Flipbook.h"
#include "shell/home/landscape/Landscape.h"
#include "shell/home/landscape/UIAnimation_LandscapeBird.h"
#include "shell/home/landscape/UIView_Butterfly.h"
#include "shell/home/landscape/UI_Crane.h"
#include "shell/home/landscape/WingBeat.h"

namespace zolvane {
namespace {

/// Flyers are solid up to just beyond the stage's edge, and start and end their flights where they are gone.
constexpr float kFlyersClearUntil = 560;
// DistanceHaze fades between the two: a flyer 560 from the middle is solid, at 610 it is half
// faded and at 660 it is gone. Moving this limit also moves the starts of the birds and the
// butterfly.
constexpr float kFlyersGoneAt = 660;

// Returns the joint and not the picture, so the next limb can be hung from it.
Node& AddLimb(Node& parent, std::string_view sprite, Vec2 position = {}) {
    // An empty joint, since the children of a picture would be placed from its middle and not from its pivot.
    Node& joint = parent.AddChild(std::string(sprite), position);
    AddPicture(joint, HomeSprite(sprite));
    return joint;
}

} // namespace

void AddBirds(Node& parent) {
    // The six frames run up to bird_3 and back down, with both end poses listed once so that
    // neither is held twice as long. A full beat takes 6 / 9, or about 0.67 seconds.
    constexpr float kWingFramesPerSecond = 9;
    std::vector<Sprite> frames;
    for (const char* name : {"bird_0", "bird_1", "bird_2", "bird_3", "bird_2", "bird_1"})
        frames.push_back(HomeSprite(name));

    for (const Vec2& start :
         {Vec2(-kFlyersGoneAt, 450), Vec2(-kFlyersGoneAt - 70, 520), Vec2(-kFlyersGoneAt - 120, 400)}) {
        Image& picture = AddPicture(parent, frames.front(), start);
        Node& bird = picture.GetNode();
        // The haze measures from the middle of `parent`, so the birds must be its direct children.
        bird.Add<DistanceHaze>(kFlyersClearUntil, kFlyersGoneAt);
        auto& wings = bird.Add<Flipbook>(picture, frames, kWingFramesPerSecond);
        // The flight component takes the bird's present position as its start and switches the
        // flipbook off until Play, so the picture must be placed before this.
        bird.Add<UIAnimation_LandscapeBird>(wings, Between{0, 12}, Between{14, 20});
    }
}

Node& AddCrane(Node& parent) {
    Node& crane = parent.AddChild("Crane", {260, -630});
    Node& leftLegTop = AddLimb(crane, "crane_left_leg_top", {10, 205});
    Node& leftLegMiddle = AddLimb(leftLegTop, "crane_left_leg_middle", {10, -99});
    AddLimb(leftLegMiddle, "crane_left_leg_bottom", {-6, -102});
    Node& legTop = AddLimb(crane, "crane_right_leg_top", {-2, 208});
    Node& legMiddle = AddLimb(legTop, "crane_right_leg_middle", {-40, -74});
    Node& legBottom = AddLimb(legMiddle, "crane_right_leg_bottom", {48, -32});
    // The body is a sibling of the legs, so leaning it takes the neck and the wing along but
    // leaves the feet where they are.
    Node& body = AddLimb(crane, "crane_body", {10, 205});
    Node& neck = AddLimb(body, "crane_neck", {-59, 59});
    Node& wing = AddLimb(body, "crane_wing", {-40, 56});

    // None of the moves names a joint of the left leg, so they leave that leg standing. They hold
    // pointers to joints below the crane's own node.
    crane.Add<UI_Crane>(UI_Crane::Moves{
        .idle = {{{&legTop, 4}, {&legMiddle, -6}, {&neck, 3}, {&body, 2}}, {1.2f, 1.9f}},
        .wing = {{{&legTop, -8}, {&legMiddle, 10}, {&wing, 38}, {&neck, -4}, {&body, -4}}, {0.6f, 0.9f}},
        .legs = {{{&legTop, -26}, {&legMiddle, -12}, {&legBottom, -25}, {&neck, 5}, {&body, 4}}, {0.9f, 1.3f}},
    });
    return crane;
}

UIView_Butterfly& AddButterfly(Node& parent) {
    // The view stays still while its child flies. The three points are children of the view as
    // well, so their local positions can be compared directly with the butterfly's.
    Node& view = parent.AddChild("ButterflyView");
    Node& butterfly = view.AddChild("Butterfly").SetLocalEuler({0, 0, 24});
    butterfly.Add<DistanceHaze>(kFlyersClearUntil, kFlyersGoneAt);
    // Cancels the scale that the butterfly is given when it takes off, so the pictures then appear
    // at their own size.
    Node& figure = butterfly.AddChild("Figure").SetLocalScale(1 / UIView_Butterfly::kScale);
    Node& wings = figure.AddChild("Wings");
    AddPicture(wings, HomeSprite("butterfly_wing_left"));
    AddPicture(wings, HomeSprite("butterfly_wing_right"));
    AddPicture(figure, HomeSprite("butterfly_body"));

    return view.Add<UIView_Butterfly>(UIView_Butterfly::Parts{
        .butterfly = butterfly,
        .animator = wings.Add<WingBeat>(),
        .startPoint = view.AddChild("StartPoint", {kFlyersGoneAt, -520}),
        .targetPoint = view.AddChild("TargetPoint", {-410, -505}),
        .finalPoint = view.AddChild("FinalPoint", {-1150, -300}),
    });
}

} // namespace zolvane
