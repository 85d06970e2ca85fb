/*
 * Builds the adventure map, the new event popup, the postcard popup, the collection page and the
 * home screen entry. Each builder creates its nodes once and hands them to a component or to
 * callbacks, which fill in the event's content later. Most of the changing parts go through a
 * UIView_AdventureStatus callback that reads AdventuresSystem afresh each time it runs, so no
 * event data is stored in the widgets' closures. Buttons do not open screens themselves: they ask
 * the system to show the map or a postcard, or the UI system to go back. Callbacks hold references
 * to nodes and systems, which must live as long as the callbacks do.
 */
#include "meta/adventures/AdventureScreens.h"

#include "engine/core/Waits.h"
#include "engine/render/AtlasCache.h"
#include "engine/render/Image.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/tween/Tween.h"
#include "framework/adventures/AdventuresAssetLoader.h"
#include "framework/adventures/AdventuresSystem.h"
#include "framework/look/EntryButton.h"
#include "framework/look/Panels.h"
#include "framework/look/Particles.h"
#include "framework/look/Pictures.h"
#include "framework/look/Screens.h"
#include "framework/look/Tag.h"
#include "framework/ui/UISystem.h"
#include "meta/adventures/UIBehaviour_AdventureMap.h"
#include "meta/adventures/UIView_AdventureStatus.h"
#include "meta/collection/CollectionScreens.h"
#include "shell/home/HomeScreen.h"

namespace zolvane {

namespace {

Sprite AdventureSprite(std::string_view name) {
    return LoadSprite("ui/adventure", name);
}

// The path winds up the map from its foot, four stops a row.
constexpr int kStopsPerRow = 4;
// Twenty stops at four a row make five rows, with y running from -640 to -640 + 4 * 350 = 760. A
// change here or to kRowPitch moves the top row towards the clock at y 912.
constexpr int kMapStops = 20;
constexpr float kRowPitch = 350;
constexpr float kFirstRowY = -640;
constexpr float kColumnPitch = 220;
constexpr float kStopSide = 136;
constexpr int kDotsBetweenStops = 3;
constexpr Vec2 kGiftOffset{62, 58};
constexpr Vec2 kStickerOffset{-64, 58};
constexpr float kStickerSide = 92;
/// The orchard is a light scene: a pale haze beside it keeps it bright where the usual dark shade would grey it.
constexpr Color kOrchardShade = Color::Hex(0xf6e7df);
constexpr int kFloatingItems = 3;
constexpr float kMarkerBob = 20;
constexpr Vec2 kMapArea{1080, 2340};

constexpr Seconds kStickerIn = 300ms;
constexpr Seconds kStickerGap = 200ms;
constexpr Seconds kTaleFade = 800ms;
// Also the number of sticker sprites a postcard asks for, with the suffixes _1 to _4.
constexpr int kPostcardStickers = 4;

// Lays the stops out as a snake: odd rows run right to left, so the last stop of a row lies
// directly below the first of the next. Index 3 is row 0, column 3, at x = (3 - 1.5) * 220 = 330,
// y = -640; index 4 is row 1, column 0 mirrored to 3, at x = 330, y = -290. The index counts from
// zero, while levels count from one.
Vec2 StopPosition(int index) {
    const int row = index / kStopsPerRow;
    int column = index % kStopsPerRow;
    if (row % 2 == 1)
        column = kStopsPerRow - 1 - column;
    const float x = (static_cast<float>(column) - (kStopsPerRow - 1) / 2.0f) * kColumnPitch;
    return {x, kFirstRowY + static_cast<float>(row) * kRowPitch};
}

// Puts dots strictly between neighbouring stops, at 1/4, 1/2 and 3/4 of the way, so none lies
// under a stop's centre. The loop ends one stop early because the last stop has no successor.
void AddPathDots(Node& path) {
    for (int index = 0; index + 1 < kMapStops; ++index) {
        const Vec2 from = StopPosition(index);
        const Vec2 to = StopPosition(index + 1);
        for (int dot = 1; dot <= kDotsBetweenStops; ++dot) {
            // Dividing by the dot count plus one keeps the last dot short of the next stop; the
            // cast avoids integer division, which would give 0 for each dot.
            const float t = static_cast<float>(dot) / (kDotsBetweenStops + 1);
            AddPicture(path, AdventureSprite("path_dot"), from + (to - from) * t);
        }
    }
}

// Entry i of the result belongs to level i + 1, an order the map relies on when it looks up a
// stop. Number, gift and sticker are children of the stone, so hiding the stone hides them all.
// The sticker sprite given here stands only until the map's reload sets the real one.
std::vector<UIBehaviour_AdventureMap::Stop> AddStops(Node& path) {
    std::vector<UIBehaviour_AdventureMap::Stop> stops;
    for (int index = 0; index < kMapStops; ++index) {
        Image& stone = AddIcon(path, AdventureSprite("node"), StopPosition(index), kStopSide);
        Label& number = AddLabel(stone.GetNode(), {}, {0, 4}, {110, 70}, styles::OneLine(styles::Title(56)));
        Image& gift = AddIcon(stone.GetNode(), CommonSprite("icon_gift"), kGiftOffset, 76);
        Image& sticker = AddIcon(stone.GetNode(), AdventureSprite("sticker_orchard_1"), kStickerOffset, kStickerSide);
        // The order must follow the field order of Stop, since gift and sticker are both images
        // and a swap would still compile.
        stops.push_back({stone, number, gift, sticker});
    }
    return stops;
}

// Creates the drifting items with a fixed sprite, which the map's reload replaces with the event's
// own.
std::vector<Image*> AddFloatingItems(Node& stage) {
    constexpr Vec2 kPlaces[kFloatingItems]{{-380, 860}, {400, 240}, {-400, -380}};
    std::vector<Image*> items;
    for (int index = 0; index < kFloatingItems; ++index) {
        Image& item = AddIcon(stage, AdventureSprite("item_petal"), kPlaces[index], 120);
        // Each item gets its own height and duration so that they do not move in step: 40 over 2.4
        // s, 50 over 2.9 s and 60 over 3.4 s.
        const float rise = 40 + 10 * static_cast<float>(index);
        Tween::LocalMoveY(item.GetNode(), kPlaces[index].y + rise, Seconds(2.4 + 0.5 * index))
            .SetEase(Ease::InOutSine)
            .SetLoops(-1, LoopType::BackAndForth);
        items.push_back(&item);
    }
    return items;
}

// Shows the time left and hides the tag once none remains. The references struct is captured by
// value because it is a local parameter; the copy still refers to the same systems.
void AddAdventureClock(Node& parent, Vec2 position, AdventureReferences adventure) {
    Tag& clock = AddTag(parent, position, {.glyph = "icon_clock", .maxWidth = 640});
    clock.GetNode().Add<UIView_AdventureStatus>(adventure.system, [&clock, adventure] {
        clock.GetNode().SetActive(adventure.system.TimeLeft() > 0s);
        clock.GetLabel().Say(AdventureTimeLeft(adventure.system, adventure.localization));
    });
}

/// The event's scenery in a frame, as on a postcard.
Image& AddPostcardPicture(Node& parent, Vec2 position, Vec2 size) {
    // The frame is 36 larger than the picture both ways, which leaves a border of 18 on each side:
    // a 640 by 560 picture sits in a 676 by 596 card.
    Node& frame = AddPanel(parent, PanelLook::Card, position, size + Vec2(36, 36));
    return AddPicture(frame, {}, {}, size);
}

} // namespace

// Builds the map's fixed parts, then gives them to UIBehaviour_AdventureMap, which fills in
// everything that depends on the event. Title, progress and sticker labels are therefore created
// empty.
void BuildAdventureMapScreen(Node& canvas, UIStatePopup& state, AdventureReferences adventure) {
    ScreenFrame screen = AddScreen(canvas, state, {.transition = FadeTransition(250ms), .layer = layers::kPopups});
    Node& stage = screen.stage;
    Image& scenery = AddCoverBackground(screen.root, AdventureSprite("scene_orchard"), kOrchardShade);
    // Moved to the first place among the root's children so that it lies behind the rest of the
    // screen.
    scenery.GetNode().SetSiblingIndex(0);
    Node& effects = stage.AddChild("Effects");
    std::vector<Image*> floatingItems = AddFloatingItems(stage);

    Node& path = stage.AddChild("Path");
    AddPathDots(path);
    std::vector<UIBehaviour_AdventureMap::Stop> stops = AddStops(path);
    // Marker and arrow are separate nodes on purpose: the map moves the marker to a stop, while
    // the endless tween changes only the arrow's local height. On a single node the tween and the
    // placement would overwrite each other.
    Node& marker = path.AddChild("Marker");
    Node& arrow = AddGlyph(marker, "icon_arrow_down", {}, 80, palette::kGold).GetNode();
    Tween::LocalMoveY(arrow, kMarkerBob, 600ms).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::BackAndForth);

    Label& title = AddRibbon(stage, {}, {0, kTopLeftButton.y}, 720);
    AddAdventureClock(stage, {0, 912}, adventure);
    Node& panel = AddPanel(stage, PanelLook::Paper, {0, -870}, {900, 150});
    Label& progress = AddLabel(panel, {}, {-190, 0}, {480, 90}, styles::OneLine(styles::Body(48)));
    Label& stickers = AddLabel(panel, {}, {250, 0}, {340, 90}, styles::OneLine(styles::Body(48)));
    PillButton& play = AddPillButton(stage, "next", {0, -1030}, {.text = "play", .color = ButtonColor::Amber});
    // It is only ever opened over the home screen, which is where it goes back to.
    AddBackButton(stage).OnClick.Subscribe(&state.GetSystem(), &UISystem::OnBack);
    // The stop and item lists are moved into the parts and are empty here afterwards. The effects
    // go in as a function, so no particles are created until the map first calls it.
    screen.Finish<UIBehaviour_AdventureMap>(
        UIBehaviour_AdventureMap::Parts{
            .scenery = scenery,
            .title = title,
            .progress = progress,
            .stickers = stickers,
            .play = play,
            .marker = marker,
            .stops = std::move(stops),
            .floatingItems = std::move(floatingItems),
            .addEffects = [&effects] { AddParticles(effects, {}, FallingPetals(kMapArea, 0.8f)); }},
        adventure.system);
}

// Announces an event with its picture, name and time left. The play button closes the popup and
// leads to the map.
void BuildAdventureNewEventPopup(Node& canvas, UIStatePopup& state, AdventureReferences adventure) {
    PopupFrame popup = AddPopup(canvas, state, {.title = "adventure_new_title", .size = {900, 1400}});
    Image& picture = AddPostcardPicture(popup.body, {0, 250}, {640, 560});
    Label& name = AddLabel(popup.body, {}, {0, -110}, {730, 90}, styles::OneLine(styles::Title(64)));
    AddLabel(popup.body, "adventure_new_description", {0, -240}, {730, 160}, styles::Body());
    AddAdventureClock(popup.body, {0, -370}, adventure);
    // The init-capture binds to the system object itself and not to the parameter, which is gone
    // by the time the callback runs later.
    popup.body.Add<UIView_AdventureStatus>(adventure.system, [&picture, &name, &system = adventure.system] {
        picture.sprite = AdventuresAssetLoader::GetBackground(system.Event().Background);
        name.Say(AdventureName(system.Event().Id));
    });
    PillButton& next = AddPillButton(popup.body, "next", {0, -520}, {.text = "play", .color = ButtonColor::Amber});
    // Goes back before asking for the map, so the back step applies to this popup and not to the
    // map.
    next.OnClick.Subscribe(canvas, [&system = adventure.system, &state] {
        state.GetSystem().OnBack();
        system.ShowMap();
    });
    popup.Finish();
}

/// Plays the completion each time it opens for the event just finished; a postcard seen again from the collection
/// shows at once.
class UIView_AdventurePostcard final : public UIBehaviour_Component {
public:
    struct Parts {
        Image& picture;
        Label& name;
        Label& tale;
        CanvasGroup& taleGroup;
        std::vector<Image*> stickers;
        /// Made when it first opens, as the map's effects are.
        std::function<std::vector<ParticleEmitter*>()> addBursts;
    };

    UIView_AdventurePostcard(Node& node, Parts parts, AdventuresSystem& system)
        : UIBehaviour_Component(node), _parts(std::move(parts)), _system(system) {}

    // Fills the card for the postcard the system currently names, then starts the animation. If
    // the config no longer has the event, the id itself serves as the background name and the
    // general completion text replaces the tale.
    void Activated() override {
        UIBehaviour_Component::Activated();
        const std::string& id = _system.ShownPostcard();
        const AdventuresConfig::Event* event = _system.Config().GetEvent(id);
        _parts.picture.sprite = AdventuresAssetLoader::GetBackground(event ? event->background : id);
        _parts.name.Say(AdventureName(id));
        _parts.tale.Say(event ? Wording(event->tale) : Wording("adventure_complete"));
        // Sticker ids are the event id plus a suffix counted from one, so an event "x" uses "x_1"
        // to "x_4".
        for (std::size_t index = 0; index < _parts.stickers.size(); ++index)
            _parts.stickers[index]->sprite = AdventuresAssetLoader::GetSticker(id + "_" + std::to_string(index + 1));
        _animation = Animate();
    }

private:
    Task<> Animate() {
        // Ties the coroutine to this component, so that it does not go on touching the parts after
        // the component has ended.
        co_await EndsWith(*this);
        // The popup can open more than once, and the previous run leaves the stickers at full size
        // and the tale visible; both are reset before the first wait.
        for (Image* sticker : _parts.stickers)
            sticker->GetNode().SetLocalScale(0.0f);
        _parts.taleGroup.alpha = 0;
        co_await Delay(kStickerGap);
        for (Image* sticker : _parts.stickers) {
            Tween::Scale(sticker->GetNode(), 1.0f, kStickerIn).SetEase(Ease::OutBack);
            // Waits out the sticker's own 300 ms plus a 200 ms gap, so only one grows at a time.
            // With four stickers the bursts and the tale start about 200 + 4 * 500 = 2200 ms after
            // the beginning.
            co_await Delay(kStickerIn + kStickerGap);
        }
        // The exchange empties the function as it is called, so the emitters are made on the first
        // run only; later runs find it empty and replay the stored ones.
        if (_parts.addBursts)
            _bursts = std::exchange(_parts.addBursts, {})();
        for (ParticleEmitter* burst : _bursts)
            burst->Play();
        Tween::Fade(_parts.taleGroup, 1, kTaleFade);
    }

    Parts _parts;
    AdventuresSystem& _system;
    std::vector<ParticleEmitter*> _bursts;
    // Held as a member because the animation runs on after Activated has returned.
    Task<> _animation;
};

// Builds the popup with empty pictures and labels, which UIView_AdventurePostcard fills each time
// it is activated.
void BuildAdventurePostcardPopup(Node& canvas, UIStatePopup& state, AdventureReferences adventure) {
    PopupFrame popup = AddPopup(canvas, state, {.title = "adventure_postcard", .size = {960, 1700}});
    Image& picture = AddPostcardPicture(popup.body, {0, 330}, {760, 640});
    Label& name = AddLabel(popup.body, {}, {0, 700}, {700, 80}, styles::OneLine(styles::Title(60)));
    std::vector<Image*> stickers;
    for (int index = 0; index < kPostcardStickers; ++index) {
        // Centres the row around zero with a pitch of 190: four stickers land at x = -285, -95, 95
        // and 285. At a side of 170 that leaves 20 between them.
        const float x = (static_cast<float>(index) - (kPostcardStickers - 1) / 2.0f) * 190;
        stickers.push_back(&AddIcon(popup.body, {}, {x, -80}, 170));
    }
    // Only the tale's label is a child of this group, so the group's alpha fades the text without
    // touching the rest of the card.
    Node& taleNode = popup.body.AddChild("Tale", {0, -360});
    CanvasGroup& taleGroup = taleNode.Add<CanvasGroup>();
    Label& tale = AddLabel(taleNode, {}, {}, {780, 380}, styles::Quote(46));
    Node& body = popup.body;
    // Captures the body node, not the popup frame, which is a local and does not survive this
    // function. The two bursts sit at x = -430 and 430, just outside the sticker row, whose outer
    // edges are at -370 and 370.
    auto addBursts = [&body] {
        return std::vector<ParticleEmitter*>{&AddParticles(body, {-430, -80}, SparkleBurst(260, 26)),
                                             &AddParticles(body, {430, -80}, SparkleBurst(260, 26))};
    };
    PillButton& next = AddPillButton(popup.body, "next", {0, -690}, {.text = "continue"});
    next.OnClick.Subscribe(&state.GetSystem(), &UISystem::OnBack);
    popup.body.Add<UIView_AdventurePostcard>(UIView_AdventurePostcard::Parts{.picture = picture,
                                                                             .name = name,
                                                                             .tale = tale,
                                                                             .taleGroup = taleGroup,
                                                                             .stickers = std::move(stickers),
                                                                             .addBursts = addBursts},
                                             adventure.system);
    popup.Finish();
}

// Builds three fixed card slots and lets callbacks match them with the configured events by index.
// A slot without an event is hidden, so the page copes with fewer than three events, or none.
void BuildAdventureCollectionPage(Node& canvas, CollectionScreens& collection, UIState& state,
                                  AdventureReferences adventure) {
    AdventuresSystem& system = adventure.system;
    ScreenFrame page =
        collection.AddPage(canvas, CollectionPage::Adventures, state, [&system] { return system.IsEventEnabled(); });
    Node& list = page.stage.AddChild("Postcards", CollectionScreens::kContentPosition, CollectionScreens::kContentSize);
    Label& empty = AddLabel(list, "adventure_collection_empty", {0, -760}, {900, 120}, styles::Caption());
    constexpr float kCardPitch = 560;
    const std::vector<AdventuresConfig::Event>& events = system.Config().events;
    std::vector<std::pair<GameButton*, Image*>> cards;
    for (std::size_t index = 0; index < 3; ++index) {
        // Slots run downwards from the top: y = 560, 0 and -560.
        const float y = 560 - static_cast<float>(index) * kCardPitch;
        GameButton& card = AddButton(list, "postcard_" + std::to_string(index), {0, y}, {900, 500});
        Node& panel = AddPanel(card.Face(), PanelLook::Paper, {}, {900, 500});
        Image& picture = AddPostcardPicture(panel, {-200, 0}, {380, 400});
        Label& name = AddLabel(panel, {}, {230, 60}, {400, 100}, styles::Title(52));
        Label& status = AddLabel(panel, {}, {230, -80}, {400, 90}, styles::OneLine(styles::Body(44)));
        // The index is captured by value, since the loop variable changes and then disappears; the
        // other captures are references to nodes and the system, which outlive the loop.
        card.GetNode().Add<UIView_AdventureStatus>(system, [&, index] {
            const std::vector<AdventuresConfig::Event>& all = system.Config().events;
            card.GetNode().SetActive(index < all.size());
            // Must come before the element is read, as the slot may have no event behind it.
            if (index >= all.size())
                return;
            const AdventuresConfig::Event& event = all[index];
            // An event counts as done when its id is among the collected postcards. That one flag
            // drives the tint, the status text and whether the card can be pressed.
            const bool isDone = std::ranges::count(system.Postcards(), event.id) > 0;
            picture.sprite = AdventuresAssetLoader::GetBackground(event.background);
            picture.color = isDone ? kWhite : Color::Hex(0x50706e, 0.6f);
            name.Say(AdventureName(event.id));
            status.Say(isDone ? Wording("adventure_complete") : Wording("adventure_postcard"));
            card.SetInteractable(isDone);
        });
        card.OnClick.Subscribe(card, [&system, index] {
            // Looks the event up again at the time of the click and repeats the bounds check,
            // because the slot exists even when the list is shorter.
            if (index < system.Config().events.size())
                system.ShowPostcard(system.Config().events[index].id);
        });
    }
    (void)events;
    // Sits on the list, not on the label it toggles, so the callback's own node stays active while
    // the label is hidden.
    list.Add<UIView_AdventureStatus>(system,
                                     [&empty, &system] { empty.GetNode().SetActive(system.Postcards().empty()); });
    page.Finish();
}

// Adds the home button that opens the map. It is visible only while the system has an event, both
// at build time and on each status callback.
void AddAdventureEntry(HomeScreen& home, AdventureReferences adventure) {
    EntryButton& entry = home.AddEntry(HomeEntry::Adventure, "adventure", AdventureSprite("icon"), "adventure");
    entry.GetNode().SetActive(adventure.system.HasEvent());
    entry.OnClick.Subscribe(entry, [&system = adventure.system] { system.ShowMap(); });
    entry.GetNode().Add<UIView_AdventureStatus>(adventure.system, [&entry, adventure] {
        const AdventuresSystem& system = adventure.system;
        entry.GetNode().SetActive(system.HasEvent());
        entry.Timer().SetActive(system.TimeLeft() > 0s);
        entry.TimerLabel().Say(AdventureTimeLeft(system, adventure.localization));
        // The badge alerts for any one of three things: the event has not been opened yet, rewards
        // wait to be claimed, or the event is complete and its postcard has not been shown.
        const bool hasNews = !system.Event().IsOpened || system.HasUnclaimedRewards() ||
                             (system.Event().IsCompleted() && !system.Event().IsPostcardInfoShown);
        if (hasNews)
            entry.GetBadge().ShowAlert();
        else
            entry.GetBadge().Hide();
    });
}

} // namespace zolvane
