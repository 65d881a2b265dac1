/*
 * Steps a single emitter through the harness and counts or locates its live particles, with
 * figures that follow from rate, burst, lifetime and motion.
 */
#include "engine/render/particle_system.h"
#include "support/harness.h"
#include "support/matchers.h"

using namespace Engine;

namespace {

class Particles : public Test {
protected:
    ParticleSystem& Load(std::string_view fields) {
        game.LoadObjects(
            fmt::format(R"([{{"name": "Jet", "components": {{"ParticleSystem": {{{}}}}}}}])", fields));
        return game.Find<ParticleSystem>();
    }

    Testing::Harness game;
};

TEST_F(Particles, FlowAtTheirRateWhilePlayedOverAndOverAndOutliveAStop) {
    ParticleSystem& smoke = Load(R"("playOnCreation": false, "rate": 30, "burst": 5, "lifetime": [2, 2])");
    // The 50 frames make one second: 30 particles by rate and 5 from a single burst. If Play
    // restarted a running system, each frame would add another burst.
    for (int frame = 0; frame < 50; ++frame) {
        smoke.Play();
        game.Step();
    }
    EXPECT_NEAR(static_cast<double>(smoke.Particles().size()), 35, 1);

    smoke.Stop();
    game.RunFor(0.5f);
    EXPECT_FALSE(smoke.IsPlaying());
    // The oldest particle is now 1.5 s old, short of its 2 s, so none has gone.
    EXPECT_NEAR(static_cast<double>(smoke.Particles().size()), 35, 1);
    game.RunFor(2.0f);
    EXPECT_THAT(smoke.Particles(), IsEmpty());
}

TEST_F(Particles, ABurstKeepsToItsPoolFallsAndTakesItsObjectWithIt) {
    const Ref<ParticleSystem> sparks = Load(R"("looping": false, "duration": 0, "destroyWhenDone": true,
        "burst": 90, "maxParticles": 40, "coneAngle": 0, "speed": [10, 10], "gravity": 8)");
    game.RunFor(0.5f);
    ASSERT_THAT(sparks->Particles(), SizeIs(40));
    // In 0.5 s a particle flies 10 * 0.5 = 5 m and falls 8 * 0.25 / 2 = 1 m.
    EXPECT_NEAR(sparks->Particles()[0].position.z, 5.0f, 0.3f);
    EXPECT_NEAR(sparks->Particles()[0].position.y, -1.0f, 0.1f);

    game.RunFor(0.6f);
    EXPECT_FALSE(sparks);
}

TEST_F(Particles, AMovingEmitterLeavesAnEvenTrailButNoneAcrossARespawn) {
    const ParticleSystem& trail = Load(R"("rate": 200, "speed": [0, 0])");
    game.Object("Jet").SetPosition({1, 0, 0});
    game.Step();
    game.Object("Jet").SetPosition({100, 0, 0});
    game.Step();

    const auto countBetween = [&](float from, float to) {
        return std::ranges::count_if(trail.Particles(), [&](const auto& particle) {
            return particle.position.x > from && particle.position.x < to;
        });
    };
    // One frame emits four particles, spread at 0.25, 0.5, 0.75 and 1 m. The 99 m jump that
    // follows must leave none between.
    EXPECT_EQ(countBetween(0.1f, 0.9f), 3);
    EXPECT_EQ(countBetween(1.1f, 99.9f), 0);
}

}  // namespace
