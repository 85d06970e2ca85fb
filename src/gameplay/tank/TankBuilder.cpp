/*
 * Builds the tank's nodes around the root's centre and hands them to the view. The slots, wells
 * and anchors are placed by one formula that is centred on the row with the extra slot, so nothing
 * has to move when that slot opens. Child order is draw order: tray, wells, slots, then the
 * button, the sparkles and the message.
 */
#include "gameplay/tank/TankBuilder.h"

#include "board/model/BoardRecord.h"
#include "engine/scene/CanvasGroup.h"
#include "framework/look/Panels.h"
#include "framework/look/Particles.h"
#include "framework/look/Pictures.h"
#include "gameplay/tank/UIView_Tank.h"

namespace zolvane {

namespace {

constexpr int kSlots = BoardRecord::kTankSlots;
constexpr int kAllSlots = BoardRecord::kTankSlotsWithExtra;

constexpr float kTrayShadowMargin = 28;
constexpr float kWellHeight = 188;
constexpr float kWellPadding = 20;
constexpr Vec2 kExtraSlotButtonPosition{436, 0};
constexpr Vec2 kExtraSlotButtonSize{110, 110};
constexpr Vec2 kMessageSize{450, 140};
constexpr Color kDanger = Color::Hex(0xf5603f);
/// Seats a tile in the middle of its slot. It is far in front of the board, so a flight passes over every layer.
constexpr Vec3 kAnchorOffset{0, -12, -2400};

Sprite TankSprite(std::string_view name) {
    return LoadSprite("ui/gameplay", name);
}

// With eight slots, slot 0 is at (0 - 3.5) * 116 = -406 and slot 7 at 406.
Vec2 SlotCentre(int slot) {
    return {(static_cast<float>(slot) - (kAllSlots - 1) / 2.0f) * kTankSlotPitch, 0};
}

Vec2 RowCentre(int slots) {
    return (SlotCentre(0) + SlotCentre(slots - 1)) / 2.0f;
}

// Both wells share their left edge. Seven slots are 852 wide around -58 and eight are 968 wide
// around 0, so each begins at -484.
void AddWell(Node& parent, int slots) {
    const float width = static_cast<float>(slots) * kTankSlotPitch + 2 * kWellPadding;
    AddPicture(parent, TankSprite("tank_well"), RowCentre(slots), {width, kWellHeight});
}

Node& AddMessage(Node& root) {
    Node& bubble = AddPanel(root.AddChild("Message", RowCentre(kSlots)), PanelLook::Bubble, {}, kMessageSize);
    AddLabel(bubble, "tank_great_job", {}, {}, styles::Body(54)).GetNode().Stretch({24, 16, 24, 16});
    return bubble;
}

} // namespace

UIView_Tank& BuildTank(Node& root, MatchEffectPool& matchEffects, BoardManager& boardManager,
                       GameplayManager& gameplayManager) {
    AddBacking(root, TankSprite("tank_tray"), kTrayShadowMargin);
    AddWell(root, kSlots);
    // Holds the wider well, the last slot and its glow, so one node shows or fades them all. It
    // has to come before the slots, or that well would cover them.
    Node& extraSlot = root.AddChild("ExtraSlot").SetActive(false);
    AddWell(extraSlot, kAllSlots);

    std::vector<Graphic*> glows;
    std::vector<Node*> anchors;
    for (int slot = 0; slot < kAllSlots; ++slot) {
        Node& parent = slot < kSlots ? root : extraSlot;
        AddPicture(parent, TankSprite("tank_slot"), SlotCentre(slot));
        glows.push_back(&AddPicture(parent, TankSprite("tank_slot_glow"), SlotCentre(slot)));
        // The danger colour, but transparent. The view takes this as the resting colour, so the
        // pulse changes only the alpha.
        glows.back()->color = kDanger.WithAlpha(0);
        // On the root even for the extra slot, whose own node is inactive at first.
        anchors.push_back(&root.AddChild("Anchor").SetLocalPosition(Vec3(SlotCentre(slot), 0) + kAnchorOffset));
    }

    Node& button = root.AddChild("ExtraSlotButton", kExtraSlotButtonPosition, kExtraSlotButtonSize);
    UIView_Tank::Parts parts{.dangerousTileColor = kDanger,
                             .lastTileImages = std::move(glows),
                             .tilePositions = std::move(anchors),
                             .extraSlot = extraSlot,
                             .extraSlotButton = button,
                             .extraSlotGroup = extraSlot.Add<CanvasGroup>(),
                             .extraSlotButtonGroup = button.Add<CanvasGroup>(),
                             .extraSlotParticles = AddParticles(root, SlotCentre(kSlots), SparkleBurst()),
                             .greatJobView = AddMessage(root),
                             .matchVFXPool = matchEffects};
    return root.Add<UIView_Tank>(std::move(parts), boardManager, gameplayManager);
}

} // namespace zolvane
