/*
 * Lends halos from a fixed pool to highlighted tiles. HighlightTile takes a slot whose view is
 * null, moves its halo under the tile's node and starts the pulse; UnhighlightTile takes the halo
 * back. Both go through SetShown, which keeps one fade per slot.
 */
#include "gameplay/tiles/TileHighlightOverlay.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/CanvasGroup.h"
#include "gameplay/tiles/UIView_Tile.h"

namespace zolvane {

namespace {

constexpr Seconds kFadeDuration = 250ms;
constexpr Seconds kPulseDuration = 650ms;
constexpr float kPulseLow = 0.5f;

} // namespace

TileHighlightOverlay::TileHighlightOverlay(Node& node) : Component(node) {
    for (int i = 0; i < kPoolSize; ++i)
        _slots.emplace_back(TileHalo::Build(node)).halo.node.SetActive(false);
}

TileHighlightOverlay::Slot* TileHighlightOverlay::SlotOf(const UIView_Tile* view) {
    const auto found = std::ranges::find(_slots, view, &Slot::view);
    return found == _slots.end() ? nullptr : &*found;
}

void TileHighlightOverlay::HighlightTile(UIView_Tile& view) {
    TileData* tile = view.Tile();
    Slot* slot = SlotOf(nullptr);
    if (!tile || !slot || SlotOf(&view))
        return;
    slot->view = &view;
    slot->halo.AttachTo(view.GetNode());
    slot->halo.group.alpha = 1;
    SetShown(*slot, true);

    Owner& use = slot->use.emplace(GetTimeline());
    // Selecting the tile hides the halo but keeps its slot, so deselecting brings it back.
    tile->OnSelectedStateChanged.Subscribe(use, [slot, tile] { SetShown(*slot, !tile->IsSelected()); });
    Tween::Value(use, 1.0f, kPulseLow, kPulseDuration, [slot](float alpha) { slot->halo.glow.color.a = alpha; })
        .SetEase(Ease::InOutSine)
        .SetLoops(kForever, LoopType::BackAndForth);
}

void TileHighlightOverlay::UnhighlightTile(const UIView_Tile& view) {
    Slot* slot = SlotOf(&view);
    if (!slot)
        return;
    // The slot is free at once, though its halo still fades. Back under the overlay's node, that
    // fade stays visible even when the tile's node is switched off.
    slot->view = nullptr;
    slot->use.reset();
    slot->halo.glints.Stop();
    slot->halo.node.SetParent(GetNode());
    SetShown(*slot, false);
}

void TileHighlightOverlay::SetShown(Slot& slot, bool shown) {
    // Otherwise an old fade-out could complete later and switch off a halo that was shown again.
    slot.fade.Kill();
    slot.fade = Tween::Fade(slot.halo.group, shown ? 1 : 0, kFadeDuration);
    Node& node = slot.halo.node;
    if (shown) {
        node.SetActive(true);
        slot.halo.glints.Play();
    } else {
        slot.fade.OnComplete([&node] { node.SetActive(false); });
    }
}

} // namespace zolvane
