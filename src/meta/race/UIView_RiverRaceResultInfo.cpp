/*
 * Reload picks a title and a description from the state of the race and shows them, or hides the
 * node while the race is neither finished nor cooling down.
 */
#include "meta/race/UIView_RiverRaceResultInfo.h"

#include "engine/scene/Node.h"
#include "framework/look/Label.h"
#include "framework/race/RiverRaceSystem.h"

namespace zolvane {

void UIView_RiverRaceResultInfo::Reload(const RiverRaceSystem& system) {
    const RiverRaceData& data = system.Data();
    // The order matters: a completed race is settled before the event is read, and only then is a
    // failure told apart from a race that ran out. A finished race or a cooldown that was not
    // completed must therefore still hold its event.
    if (!data.IsFinished() && data.State != RiverRaceState::Cooldown)
        Hide();
    else if (system.IsCompleted())
        ShowWonState();
    else if (data.ActiveEvent().LocalPlayer().Failed)
        ShowLostState();
    else
        ShowTimedOutState();
}

void UIView_RiverRaceResultInfo::ShowWonState() {
    Show("river_race_status_title_won", "river_race_status_description_won");
}

void UIView_RiverRaceResultInfo::ShowLostState() {
    Show("river_race_status_title_lost", "river_race_status_description_lost");
}

// Running out of time has its own title but shares the description of a loss.
void UIView_RiverRaceResultInfo::ShowTimedOutState() {
    Show("river_race_status_title_timed_out", "river_race_status_description_lost");
}

void UIView_RiverRaceResultInfo::Hide() {
    GetNode().SetActive(false);
}

void UIView_RiverRaceResultInfo::Show(const char* titleKey, const char* descriptionKey) {
    _title.Say(titleKey);
    _description.Say(descriptionKey);
    GetNode().SetActive(true);
}

UIView_RiverRaceResultInfo& AddRiverRaceResultInfo(Node& parent, Vec2 position, float width) {
    Node& node = parent.AddChild("ResultInfo", position);
    return node.Add<UIView_RiverRaceResultInfo>(
        AddLabel(node, {}, {0, 50}, {width, 80}, styles::OneLine(styles::Body(60))),
        AddLabel(node, {}, {0, -42}, {width, 104}, styles::Caption()));
}

} // namespace zolvane
