/*
 * Drives a car onto a nitro pickup and checks what it collects and when the pickup hides, returns
 * or vanishes. The pickup tests load their scene through Place and then teleport the car with
 * MoveCarTo, whose single step lets the trigger react. The last test has no pickup and compares
 * the pose of a floating model at chosen times.
 */
#include "car_rig.h"
#include "engine/render/mesh_renderer.h"
#include "game/vehicle/boost/floating_animation.h"
#include "game/vehicle/boost/zarko_nitro_boost.h"

using namespace Engine;
using namespace Mirel::Utility;

namespace {

struct Pickups : CarRig {
    void Place(std::string_view fields = "") {
        Load("", fmt::format(
                     R"({{"name": "Pickup", "template": "templates/NitroPickup.json", "position": [0, 99, 20],
                                  "components": {{"NitroPickup": {{{}}}}}}})",
                     fields));
        Suspend();
    }

    void MoveCarTo(float z) {
        game.Object("Car").SetPosition({0, 100, z});
        // Speed left over from an earlier move would otherwise carry the car off the chosen spot.
        CarBody().SetVelocity({});
        game.Step();
    }

    bool IsShown() const { return game.Object("Pickup/Model").IsActive(); }
    ZarkoNitroBoost& Nitro() const { return Part<ZarkoNitroBoost>(); }
};

TEST_F(Pickups, OneSetsTheBoostThenHidesForASpanOfGameTime) {
    Place(R"("respawnTime": 1)");
    Nitro().ActivateBoost(4);
    MoveCarTo(20);
    // Collecting replaces the remaining time instead of adding to it: 4 seconds become 2, not 6.
    EXPECT_EQ(Nitro().GetRemainingTime(), 2);
    EXPECT_THAT(game.Object("NitroBurst").Position(), IsNear(Vec3(0, 99, 20)));

    MoveCarTo(-50);
    MoveCarTo(20);
    MoveCarTo(-50);
    // The second visit met a hidden pickup; had it renewed the boost, only one step would have run
    // off the 2 seconds.
    EXPECT_LT(Nitro().GetRemainingTime(), 1.95f);
    Time::SetScale(0);
    game.RunFor(1.2f);
    EXPECT_FALSE(IsShown());

    Time::SetScale(1);
    game.RunFor(1);
    EXPECT_TRUE(IsShown());
    EXPECT_ANY_THROW(game.Object("NitroBurst"));
    MoveCarTo(20);
    EXPECT_EQ(Nitro().GetRemainingTime(), 2);
}

TEST_F(Pickups, OnlyAPlayerWithABoostCollects) {
    Place();
    game.Object("Car").tag = "Rival";
    MoveCarTo(20);
    EXPECT_EQ(game.log.Count("NitroPickup: Trigger entered by Car"), 1);
    EXPECT_FALSE(Nitro().IsBoosting());

    game.Object("Car").tag = "Player";
    Nitro().Destroy();
    // The car has to leave first, because the trigger reacts to an entry and not to a stay.
    MoveCarTo(0);
    MoveCarTo(20);
    EXPECT_THAT(game.Warnings(), ElementsAre("NitroPickup: No ZarkoNitroBoost found on Car"));
    EXPECT_TRUE(IsShown());
}

TEST_F(Pickups, WithoutAModelItsRenderersHideAndWithoutRespawningItGoes) {
    Place(R"("visualModel": null)");
    MoveCarTo(20);
    EXPECT_FALSE(game.Get<MeshRenderer>("Bolt").IsEnabled());

    Place(R"("respawns": false)");
    // Taken before the collection, since looking up a destroyed object by name throws.
    const Ref<SceneObject> pickup = game.Object("Pickup");
    MoveCarTo(20);
    EXPECT_FALSE(pickup);
    EXPECT_TRUE(Nitro().IsBoosting());
}

TEST_F(Pickups, AFloatingModelBobsSpinsPausesWhileHiddenAndResets) {
    game.LoadObjects(R"([{"name": "Model", "position": [0, 5, 0],
                          "components": {"FloatingAnimation": {"randomizeStartPosition": false, "rotationDuration": 4}}}])");
    SceneObject& model = game.Object("Model");
    game.RunFor(1 - Step);
    EXPECT_THAT(model.Position(), IsNear(Vec3(0, 5.5f, 0)));
    EXPECT_THAT(model.Forward(), IsNear(Axis::Right));

    model.SetActive(false);
    game.RunFor(0.5f);
    model.SetActive(true);
    // Only active time counts: 1 + 1 of 4 seconds is half a turn, so the hidden 0.5 left no trace.
    game.RunFor(1);
    EXPECT_THAT(model.Position(), IsNear(Vec3(0, 5, 0)));
    EXPECT_THAT(model.Forward(), IsNear(-Axis::Forward));

    model.SetPosition({3, 0, 0});
    model.Get<FloatingAnimation>()->UpdateStartPosition();
    game.RunFor(1);
    model.Get<FloatingAnimation>()->Destroy();
    game.Step(0);
    game.RunFor(0.5f);
    // This is the pose one second into a fresh cycle around (3, 0, 0); a continued cycle would
    // face left. The half second after Destroy adds nothing.
    EXPECT_THAT(model.Position(), IsNear(Vec3(3, 0.5f, 0)));
    EXPECT_THAT(model.Forward(), IsNear(Axis::Right));
}

}  // namespace
