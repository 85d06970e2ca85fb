/*
 * Builds the nodes of the challenge's screens: the home entry, the main screen, the popups for
 * start, end and help, and the collection with its story popup and trophy flight. Where the
 * content depends on the event, a builder lays out empty labels and pictures first, then hands
 * them to a behaviour or view that fills them in from the handler. Taps go to states or to methods
 * of those behaviours, so the builders know little of each other. States and handler are held by
 * reference and must outlive the nodes.
 */
#include "meta/wisdom/screens/WisdomScreens.h"

#include "engine/render/AtlasCache.h"
#include "engine/render/Image.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Node.h"
#include "framework/look/EntryButton.h"
#include "framework/look/Label.h"
#include "framework/look/Layers.h"
#include "framework/look/Palette.h"
#include "framework/look/Panels.h"
#include "framework/look/Particles.h"
#include "framework/look/Pictures.h"
#include "framework/look/Screens.h"
#include "framework/look/ScrollList.h"
#include "framework/look/TextStyles.h"
#include "framework/ui/BackKey.h"
#include "framework/ui/UISystem.h"
#include "meta/collection/CollectionScreens.h"
#include "meta/collection/UIView_CollectionNavigationBar.h"
#include "meta/wisdom/WisdomChallengeHandler.h"
#include "meta/wisdom/pieces/UIText_WisdomTimer.h"
#include "meta/wisdom/screens/UIAnimation_WisdomChallengeTransition.h"
#include "meta/wisdom/screens/UIBehaviour_WisdomChallenge.h"
#include "meta/wisdom/screens/UIBehaviour_WisdomChallengeCollectionInfo.h"
#include "meta/wisdom/screens/UIView_WisdomCollectionItem.h"
#include "meta/wisdom/screens/UIView_WisdomLockedView.h"
#include "shell/helpers/UI_BackScreenButton.h"
#include "shell/home/HomeScreen.h"

namespace zolvane {

namespace {

/// The markers stand on the entry button's rim, in an arc that leaves its name clear.
constexpr float kMarkerArcDegrees = 230;
// Half the node's width is the radius of a round button, so a marker's centre lies right on the
// rim.
constexpr float kMarkerRimShare = 0.5f;

constexpr float kStoryTrophySide = 720;
// The card's trophy is the story popup's one times the flight's item scale, so a trophy flown at
// that scale has the size of the one on the card. Change the popup's side and the card follows.
constexpr float kItemTrophySide = kStoryTrophySide * UIAnimation_WisdomChallengeTransition::kItemScale;
constexpr Vec2 kCollectionItemSize{440, 500};
constexpr Vec2 kItemTrophyPosition{0, 36};

// The markers come back in the order of the pieces, and they hang on the button's face so that
// they move with it.
std::vector<Node*> AddPieceMarkers(EntryButton& button) {
    const float radius = button.GetNode().Size().x * kMarkerRimShare;
    std::vector<Node*> markers;
    for (int index = 0; index < WisdomChallengeData::kPieceCount; ++index) {
        // Runs from 0 for the first piece to 1 for the last, hence the count less one; there must
        // be at least two pieces, or this divides by zero.
        const float share = static_cast<float>(index) / (WisdomChallengeData::kPieceCount - 1);
        // Centred on zero, the arc goes from -115 to 115 degrees and leaves 130 degrees free at
        // the bottom.
        const float angle = glm::radians((share - 0.5f) * kMarkerArcDegrees);
        // Sine gives x and cosine y, so zero degrees is straight up. At a radius of 100 the first
        // marker lands near (-91, -42), low on the left, and the others follow clockwise over the
        // top.
        markers.push_back(
            &AddPicture(button.Face(), WisdomSprite("marker"), radius * Vec2(std::sin(angle), std::cos(angle)))
                 .GetNode());
    }
    return markers;
}

void AddDismissButton(Node& body, UIStatePopup& state, float y, const char* text) {
    // Leaves through the system's OnBack. The lambda refers to the state itself, not to the
    // parameter, so it stays valid after this function returns for as long as the state lives.
    AddPillButton(body, kNextControl, {0, y}, {.text = text}).OnClick.Subscribe(body, [&state] {
        state.GetSystem().OnBack();
    });
}

// The row reaches from -365 to 365. The icon takes -345 to -165 and the text -140 to 340, so a
// larger icon or a wider text means moving the other.
void AddExplanationRow(Node& body, float y, const Sprite& picture, const char* text) {
    Node& row = AddPanel(body, PanelLook::Row, {0, y}, {730, 220});
    AddIcon(row, picture, {-255, 0}, 180);
    AddLabel(row, text, {100, 0}, {480, 190}, styles::Aligned(TextAlign::Reading, styles::Body(42)));
}

// The trophy, the icons and the texts are made blank. The caller must still call Initialize on the
// item with an event's id, which sets the pictures and then the texts.
UIView_WisdomCollectionItem& AddCollectionItem(Node& container, WisdomChallengeHandler& handler) {
    GameButton& button = AddButton(container, "trophy", {}, kCollectionItemSize);
    Node& card = AddPanel(button.Face(), PanelLook::Jade, {}, kCollectionItemSize);
    Image& trophy = AddPicture(card, {}, kItemTrophyPosition, Vec2(kItemTrophySide));
    Node& unlocked = card.AddChild("Unlocked");
    Node& finished = AddPicture(card, WisdomSprite("corners"), kItemTrophyPosition).GetNode();

    // The veil, the lock and the event's icon share this node, so one switch covers or bares the
    // trophy. The veil takes the trophy's exact place and size, and has to keep them if the trophy
    // moves.
    Node& locked = card.AddChild("Locked");
    locked.AddChild("Veil", kItemTrophyPosition, Vec2(kItemTrophySide))
        .Add<Image>(Sprite(), palette::kNight.WithAlpha(0.86f));
    AddGlyph(locked, "icon_lock", {0, -190}, 68, palette::kGold);

    Node& current = AddPicture(card, CommonSprite("round_ivory"), {-168, 200}).GetNode();
    // Stands on the card and not below the unlocked node, because it has a condition of its own:
    // it shows for an event that was played but not completed.
    Image& counter = AddPicture(card, {}, {0, -96}, {250, 144});

    auto& item = button.GetNode().Add<UIView_WisdomCollectionItem>(
        handler, UIView_WisdomCollectionItem::Parts{
                     .trophyView = trophy,
                     .unlockedView = unlocked,
                     .titleView = AddLabel(unlocked, {}, {0, -188}, {370, 70}, styles::Title(50)),
                     .finishedView = finished,
                     .lockedView = locked,
                     .trophyLockedIconView = AddPicture(locked, {}, kItemTrophyPosition, Vec2(170)),
                     .currentChallengeView = current,
                     .currentChallengeIconView = AddPicture(current, {}, {0, 2}, Vec2(76)),
                     .counterBackgroundView = counter,
                     .counterValueView = AddLabel(counter.GetNode(), {}, {0, 4}, {150, 64}, styles::Title(48)),
                     .counterActiveSprite = CommonSprite("button_jade_small"),
                     .counterUncompletedSprite = CommonSprite("button_disabled_small"),
                 });
    button.OnClick.Subscribe(&item, &UIView_WisdomCollectionItem::OnButtonClicked);
    return item;
}

UIBehaviour_WisdomChallengeCollectionInfo&
BuildStoryPopup(Node& canvas, UIStatePopup& state, const WisdomChallengeHandler& handler, StringVariable& idVariable) {
    // It only fades, so that the trophy's landing place holds still.
    ScreenFrame screen =
        AddScreen(canvas, state, {.dimmed = true, .transition = FadeTransition(), .layer = layers::kPopups});
    // A node between the stage and the panel, so that the CanvasGroup given to the behaviour takes
    // in the whole panel and nothing else on the stage.
    Node& mainArea = screen.stage.AddChild("MainArea").Stretch();
    const PopupPanel panel = AddPopupPanel(mainArea, {.size = {920, 1600}, .close = CloseButton::Custom});
    AddDivider(panel.body, {0, -100});
    auto& info = screen.Finish<UIBehaviour_WisdomChallengeCollectionInfo>(
        handler, idVariable,
        UIBehaviour_WisdomChallengeCollectionInfo::Parts{
            .titleView = panel.title,
            .descriptionView = AddLabel(panel.body, {}, {0, -330}, {740, 390}, styles::Quote(52)),
            .iconView = AddPicture(panel.body, {}, {0, 310}, Vec2(kStoryTrophySide)),
            .mainAreaCanvasGroup = mainArea.Add<CanvasGroup>(),
        });
    PillButton& next = AddPillButton(panel.body, kNextControl, {0, -640}, {.text = "continue"});
    // Both buttons leave by the behaviour's own method, which is why the panel is asked for a
    // custom close button. The list's type is spelled out so that the PillButton pointer converts
    // to GameButton*.
    for (GameButton* button : std::initializer_list<GameButton*>{&panel.close, &next})
        button->OnClick.Subscribe(&info, &UIBehaviour_WisdomChallengeCollectionInfo::OnBackButtonClicked);
    return info;
}

// The flying trophy gets a canvas of its own in the overlay layer, as it belongs neither to the
// collection's nor to the popup's. Its picture has the popup's full size, to which the item scale
// is relative.
UIAnimation_WisdomChallengeTransition& AddTrophyFlight(Node& canvas, UIBehaviour_WisdomChallengeCollectionInfo& info) {
    Node& node = canvas.AddChild("WisdomTrophyFlight");
    node.Add<Canvas>(Sorting{layers::kOverlays});
    return node.Add<UIAnimation_WisdomChallengeTransition>(AddPicture(node, {}, {}, Vec2(kStoryTrophySide)), info);
}

} // namespace

void BuildWisdomEntry(HomeScreen& home, const UIButton_WisdomChallenge::References& references,
                      const HapticSystem& haptics, LocalizationSystem& localization) {
    EntryButton& button = home.AddEntry(HomeEntry::Wisdom, "wisdom", WisdomSprite("scroll"), "wisdom");
    button.Timer().Add<UIText_WisdomTimer>(button.TimerLabel(), references.handler.Timer(), localization);
    // The locked view sits on the face, as the markers do, so a shake moves them together while
    // the entry's own node stays put.
    button.GetNode().Add<UIButton_WisdomChallenge>(
        references, UIButton_WisdomChallenge::Parts{button, button.Face().Add<UIView_WisdomLockedView>(haptics),
                                                    AddPieceMarkers(button)});
}

void BuildWisdomChallengeScreen(Node& canvas, UIState& homeState, const WisdomViewReferences& references,
                                std::function<void()> playLevel) {
    const WisdomChallengeHandler& handler = references.handler;
    ScreenFrame screen =
        AddScreen(canvas, handler.MainState(), {.background = LoadSprite("ui/wisdom/backdrop", "backdrop")});
    Node& stage = screen.stage;
    AddParticles(stage, {0, 200}, FallingPetals({1080, 1900}));
    AddBackScreenButton(stage, homeState);
    // The inner lambda refers to the state passed in, not to addLink's parameter, so it still
    // holds once addLink has returned.
    const auto addLink = [&stage](const char* control, Vec2 position, const char* glyph, UIStateBase& state) {
        AddRoundButton(stage, control, position, {.glyph = glyph}).OnClick.Subscribe(stage, [&state] {
            state.Activate();
        });
    };
    addLink("info", kTopRightButton, "icon_info", handler.InfoState());
    addLink("collection", kTopRightButton - Vec2(130, 0), "icon_collection", handler.CollectionState());

    Label& title = AddRibbon(stage, {}, {0, 840});
    Label& description = AddLabel(stage, {}, {0, 660}, {900, 170}, styles::Quote(58, palette::kCream));
    AddWisdomGrid(stage, {0, 70}, references, {.enableTimer = true}).GetNode().SetLocalScale(1.5f);
    AddWisdomDuplicates(stage, {0, -620}, 820, "wisdom_duplicates", handler);
    // playLevel is moved into the subscription, so nothing after this may use it.
    AddPillButton(stage, kNextControl, {0, -890}, {.text = "wisdom_play", .size = kLargePillSize, .glyph = "icon_play"})
        .OnClick.Subscribe(stage, std::move(playLevel));
    screen.Finish<UIBehaviour_WisdomChallenge>(handler, title, description);
}

void BuildWisdomStartedPopup(Node& canvas, UIStatePopup& state, const WisdomViewReferences& references) {
    PopupFrame popup = AddPopup(canvas, state, {.size = {880, 1460}});
    AddLabel(popup.body, "wisdom_started", {0, 560}, {710, 70}, styles::OneLine(styles::Body(50)));
    AddWisdomGrid(popup.body, {0, 190}, references, {.enableTimer = true, .useBlueVersion = true});
    Label& description = AddLabel(popup.body, {}, {0, -320}, {710, 240}, styles::Quote(56));
    AddDismissButton(popup.body, state, -560, "continue");
    popup.Finish<UIBehaviour_WisdomChallengeStarted>(references.handler, popup.title, description);
}

void BuildWisdomEndedPopup(Node& canvas, UIStatePopup& state, const WisdomViewReferences& references) {
    PopupFrame popup = AddPopup(canvas, state, {.size = {880, 1420}});
    AddLabel(popup.body, "wisdom_ended", {0, 540}, {710, 70}, styles::OneLine(styles::Body(50)));
    // Unlike the popup for the start, this one asks for the previous grid and leaves the timer
    // off, since the event it speaks of is over.
    AddWisdomGrid(popup.body, {0, 170}, references, {.showPrevious = true, .useBlueVersion = true});
    AddLabel(popup.body, "wisdom_ended_description", {0, -310}, {710, 240}, styles::Body(46));
    AddDismissButton(popup.body, state, -540, "continue");
    popup.Finish<UIBehaviour_WisdomChallengeEnded>(references.handler, popup.title);
}

// Nothing here depends on the event, so it takes no handler and Finish gets no behaviour. The rows
// are 220 high and 240 apart, which leaves gaps of 20; a fourth would be centred on -390 and run
// into the button at -410.
void BuildWisdomInfoPopup(Node& canvas, UIStatePopup& state) {
    PopupFrame popup = AddPopup(canvas, state, {.title = "wisdom", .size = {880, 1160}});
    AddExplanationRow(popup.body, 330, WisdomSprite("triple"), "wisdom_info_find");
    AddExplanationRow(popup.body, 90, CommonSprite("icon_gift"), "wisdom_info_complete");
    AddExplanationRow(popup.body, -150, WisdomSprite("chest"), "wisdom_info_duplicates");
    AddDismissButton(popup.body, state, -410, "ok");
    popup.Finish();
}

UIBehaviour_WisdomChallengeCollection&
BuildWisdomCollection(Node& canvas, CollectionScreens& screens, UIState& state, UIStatePopup& infoState,
                      StringVariable& infoIdVariable,
                      const UIBehaviour_WisdomChallengeCollection::References& references) {
    WisdomChallengeHandler& handler = references.handler;
    ScreenFrame screen =
        screens.AddPage(canvas, CollectionPage::Wisdom, state, [&handler] { return handler.IsActive(); });
    // It also opens over the win screen.
    screen.root.FindOrAdd<Canvas>().sorting = Sorting{layers::kCoveringScreens};
    // The page must come with a navigation bar: the first one found below the root is used, and
    // at(0) throws if there is none.
    std::vector<UIView_CollectionNavigationBar*> navigationBars;
    screen.root.FindAllBelow(navigationBars);
    // The list and the play button share this node, so its CanvasGroup can act on both without
    // touching the navigation bar.
    Node& content = screen.stage.AddChild("Content").Stretch();
    // Two columns of 440 with 36 between them take 916 of the 980, and three rows take 1572 of the
    // 1620. The view's lower edge is at 110 - 810 = -700, clear of the play button's centre at
    // -810.
    ScrollView& scroll =
        AddScrollGrid(content, {0, 110}, {980, 1620},
                      {.columns = 2, .cellSize = kCollectionItemSize, .spacing = {36, 36}, .padding = {0, 24, 0, 24}});
    Node& buttonView = content.AddChild("Play", {0, -810});
    Image& light = AddPicture(buttonView, CommonSprite("glow"), {}, {1080, 420});
    light.color = palette::kHalo;
    PillButton& play = AddPillButton(buttonView, kNextControl, {}, {.text = "wisdom_play", .glyph = "icon_play"});

    // The template lets the behaviour make cards when it needs them, in a container of its choice.
    // The nested calls fix an order: the story popup is built first, then the flight, which needs
    // the popup's behaviour, and the collection last, which needs the flight.
    auto& collection = screen.Finish<UIBehaviour_WisdomChallengeCollection>(references,
        UIBehaviour_WisdomChallengeCollection::Parts{
            .itemTemplate = [&handler](Node& container) -> auto& { return AddCollectionItem(container, handler);
}
, .scrollRect = scroll, .canvasGroup = content.Add<CanvasGroup>(), .buttonView = buttonView,
  .buttonLightView = light.GetNode().SetActive(false), .navigationView = navigationBars.at(0)->GetNode(),
  .challengeTransition = AddTrophyFlight(canvas, BuildStoryPopup(canvas, infoState, handler, infoIdVariable)),
} // namespace zolvane
);
// Wired last, because the method belongs to the behaviour that Finish has only just made.
play.OnClick.Subscribe(&collection, &UIBehaviour_WisdomChallengeCollection::OnPlayButtonClicked);
return collection;
}

} // namespace zolvane
