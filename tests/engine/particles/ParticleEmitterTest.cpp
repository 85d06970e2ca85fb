/*
 * Plays particle effects on one node and checks how many particles live, or where their quads are
 * drawn. Play adds an emitter to the shared node and starts it; the test then lets time pass or
 * moves the node. Positions are in canvas units, with the node at the origin until a test moves
 * it.
 */
#include "engine/particles/ParticleEmitter.h"

#include "support/DrawnSceneTest.h"

namespace zolvane {
namespace {

using testing::ElementsAre;

class ParticleEmitterTest : public DrawnSceneTest {
protected:
    ParticleEmitter& Play(ParticleEffect effect) {
        effect.sprites = {square};
        auto& emitter = node.Add<ParticleEmitter>(std::move(effect));
        emitter.Play();
        return emitter;
    }

    Node& node = scene.CanvasRoot().AddChild("emitter");
};

TEST_F(ParticleEmitterTest, EmitsBurstsAndRatesWithinItsDurationAndCap) {
    // Counts after 2.5 s. The burst due at 3 s is still to come, so 3 + 4 = 7, while the looping
    // one has fired at 0, 1 and 2 s. A rate of 10.5 gives one second's worth, 10 whole particles;
    // looping at 5 gives 12 of 12.5. Prewarmed, 5 a second living 10 s each make 50.
    const struct {
        const char* name;
        ParticleEffect effect;
        int alive;
    } cases[] = {
        {"bursts", {.bursts = {{3}, {4, 2s}, {50, 3s}}}, 7},
        {"looping bursts", {.looping = true, .bursts = {{3}}}, 9},
        {"rate", {.rate = 10.5f}, 10},
        {"looping rate", {.looping = true, .rate = 5}, 12},
        {"prewarmed", {.looping = true, .prewarm = true, .rate = 5}, 50},
        {"capped", {.looping = true, .maxParticles = 20, .bursts = {{15}}, .rate = 1e9f}, 20},
    };
    for (auto [name, effect, alive] : cases) {
        // Longer than the run, so that no particle emitted during it dies before the count.
        effect.lifetime = 10;
        ParticleEmitter& emitter = Play(effect);
        RunFor(2500ms);
        EXPECT_EQ(std::ssize(emitter.Particles()), alive) << name;
    }
}

TEST_F(ParticleEmitterTest, StoppedItPlaysOnUntilTheLastOneDies) {
    ParticleEmitter& emitter = Play({.looping = true, .rate = 30, .lifetime = 1});
    RunFor(2s);
    // The last particle is born at about 2 s and lives for 1 s, so the emitter still plays at 2.9
    // s and has ended by 3.1 s.
    emitter.Stop();
    RunFor(900ms);
    EXPECT_TRUE(emitter.IsPlaying());
    RunFor(200ms);
    EXPECT_FALSE(emitter.IsPlaying());
}

TEST_F(ParticleEmitterTest, SwitchedOffAndOnItStartsAfresh) {
    ParticleEmitter& emitter = Play({.playOnEnable = true, .bursts = {{5}}});
    RunFrames(2);
    node.SetActive(false).SetActive(true);
    RunFrames(2);
    // Five and not ten: the burst fires again, but the earlier particles are gone.
    EXPECT_EQ(emitter.Particles().size(), 5u);
}

TEST_F(ParticleEmitterTest, LocalParticlesFollowTheNodeAndWorldOnesStayBehind) {
    for (const ParticleSpace space : {ParticleSpace::Local, ParticleSpace::World})
        Play({.space = space, .lifetime = 2, .direction = 0, .speed = 100, .gravity = {0, -200}}).Emit(1);
    RunFor(1s);
    node.SetAnchoredPosition({0, 500}).SetLocalScale(2);
    // In 1 s each flies 100 to the right and falls 200 / 2 = 100. The local one is then doubled
    // and raised with the node, to (200, 500 - 200).
    EXPECT_THAT(QuadCentres(), ElementsAre(IsAt(200, 300), IsAt(100, -100)));
}

TEST_F(ParticleEmitterTest, ATrailIsEvenlySpacedAndStartsWhereTheNodeWasPlaced) {
    // One particle per 100 units. From -300 to 50 that makes three, with 50 units left over; the
    // jump from the origin to -300 leaves none.
    Play({.space = ParticleSpace::World, .rateOverDistance = 0.01f});
    node.SetAnchoredPosition({-300, 0});
    RunFrame();
    node.SetAnchoredPosition({50, 0});
    RunFrame();
    EXPECT_THAT(QuadCentres(), ElementsAre(IsAt(-200, 0), IsAt(-100, 0), IsAt(0, 0)));
}

TEST_F(ParticleEmitterTest, ParticlesAreDrawnToTheirTargetWhileItExists) {
    Node& target = scene.CanvasRoot().AddChild("target", {400, 800});
    ParticleEmitter& emitter = Play({.lifetime = 2, .attractionOverLife = Curve::Linear({{0, 0}, {1, 1}})});
    emitter.SetTarget(target);
    emitter.Emit(1);
    RunFor(1s);
    // Half its life has passed, so the pull is 0.5 and it is drawn halfway to the target.
    EXPECT_THAT(QuadCentres(), ElementsAre(IsAt(200, 400)));
    target.Destroy();
    RunFrame();
    EXPECT_THAT(QuadCentres(), ElementsAre(IsAt(0, 0)));
}

TEST_F(ParticleEmitterTest, EmittingLeavesTheGamesChanceAlone) {
    ParticleEmitter& emitter = Play({.speed = {1, 100}});
    // Equal seeds give equal first values, so a draw from the second source while emitting would
    // show as a difference.
    const float expected = RandomSource(7).Value();
    RandomSource chance(7);
    emitter.Emit(50);
    EXPECT_EQ(chance.Value(), expected);
    EXPECT_NE(emitter.Particles()[0].velocity, emitter.Particles()[1].velocity);
}

} // namespace
} // namespace zolvane
