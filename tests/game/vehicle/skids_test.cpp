/*
 * Checks the skid ribbon section by section, then the smoke and sound of a wheel, then whole cars
 * that coast or brake. The fixture loads the car with its controller disabled, so the ribbon tests
 * add their own marks through Mark and read the mesh back through Ribbon. The driving test turns
 * the controller on again.
 */
#include "car_rig.h"
#include "game/vehicle/skids/wheel_skid.h"

using namespace Corvane;
using namespace Engine;

namespace {

struct Skids : CarRig {
    Skids() {
        Load(R"("HalvexVehicleController": {"skidmarkWidth": 0.4, "enabled": false})");
        game.Step();
    }

    int Mark(float z, int lastIndex, float opacity = 1) {
        return game.Find<Skidmarks>().AddSkidMark({0, 0, z}, Axis::Up, opacity, lastIndex);
    }

    const Mesh& Ribbon() const { return *game.Get<MeshFilter>("TyreMarks").mesh; }
    // Looks at the second index of the six, because the first one is 0 even in a real quad of
    // section 0.
    bool HasQuad(std::size_t section) const { return Ribbon().triangles[section * 6 + 1] != 0; }
};

TEST_F(Skids, SectionsJoinIntoARibbonThatFacesUp) {
    const std::uint32_t revision = game.Get<MeshRenderer>("TyreMarks").MeshRevision();
    // The calls nest, so each section continues the one made just before: indices 0, 1 and 2.
    ASSERT_EQ(Mark(1, Mark(0.5f, Mark(0, -1), 0.5f), 7), 2);

    const Mesh& mesh = Ribbon();
    EXPECT_THAT(std::vector(mesh.vertices.begin() + 8, mesh.vertices.begin() + 12),
                ElementsAre(IsNear(Vec3(-0.2f, 0.02f, 0.5f)), IsNear(Vec3(0.2f, 0.02f, 0.5f)),
                            IsNear(Vec3(-0.2f, 0.02f, 1)), IsNear(Vec3(0.2f, 0.02f, 1))));
    EXPECT_THAT(std::span(mesh.triangles).subspan(12, 6), ElementsAre(8, 10, 9, 10, 11, 9));
    // Half opacity gives 127.5, cut to 127, and the 7 of the last mark is clamped to 255.
    EXPECT_EQ(mesh.colors[8].a, 127);
    EXPECT_EQ(mesh.colors[10].a, 255);

    game.RunFor(0.1f);
    // Three added marks cost a single mesh update.
    EXPECT_EQ(game.Get<MeshRenderer>("TyreMarks").MeshRevision(), revision + 1);
}

TEST_F(Skids, AStripWaitsBreaksAndWrapsRound) {
    ASSERT_EQ(Mark(0, -1), 0);
    // Too close to the last mark, so its index comes back and no section is used up.
    EXPECT_EQ(Mark(0.24f, 0), 0);
    EXPECT_EQ(Mark(0.5f, 0, 0.003f), -1);
    EXPECT_EQ(Mark(0.5f, 0, -1), -1);

    // At 0.8 m the gap is too wide to bridge, so section 1 starts a new strip and has no quad. An
    // index out of range does the same below.
    EXPECT_EQ(Mark(0.8f, 0), 1);
    EXPECT_EQ(Mark(0.5f, Skidmarks::MaxSkidMarks), 2);
    EXPECT_EQ(Mark(0.5f, -7), 3);
    EXPECT_FALSE(HasQuad(1) || HasQuad(2) || HasQuad(3));

    for (int i = 4; i < Skidmarks::MaxSkidMarks; ++i) Mark(0, -1);
    // The ring is full, so section 0 is reused and joined to the last one.
    EXPECT_EQ(Mark(0.5f, Skidmarks::MaxSkidMarks - 1), 0);
    EXPECT_TRUE(HasQuad(0));
}

TEST_F(Skids, OnlyAHardSkidSmokesAndIsHeard) {
    WheelSkid& skid = game.Find<WheelSkid>();
    const AudioSource& sound = *skid.Object().Get<AudioSource>();
    for (const auto& [intensity, isHard] : {std::pair{0.3f, false}, {0.6f, true}, {0.0f, false}}) {
        skid.skidTotal = intensity;
        game.Step();
        EXPECT_EQ(skid.smoke->Object().Get<ParticleSystem>()->IsPlaying(), isHard) << intensity;
        EXPECT_EQ(sound.mute, !isHard) << intensity;
    }
    // Silence comes from mute alone; the source keeps its volume and goes on playing.
    EXPECT_FLOAT_EQ(sound.volume, 0.2f);
    EXPECT_TRUE(sound.IsPlaying());
}

TEST_F(Skids, CoastingLeavesNoMarksButASkidDoesAtAnySpeed) {
    const auto hasMarks = [&] { return std::ranges::max(Ribbon().triangles) > 0; };
    Car().SetEnabled(true);
    CarBody().SetVelocity({0, 0, 25});
    game.RunFor(0.5f);
    EXPECT_FALSE(hasMarks());

    for (const float speed : {25.0f, 50.0f, 80.0f}) {
        // Reloading gives each speed a ribbon without marks, which hasMarks looks up afresh on
        // every call.
        Load(R"("HalvexVehicleController": {"skidmarkWidth": 0.4})");
        game.RunFor(1);
        CarBody().SetVelocity({0, 0, speed});
        game.Hold(Control::Space);
        EXPECT_TRUE(game.RunUntil(hasMarks, 0.5f)) << "at " << speed << " m/s";
        game.Release(Control::Space);
    }
}

}  // namespace
