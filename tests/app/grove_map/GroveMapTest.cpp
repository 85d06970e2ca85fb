/*
 * Shows the garden's map by itself, over a running game whose own screens are hidden, and checks
 * its buildings, clouds, textures and camera. Progress comes from a scripted grove: a test sets
 * its fields, opens the map on one building, then changes the fields and invokes the grove's
 * events, as the map learns of changes through these. Gestures are sent as raw finger events
 * around the point where the camera centres a building.
 */
#include "meta/grove/map/GroveMap.h"

#include "app/shell/ShellTest.h"
#include "engine/render/AtlasCache.h"
#include "engine/skeleton/Skeleton.h"
#include "framework/config/HarmonyGroveConfig.h"
#include "meta/grove/map/GroveMapData.h"
#include "meta/grove/map/MoveAndScale.h"
#include "meta/grove/map/UIView_HarmonyGroveClouds.h"
#include "meta/grove/map/UIView_HarmonyGroveExpansion.h"

#include <set>

namespace zolvane {
namespace {

using Finger = Driver::FingerAction;

/// A grove whose progress is set by hand, and whose textures can be withheld.
struct ScriptedGrove : Owner, GroveProgress {
    bool IsCurrentExpansion(const std::string& id) const override { return id == current; }
    float UnlockValue(const std::string& id) const override { return built.contains(id) ? built.at(id) : 0; }
    // Searches the shipped map data. An id that is not listed gives area 0, which IsAreaUnlocked
    // treats as open whenever openAreas is 0 or more.
    int GetExpansionArea(const std::string& id) const override {
        for (const auto& [area, ids] : GroveMapData::Load({}).ExpansionsByArea())
            if (std::ranges::count(ids, id) > 0)
                return area;
        return 0;
    }
    bool IsAreaUnlocked(int area) const override { return area <= openAreas; }
    bool IsFirstExpansionInArea(const std::string& id) const override { return id == "moon_bridge"; }

    Task<ExpansionTexture> LoadExpansion(std::string textureId) override {
        // The answer comes after a frame rather than within the call, as with a real load, and a
        // withheld texture comes back as null, the sign of a failed one.
        co_await NextFrame();
        co_return withheld.contains(textureId) ? nullptr : AtlasCache::Current().Load("textures/" + textureId);
    }

    std::string current = "lantern_gate";
    std::map<std::string, float> built;
    int openAreas = 1;
    std::set<std::string> withheld;
};

class GroveMapTest : public ShellTest {
protected:
    // Members of a derived class are destroyed before those of its base. Without the reset the
    // game would outlive the map in its scene and the grove behind it.
    ~GroveMapTest() override { driver.reset(); }

    /// Shows the map alone, in place of the game's screens.
    void Open(const std::string& lookAt) {
        // Tests set the grove's fields before calling this when the map should show that progress
        // from its first frame.
        StartAndWait();
        Game& game = GetGame();
        game.engine.scenes.Current().CanvasRoot().SetActive(false);
        map.emplace(BuildGroveMap(game.engine.scenes.Overlay().CanvasRoot(), GroveMapData::Load({}),
                                  {grove, game.framework.haptics, game.framework.reachability, game.gameplay.inputs,
                                   game.analytics.handler}));
        // The map stands outside the game's own screens here, so its components are activated by
        // hand.
        for (UIBehaviour_Component* view : AllBelow<UIBehaviour_Component>(map->root))
            view->Activated();
        map->moveAndScale.InitializeCamera(map->camera);
        // Pinch needs a second finger.
        game.engine.input.SetMultiTouchEnabled(true);
        LookAt(lookAt);
        driver->Wait(1.2s);
    }

    void LookAt(const std::string& id) {
        // Replaces the position and the zoom together, so nothing is left of earlier drags and
        // pinches.
        map->camera = {View(id).Position(), View(id).CameraZoom()};
        driver->Wait(0.05s);
    }

    template <typename T>
    static std::vector<T*> AllBelow(const Node& node) {
        std::vector<T*> found;
        // The type to look for is deduced from the vector.
        node.FindAllBelow(found);
        return found;
    }

    UIView_HarmonyGroveExpansion& View(const std::string& id) {
        // Takes ids that are on the map only: the result of the search is dereferenced directly,
        // first the iterator and then the view it holds.
        return **std::ranges::find(map->expansionViews, id, &UIView_HarmonyGroveExpansion::ID);
    }
    Skeleton& Building(const std::string& id) { return *AllBelow<Skeleton>(View(id).GetNode()).at(0); }

    // There is no wait between the events, so only the distance decides whether this is a tap or a
    // drag.
    void Swipe(Vec2 from, Vec2 to) {
        driver->MoveFinger(0, Finger::Down, from);
        driver->MoveFinger(0, Finger::Move, to);
        driver->MoveFinger(0, Finger::Up, to);
    }

    // Finger 0 holds still in the middle while finger 1 moves along one axis. A spread of 0 puts
    // both on the same point.
    void Pinch(float fromSpread, float toSpread) {
        driver->MoveFinger(0, Finger::Down, kMiddle);
        driver->MoveFinger(1, Finger::Down, kMiddle + Vec2(0, fromSpread));
        driver->MoveFinger(1, Finger::Move, kMiddle + Vec2(0, toSpread));
        driver->MoveFinger(1, Finger::Up, kMiddle + Vec2(0, toSpread));
        driver->MoveFinger(0, Finger::Up, kMiddle);
    }

    static constexpr Vec2 kMiddle{270, 585};

    ScriptedGrove grove;
    std::optional<GroveMap> map;
};

TEST(GroveErosionTest, TheCurveRunsThroughItsPointsAndIsLevelBeyondThem) {
    const std::pair<float, float> cases[] = {{-1, 0.1f},    {0, 0.1f},     {0.05f, 0.2f},  {0.15f, 0.25f},
                                             {0.5f, 0.35f}, {0.95f, 0.5f}, {0.99f, 0.58f}, {2, 0.6f}};
    // The seven points lie at unequal steps of t. For example, 0.99 is four fifths of the way from
    // 0.95 to 1, which gives 0.5 + 0.8 * 0.1 = 0.58. Below 0 and above 1 the end values hold.
    for (const auto& [t, expected] : cases)
        EXPECT_NEAR(UIView_HarmonyGroveExpansion::CustomEase(t, {0.1f, 0.2f, 0.3f, 0.35f, 0.4f, 0.5f, 0.6f}), expected,
                    1e-5f)
            << t;
}

TEST_F(GroveMapTest, EveryConfiguredExpansionHasItsArtAndAnimations) {
    grove.openAreas = 3;
    Open("lantern_gate");
    const auto config = FromJson<HarmonyGroveConfig>(Assets().Read("config/harmony_grove.json"));
    // This effect is looked at like a building, but it is not among the configured expansions, so
    // it is added by hand.
    std::vector<std::string> ids{"silk_falls_effect"};
    for (const auto& expansion : config.expansions) {
        grove.built[expansion.id] = 1;
        ids.push_back(expansion.id);
    }
    for (const std::string& id : ids) {
        LookAt(id);
        View(id).AnimateCompleted();
        EXPECT_TRUE(View(id).HasTexture()) << id;
        EXPECT_EQ(Building(id).CurrentAnimation(), "Idle_Special") << id;
    }
    // Long enough for the special animation of the last building to end and give way to the plain
    // one.
    driver->Wait(3.1s);
    EXPECT_EQ(Building(ids.back()).CurrentAnimation(), "Idle");
    // The camera has moved on to other buildings by now, so this one's skeleton is expected to be
    // off.
    EXPECT_FALSE(Building("lantern_gate").IsEnabled());
    EXPECT_EQ(driver->ErrorCount(), 0);
}

TEST_F(GroveMapTest, ABuildingAndItsEffectRiseWithEachSpendAndMoveOnlyWhenFinished) {
    grove.openAreas = 3;
    grove.current = "silk_falls";
    Open("silk_falls");
    float before = Building("silk_falls").revealed;
    EXPECT_EQ(before, 0);
    for (const float value : {0.01f, 0.3f, 0.6f, 0.99f}) {
        grove.built["silk_falls"] = value;
        grove.OnExpansionUpgradedEvent.Invoke("silk_falls");
        EXPECT_GT(Building("silk_falls").revealed, before);
        before = Building("silk_falls").revealed;
        // The effect is a view of its own but has to follow the building's progress exactly.
        EXPECT_EQ(Building("silk_falls_effect").revealed, before);
        EXPECT_LT(before, 1);
        // A half-built thing stands still; time runs for it only after completion.
        EXPECT_EQ(Building("silk_falls").timeScale, 0);
    }
    grove.built["silk_falls"] = 1;
    grove.OnExpansionCompletedEvent.Invoke();
    EXPECT_EQ(Building("silk_falls").revealed, 1);
    EXPECT_EQ(Building("silk_falls_effect").timeScale, 1);
}

TEST_F(GroveMapTest, AMissingTextureShowsTheSignUntilTheConnectionReturns) {
    grove.openAreas = 2;
    // This names a texture and not the expansion. One missing texture is enough to hide the
    // building and show the sign, while the neighbour is unaffected.
    grove.withheld = {"plum_orchard2"};
    Open("plum_orchard");
    EXPECT_TRUE(Shows("No connection"));
    EXPECT_FALSE(Building("plum_orchard").IsLive());
    EXPECT_TRUE(View("koi_terrace").HasTexture());

    grove.withheld.clear();
    // Nothing else asks for the texture again here, so the return of the connection has to start
    // the new load.
    GetGame().framework.reachability.OnInternetConnectionChanged.Invoke(true);
    driver->Wait(0.2s);
    EXPECT_FALSE(Shows("No connection"));
    EXPECT_TRUE(Building("plum_orchard").IsLive());
}

TEST_F(GroveMapTest, AnAreaLosesItsCloudsAndLoadsItsArtOnlyWhenItOpens) {
    Open("moon_bridge");
    const auto cloudedAreas = [&] {
        // An area counts as clouded while at least one of its clouds is active.
        return std::ranges::count_if(AllBelow<UIView_HarmonyGroveClouds>(map->root), [](const auto* clouds) {
            return std::ranges::any_of(clouds->GetNode().Children(),
                                       [](const auto& cloud) { return cloud->IsActive(); });
        });
    };
    // An expansion is completed but no area opens, so the clouds have to stay and the closed
    // area's art must not be loaded.
    grove.OnExpansionCompletedEvent.Invoke();
    driver->Wait(0.4s);
    EXPECT_EQ(cloudedAreas(), 2);
    EXPECT_TRUE(View("moon_bridge").HasTexture());
    EXPECT_FALSE(View("koi_terrace").HasTexture());

    grove.openAreas = 2;
    grove.OnExpansionCompletedEvent.Invoke();
    driver->Wait(0.4s);
    EXPECT_EQ(cloudedAreas(), 1);
    EXPECT_TRUE(View("koi_terrace").HasTexture());
}

TEST_F(GroveMapTest, TheMapFollowsTapsDragsAndPinchesWithinItsLimits) {
    Open("tea_house");
    int taps = 0;
    View("tea_house").OnTapped.Subscribe(grove, [&](UIView_HarmonyGroveExpansion&) { ++taps; });
    // A finger that moves by 4 still taps and one that moves by 5 drags, so the two swipes
    // together give one tap.
    Swipe(kMiddle, kMiddle + Vec2(4, 0));
    Swipe(kMiddle, kMiddle + Vec2(5, 0));
    EXPECT_EQ(taps, 1);

    Camera& camera = map->camera;
    const Vec2 grabbed = camera.ScreenToWorld(kMiddle, {});
    Swipe(kMiddle, {370, 700});
    // The spot of the map that was grabbed must still be under the finger after the drag.
    EXPECT_LT(glm::distance(camera.ScreenToWorld({370, 700}, {}), grabbed), 1e-3f);
    // Three long drags go well past the edge, so the camera has to stop exactly in the corner of
    // its limits.
    for (int i = 0; i < 3; ++i)
        Swipe({500, 1100}, {20, 20});
    const Rect limits = GroveMapData::ToRect(GroveMapData::Load({}).cameraLimits);
    EXPECT_EQ(camera.position, limits.At({1, 0}) / kCanvasUnitsPerWorldUnit);

    // Each pinch starts from the size the one before left. Halving the spread doubles 5 to 10; a
    // spread of 0 at the start gives no ratio, so 10 stays; 5 and 12 are where the zoom stops.
    const struct { float from, to, size; } pinches[] = {{100, 400, 5}, {200, 100, 10}, {0, 100, 10}, {200, 0, 12}};
    for (const auto& [from, to, size] : pinches) {
        Pinch(from, to);
        EXPECT_FLOAT_EQ(camera.orthographicSize, size) << from << " to " << to;
    }

    // The finger that holds still while the other pinches is no tap on the building beneath it.
    LookAt("tea_house");
    Pinch(200, 100);
    EXPECT_EQ(taps, 1);
}

} // namespace
} // namespace zolvane
