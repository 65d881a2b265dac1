/*
 * Runs the drop test for cars, the trajectory drawing, the export of track images and the map
 * configuration, and checks results as well as refusals. The drop test reports through the log:
 * LoadStressTest builds the scene and empties the log, StartTest begins the run, and
 * RunToTheSummary waits for the closing line, in that order. The other tests call their tool
 * directly and look at the shapes, files or templates that it gives.
 */
#include "engine/core/files.h"
#include "engine/render/gizmos.h"
#include "engine/render/picture.h"
#include "engine/scene/assets/assets.h"
#include "game/tools/car_trajectory_predictor.h"
#include "game/tools/mta_map_config.h"
#include "game/tools/register_tools.h"
#include "game/tools/save_track_image.h"
#include "game/tools/vehicle_landing_stress_test.h"
#include "game/vehicle/register_vehicle.h"
#include "support/failing_writes.h"
#include "support/harness.h"
#include "support/matchers.h"
#include "support/screen.h"

using namespace Engine;

namespace {

class DesignerTools : public Test {
protected:
    /// `slab` places the ground.
    VehicleLandingStressTest& LoadStressTest(std::string_view fields,
                                             std::string_view slab = R"("position": [0, -5, 0])") {
        // `fields` follows a comma, so it must hold at least one member for the JSON to stay
        // valid. With the default slab, 10 m thick around a height of -5, the ground's surface is
        // at 0.
        game.LoadObjects(fmt::format(R"([{{"template": "templates/Car.json"}},
            {{"name": "Ground", {}, "components": {{"BoxCollider": {{"size": [900, 10, 900]}}}}}},
            {{"name": "Test", "components": {{"VehicleLandingStressTest": {{"vehicle": "Car", "numberOfTests": 1, {}}}}}}}])",
                                     slab, fields));
        // Drops what loading logged and also the summary of the run before, on which
        // RunToTheSummary would otherwise return at once.
        game.log.lines.clear();
        return game.Find<VehicleLandingStressTest>();
    }

    [[nodiscard]] bool RunToTheSummary() {
        return game.RunUntil([&] { return game.log.Count("UNIT TEST") > 0; });
    }

    Testing::Harness game{{RegisterVehicle, RegisterTools}};
};

TEST_F(DesignerTools, TheStressTestGivesEachFailingVerdict) {
    // Each case provokes one verdict: no ground at all, a drop too high to end in time, a speed
    // ratio that hardly allows any loss, and a slab leaning 28 degrees against a limit of 2.
    const struct {
        std::string_view fields, slab, verdict;
    } cases[] = {
        {R"("dropHeight": 2)", R"("active": false)", "Car clipped through ground."},
        {R"("dropHeight": 900)", R"("position": [0, -5, 0])", "Car never landed (Timeout)."},
        {R"("minRetainedSpeedRatio": 0.99)", R"("position": [0, -5, 0])",
         "Car got stuck! Speed dropped too low."},
        {R"("maxDeviationAngle": 2, "groundFailThreshold": -99)",
         R"("position": [0, -6, 0], "rotation": [0, 0, 28])", "Car changed direction abruptly."},
    };
    for (const auto& [fields, slab, verdict] : cases) {
        VehicleLandingStressTest& test = LoadStressTest(fields, slab);
        test.StartTest();
        ASSERT_TRUE(RunToTheSummary());
        // Exactly two errors in this order, so a run that gave a second verdict would fail here.
        EXPECT_THAT(game.Errors(), ElementsAre(fmt::format("Test 1 FAILED: {}", verdict),
                                               HasSubstr("(1 failures detected)")));
        EXPECT_FALSE(test.LastTestPassed());
    }

    LoadStressTest(R"("fastSimulation": false, "dropHeight": 0.5)").StartTest();
    // The count is checked first, which also makes sure that the log has a last line to look at.
    ASSERT_TRUE(game.RunUntil(
        [&] { return game.log.Count("Take off") > 0 && game.log.lines.back().text == "Grounded"; }));
    // No slab is used to flip the car; it is turned onto its roof by hand once it has landed after
    // the take-off.
    game.Object("Car").SetPositionAndRotation({0, 3, 0}, FromEuler({0, 0, 180}));
    ASSERT_TRUE(RunToTheSummary());
    EXPECT_THAT(game.Errors(), Contains("Test 1 FAILED: Car flipped over."));
}

TEST_F(DesignerTools, ASecondStartIsRefusedAndTheRunRestoresTheTimeScaleAndTheCar) {
    VehicleLandingStressTest& test = LoadStressTest(R"("settleTime": 1)");
    // A value other than 1 tells restoring the earlier scale from merely setting it back to
    // normal.
    Time::SetScale(0.5f);
    test.StartTest();
    test.StartTest();
    EXPECT_THAT(game.Warnings(), SizeIs(1));

    ASSERT_TRUE(RunToTheSummary());
    EXPECT_TRUE(test.LastTestPassed());
    EXPECT_EQ(Time::Scale(), 0.5f);
    EXPECT_LT(glm::length(game.Object("Car").Position()), 1.0f);
}

TEST_F(DesignerTools, TheTrajectoryEndsAtWhatItHitsAndAnEndlessOneIsNotDrawn) {
    // The numbers make the impact easy to work out: 36 km/h is 10 m/s, and a fall of 4.905 m at
    // 9.81 m/s² takes 1 second, so the path meets the ground, whose surface is at 0, at z = 10.
    game.LoadObjects(
        R"([{"name": "Ground", "position": [0, -1, 0], "components": {"BoxCollider": {"size": [9, 2, 900]}}},
        {"name": "Lip", "position": [0, 4.905, 0], "components": {"CarTrajectoryPredictor": {"speedKmh": 36}}}])");
    const Gizmos::Shape impact = Gizmos::OfScene().shapes.back();
    EXPECT_EQ(impact.kind, Gizmos::Shape::Kind::WireSphere);
    EXPECT_LT(glm::distance(impact.a, Vec3(0, 0, 10)), 0.05f);

    auto& predictor = game.Find<Tools::CarTrajectoryPredictor>();
    predictor.stopOnCollision = false;
    EXPECT_THAT(Gizmos::OfScene().shapes, SizeIs(100));
    // A step of zero or less would never move along the path, and one of 1e-12 would take a
    // million million steps for a single second of flight.
    for (const float step : {0.0f, -1.0f, 1e-12f}) {
        predictor.timeStep = step;
        EXPECT_THAT(Gizmos::OfScene().shapes, IsEmpty());
    }
}

TEST_F(DesignerTools, TrackImagesAreTransparentNumberedAndNeverClaimedWhenTheyFail) {
    const Testing::Screen screen;
    game.Load("TestTrack");
    SaveTrackImage& saver = game.Find<SaveTrackImage>();
    saver.SaveImage();
    saver.SaveImage();
    const auto folder = game.settings.assets.project / "SavedTracks";
    const auto picture = Picture::Decode(folder / "TestTrack_Transparent_1.png");
    // A clear corner together with at least one opaque pixel shows that the track was drawn and
    // that the background was left out.
    EXPECT_EQ(picture->At(0, 0).a, 0);
    EXPECT_TRUE(std::ranges::any_of(picture->pixels, [](Color32 pixel) { return pixel.a == 255; }));
    {
        // Writes fail only until the end of this block, so the refusals after it have causes of
        // their own.
        const Testing::FailingWrites fullDisk;
        saver.SaveImage();
    }
    saver.levelName = "../Escaped";
    saver.SaveImage();
    saver.targetTexture = nullptr;
    saver.SaveImage();
    // One error each for the failed write, the name that leads out of the folder and the absent
    // texture.
    EXPECT_THAT(game.Errors(), SizeIs(3));
    EXPECT_EQ(game.log.Count("Saved transparent track to: "), 2);
    // The failed saves leave no file behind, not even a partial one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 2);
}

TEST_F(DesignerTools, TheMapConfigTakesTheFirstRowThatFitsEvenAnEmptyOne) {
    // A copy, so that the row added below does not change the loaded asset.
    auto config = *Assets::Load<MtaImporter::MtaMapConfig>("data/MtaMapConfig.json");
    const int id = config.mappings.at(0).modelId;
    EXPECT_EQ(config.GetTemplate(-1), config.defaultTemplate);
    EXPECT_NE(config.GetSpecialMapping("nitro"), nullptr);
    // Names of special mappings are matched with their case.
    EXPECT_EQ(config.GetSpecialMapping("Nitro"), nullptr);

    // The new row goes in front of the one with the same ID and has no template. The lookup stops
    // there and returns null, neither going on to the older row nor falling back to the default as
    // it does for -1.
    config.mappings.emplace(config.mappings.begin())->modelId = id;
    EXPECT_EQ(config.GetTemplate(id), nullptr);
}

}  // namespace
