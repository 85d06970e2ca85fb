/*
 * Runs the race panel in steps: Activated shows the local player one level back, Animate sails the
 * boat to the current level, and SetFinalState jumps to the same end without motion. Show serves
 * both start and end, so that boat, medal and count are set together. A refresh of the race
 * changes only whether the panel is visible.
 */
#include "meta/race/UIView_RiverRaceProgress.h"

#include "engine/core/Waits.h"
#include "engine/scene/Node.h"
#include "framework/look/Buttons.h"
#include "framework/look/Panels.h"
#include "framework/race/RiverRaceSystem.h"
#include "meta/race/RaceArt.h"
#include "meta/race/UIView_RiverRaceLane.h"

namespace zolvane {

UIView_RiverRaceProgress::UIView_RiverRaceProgress(Node& node, const Parts& parts, RiverRaceSystem& system)
    : UIBehaviour_Component(node), _parts(parts), _system(system) {
    parts.button.OnClick.Subscribe(*this, [this] { _system.ShowMainState(false); });
    system.OnRefreshed.Subscribe(this, &UIView_RiverRaceProgress::ReloadVisibility);
}

void UIView_RiverRaceProgress::Activated() {
    UIBehaviour_Component::Activated();
    // Cleared before visibility is worked out, or a panel held open for an earlier result would
    // stay up the next time.
    ForceShowView = false;
    ReloadVisibility();
    Show(1);
}

bool UIView_RiverRaceProgress::ShowProgressView() const {
    return _system.ShowProgressView();
}

Task<> UIView_RiverRaceProgress::Animate() {
    if (!_system.Data().HasEvent())
        co_return;
    // With 0 completed levels and no failure the boat is already in place; Follow then does
    // nothing and the wait below ends at once.
    _parts.lane.Follow(_system.Data().ActiveEvent().LocalPlayer(), 0s);
    co_await Until([this] { return !_parts.lane.IsSailing(); });
    // The count goes up only here, as Follow moves the boat but leaves the label at the earlier
    // level.
    SetFinalState();
    co_await Tween::PunchScale(_parts.levels.GetNode(), Vec3(0.3f), 350ms);
}

void UIView_RiverRaceProgress::SetFinalState() {
    Show(0);
}

void UIView_RiverRaceProgress::SetInteractable(bool interactable) {
    _parts.button.SetInteractable(interactable);
}

void UIView_RiverRaceProgress::ShowResultIfCompleted() {
    if (!_system.IsCompleted())
        return;
    // Set before the main state is shown, so that a refresh from then on cannot hide the panel.
    ForceShowView = true;
    _system.ShowMainState(false);
}

void UIView_RiverRaceProgress::OnNextClicked() {
    if (_system.Data().IsFinished())
        _system.TrySetCooldown(false);
}

void UIView_RiverRaceProgress::ReloadVisibility() {
    GetNode().SetActive(ForceShowView || ShowProgressView());
}

void UIView_RiverRaceProgress::Show(int levelsBack) {
    if (!_system.Data().HasEvent())
        return;
    const RiverRaceData::PlayedEvent& race = _system.Data().ActiveEvent();
    // With 3 completed levels, Show(1) gives 2 and Show(0) gives 3. The floor keeps a player with
    // none at 0 instead of -1.
    const int level = std::max(race.LocalPlayer().CompletedLevels - levelsBack, 0);
    _parts.lane.Place(level, race.Levels, false);
    _parts.lane.ShowPosition(race.LocalPlayer());
    _parts.levels.Say(Wording::Verbatim(std::to_string(level) + "/" + std::to_string(race.Levels)));
}

UIView_RiverRaceProgress& AddRiverRaceProgress(Node& place, RiverRaceSystem& system) {
    GameButton& button = AddButton(place, "riverrace", {}, place.Size());
    Node& panel = AddPanel(button.Face(), PanelLook::Paper, {}, place.Size());
    AddLabel(panel, "river_race", {-56, 96}, {300, 60},
             styles::Aligned(TextAlign::Left, styles::OneLine(styles::Body(44))));
    Label& levels = AddLabel(panel, {}, {156, 96}, {104, 60}, styles::OneLine(styles::Body(44, palette::kVermilion)));
    AddPicture(panel, RaceSprite("panel_river"), {0, -34});
    UIView_RiverRaceLane& lane = AddRiverRaceLane(panel, {6, -88}, 330, 0);
    // The lane is laid out at 330 and then shrunk as a whole, so boat, medal and markers keep
    // their proportions and the way comes out about 244 wide.
    lane.GetNode().SetLocalScale(0.74f);
    return button.GetNode().Add<UIView_RiverRaceProgress>(UIView_RiverRaceProgress::Parts{button, lane, levels},
                                                          system);
}

} // namespace zolvane
