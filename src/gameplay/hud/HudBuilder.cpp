#include "gameplay/hud/HudBuilder.h"

#include "engine/scene/CanvasGroup.h"
#include "framework/look/Panels.h"
#include "framework/look/Particles.h"
#include "framework/look/Pictures.h"
#include "framework/ui/UIText_CurrentLevel.h"
#include "gameplay/board/BoardManager.h"
#include "gameplay/board/UIView_Board.h"
#include "gameplay/hud/UIVIew_GameplayTopBar.h"
#include "gameplay/hud/UIView_GameplayMessage.h"
#include "gameplay/hud/UIView_TileFeedbackMessage.h"
#include "gameplay/screen/GameScreen.h"

namespace zolvane {

namespace {

constexpr Vec2 kHeadingSize{440, 96};
constexpr Vec2 kUnderlinePosition{0, -58};
constexpr Vec2 kCounterPosition{398, 0};
constexpr Vec2 kCounterSize{208, 84};
constexpr Vec2 kCounterIconPosition{-84, 2};
constexpr float kCounterIconSide = 108;
/// The corner buttons take the bar's left end.
constexpr Insets kAdventureMargins{300, 0, 30, 0};

constexpr Vec2 kAnnouncementPosition{0, 200};
constexpr Vec2 kAnnouncementSize{800, 210};
constexpr float kAnnouncementRaysSide = 960;
constexpr Vec2 kFeedbackSize{640, 104};

struct Counter {
    Label& text;
    Node& icon;
};

Label& AddHeading(Node& parent) {
    AddPicture(parent, LoadSprite("ui/gameplay", "top_underline"), kUnderlinePosition);
    return AddLabel(parent, {}, {0, 4}, kHeadingSize, styles::Title(68));
}

Counter AddCounter(Node& parent, const Sprite& icon) {
    Node& plaque =
        AddPicture(parent, LoadSprite("ui/gameplay", "top_plaque"), kCounterPosition, kCounterSize).GetNode();
    return {AddLabel(plaque, {}, {28, 2}, {118, 64}, styles::Title(48)),
            AddIcon(plaque, icon, kCounterIconPosition, kCounterIconSide).GetNode()};
}

Node& AddSpray(Node& plaque, Vec2 corner, float angle) {
    Node& spray = plaque.AddChild("Spray", corner);
    AddPicture(spray, CommonSprite("ornament_blossom")).GetNode().SetLocalEuler({0, 0, angle});
    return spray;
}

UIView_GameplayMessage& AddAnnouncement(Node& parent) {
    Node& root = parent.AddChild("GameplayMessage", kAnnouncementPosition);
    Node& view = root.AddChild("View");
    Node& rays = AddGlyph(view, "rays", {}, kAnnouncementRaysSide, palette::kHalo.WithAlpha(0.8f)).GetNode();
    Node& plaque = AddPanel(view, PanelLook::Jade, {}, kAnnouncementSize);
    const Vec2 corner = kAnnouncementSize / 2.0f - Vec2(10, 30);
    UIView_GameplayMessage::Parts parts{
        .view = view,
        .textView = AddLabel(plaque, {}, {0, 4}, kAnnouncementSize - Vec2(200, 70), styles::Title(92)),
        .rotateComponent = rays,
        .flowersViews = {&AddSpray(plaque, {-corner.x, corner.y}, 0), &AddSpray(plaque, {corner.x, -corner.y}, 180)},
        .particleSystem = AddParticles(root, {}, SparkleBurst(520, 40))};
    return root.Add<UIView_GameplayMessage>(std::move(parts));
}

UIView_TileFeedbackMessage& AddTileFeedback(Node& parent) {
    Node& root = parent.AddChild("TileFeedbackMessage");
    Node& view = AddPanel(root, PanelLook::Jade, {}, kFeedbackSize);
    AddGlyph(view, "icon_lock", {-kFeedbackSize.x / 2 + 64, 2}, 60, palette::kGold);
    Label& text = AddLabel(view, {}, {30, 2}, kFeedbackSize - Vec2(150, 30), styles::Title(44));
    return root.Add<UIView_TileFeedbackMessage>(view, view.Add<CanvasGroup>(), text);
}

} // namespace

UIVIew_GameplayTopBar& BuildTopBar(const GameScreen& screen, BoardManager& boardManager,
                                   const IntVariable& playerLevel) {
    Node& progression = screen.topBar.AddChild("Progression").Stretch();
    Node& level = progression.AddChild("Level");
    level.Add<UIText_CurrentLevel>(AddHeading(level), playerLevel,
                                   UIText_CurrentLevel::Options{.localize = true, .offset = 0});

    Node& daily = screen.topBar.AddChild("DailyChallenge").Stretch();
    const Counter dailyCounter = AddCounter(daily, LoadSprite("tiles/medals", "daily_medal"));

    auto& topBar = screen.topBar.Add<UIVIew_GameplayTopBar>(
        UIVIew_GameplayTopBar::Parts{.progressionViews = progression,
                                     .dailyChallengeViews = daily,
                                     .adventureViews = screen.topBar.AddChild("Adventure").Stretch(kAdventureMargins),
                                     .tilesTextView = AddCounter(progression, CommonSprite("icon_tiles")).text,
                                     .dailyChallengeDateTextView = AddHeading(daily),
                                     .dailyChallengeProgressionTextView = dailyCounter.text,
                                     .dailyChallengeIcon = dailyCounter.icon,
                                     .levelTextView = level.Add<CanvasGroup>()},
        boardManager);
    screen.board.OnReloadTopBar.Subscribe(&topBar, &UIVIew_GameplayTopBar::ReloadView);
    return topBar;
}

void BuildGameplayMessages(const GameScreen& screen, BoardManager& boardManager) {
    UIView_GameplayMessage& message = AddAnnouncement(screen.messages);
    UIView_TileFeedbackMessage& feedback = AddTileFeedback(screen.messages);

    screen.board.OnShowMessage.Subscribe(&message, &UIView_GameplayMessage::ShowMessage);
    screen.board.OnShowTileFeedback.Subscribe(
        feedback, [&feedback, &tiles = screen.board.TilesContainer()](TileFeedbackType type, Vec3 position) {
            feedback.ShowMessage(type, feedback.GetNode().WorldToLocal(tiles.LocalToWorld(position)));
        });
    boardManager.OnBoardEnded.Subscribe(message, [&message, &feedback] {
        message.HideMessage(true);
        feedback.HideMessage();
    });
}

} // namespace zolvane
