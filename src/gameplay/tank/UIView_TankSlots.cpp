// The part of UIView_Tank that dresses the slots: the extra one, the danger pulse and the tutorial's bubble.
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "gameplay/board/BoardManager.h"
#include "gameplay/tank/TankBuilder.h"
#include "gameplay/tank/UIView_Tank.h"

namespace zolvane {

namespace {

constexpr Seconds kExtraSlotFade = 250ms;
constexpr Vec3 kExtraSlotPunch{20, 0, 0};
constexpr Seconds kPulseDuration = 500ms;
constexpr Seconds kPulseFadeOut = 330ms;

constexpr Seconds kMessagePop = 200ms;
constexpr float kMessageGap = 2;
constexpr float kMessageWidth = 450;
/// With more tiles than this in the tank, the bubble has to narrow.
constexpr int kTilesBesideFullMessage = 4;

} // namespace

// The model is changed and saved before any animation, so the slot is kept even if the animation
// is cut short. The new limit also changes the danger: six tiles of seven pulse, while six of
// eight leave two slots free and stop the pulse.
void UIView_Tank::AddExtraSlot() {
    _boardManager.GetBoardData().MaxTilesInTank = BoardData::kTankSlotsWithExtra;
    _boardManager.SaveBoard();
    CheckDangerousTile();

    _parts.extraSlotParticles.Play();
    Tween::Fade(_parts.extraSlotButtonGroup, 0, kExtraSlotFade);
    _parts.extraSlot.SetActive(true);
    _parts.extraSlotGroup.alpha = 0;
    Tween::Fade(_parts.extraSlotGroup, 1, kExtraSlotFade);
    // The shake lasts as long as the button's fade, so the button is switched off only when it can
    // no longer be seen.
    Tween::PunchPosition(_parts.extraSlotButton, kExtraSlotPunch, kExtraSlotFade).OnComplete([this] {
        _parts.extraSlotButton.SetActive(false);
    });
}

void UIView_Tank::ReloadExtraSlotView() {
    // What is left of the last board's animation would otherwise hide this board's button.
    Tween::CompleteAll(_parts.extraSlotButton);
    // Completing the fade-out leaves the group at zero, which is why its alpha is set back to 1
    // below.
    Tween::CompleteAll(_parts.extraSlotButtonGroup);

    const bool hasExtraSlot = _boardManager.GetBoardData().MaxTilesInTank == BoardData::kTankSlotsWithExtra;
    _parts.extraSlot.SetActive(hasExtraSlot);
    _parts.extraSlotButton.SetActive(!hasExtraSlot);
    _parts.extraSlotButtonGroup.alpha = 1;
}

// The pulse needs exactly one free slot, so a full tank stops it as well. The flag keeps a running
// pulse from starting over at each check.
void UIView_Tank::CheckDangerousTile() {
    if (_boardManager.GetBoardData().TankSpaceLeft() != 1)
        StopDangerPulse();
    else if (!_animatingDangerousTiles)
        AnimateLastTiles();
}

void UIView_Tank::AnimateLastTiles() {
    const BoardData& board = _boardManager.GetBoardData();
    // With a limit of 7 and three spaces left, these are slots 4, 5 and 6. A full tank gives none
    // and leaves the flag alone.
    for (int slot = board.MaxTilesInTank - board.TankSpaceLeft(); slot < board.MaxTilesInTank; ++slot) {
        Graphic& image = *_parts.lastTileImages.at(slot);
        Tween::KillAll(image);
        // Or it would swing from wherever a fade had got to.
        image.color = _originalTileColor;
        Tween::Tint(image, _parts.dangerousTileColor, kPulseDuration)
            .SetEase(Ease::Linear)
            .SetLoops(kForever, LoopType::BackAndForth);
        _animatingDangerousTiles = true;
    }
}

void UIView_Tank::StopDangerPulse() {
    if (!std::exchange(_animatingDangerousTiles, false))
        return;
    // Goes over every slot, because the limit or the number of tiles may have changed since the
    // pulse began.
    for (Graphic* image : _parts.lastTileImages) {
        Tween::KillAll(*image);
        if (image->color != _originalTileColor)
            Tween::Tint(*image, _originalTileColor, kPulseFadeOut);
    }
}

void UIView_Tank::SetMessageState(bool state) {
    Node& message = _parts.greatJobView;
    if (state) {
        const int tiles = static_cast<int>(_boardManager.GetBoardData().TankTiles().size());
        const int crowding = std::max(0, tiles - kTilesBesideFullMessage);
        // Measured from the middle of the seven-slot row, where the bubble's parent stands. Two
        // tiles give (232 + 2) / 2 = 117, which is 59 on the tank, about the middle of slots 2 to
        // 6.
        const float x = (kTankSlotPitch * static_cast<float>(tiles) + kMessageGap) / 2;
        message.SetAnchoredPosition({x, message.AnchoredPosition().y});
        // Five tiles give 450 - 116 = 334.
        message.SetWidth(kMessageWidth - kTankSlotPitch * static_cast<float>(crowding));
    }
    Tween::KillAll(message);
    Tween::Scale(message, state ? 1.0f : 0.0f, kMessagePop).SetEase(state ? Ease::OutBack : Ease::InBack);
}

} // namespace zolvane
