#include <algorithm>
#include <cctype>
#include <limits>

#include <nlohmann/json.hpp>

#include "driver/driver.h"
#include "engine/mesh/mesh_filter.h"
#include "engine/mesh/routes/route_placement.h"
#include "engine/physics/body.h"
#include "engine/physics/colliders/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/assets/assets.h"
#include "engine/scene/files/json.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/utf8.h"
#include "game/menu/maps/map_scroll_item.h"
#include "game/race/game_manager.h"
#include "game/race/hud/race_timer_ui.h"
#include "game/race/progression/progression_manager.h"
#include "game/race/track/checkpoint.h"
#include "game/race/track/finish_line.h"
#include "game/race/track/respawn_script.h"
#include "game/register_game.h"
#include "game/tutorial/tutorial_trigger.h"
#include "game/vehicle/boost/zarko_nitro_boost.h"
#include "support/car_in_sight.h"
#include "support/harness.h"
#include "support/matchers.h"
#include "support/view_of.h"

using namespace Engine;
using Testing::Driver;

namespace {

/// "Gates/Checkpoint3 (placed at 'slalom-30', 25 m to the side)": which of two of one name, and where to
/// look.
std::string NameOf(const Checkpoint& checkpoint) {
    const SceneObject& object = checkpoint.Object();
    const auto placement = object.Get<RoutePlacement>();
    if (!placement) {
        const Vec3 at = object.Position();
        return fmt::format("{} at ({:.1f}, {:.1f}, {:.1f})", object.Path(), at.x, at.y, at.z);
    }
    return fmt::format("{} (placed at '{}', {} m to the side)", object.Path(), placement->at,
                       placement->side);
}

/// The gates that the drive to the finish must pass through: every checkpoint, through its trigger, and
/// each start arch, just after the start.
class GateWatch {
public:
    static constexpr float StartReach = 40;  ///< Metres from the car's start to the start arch, at most.

    explicit GateWatch(const Vec3& start) : start_(start) {
        for (const auto& checkpoint : World::FindAll<Checkpoint>()) {
            const BoxCollider& box = *checkpoint->Object().Get<BoxCollider>();
            gates_.push_back({checkpoint->Object(), box.centre, box.size * 0.5f, false, start});
        }
        for (const auto& filter : World::FindAll<MeshFilter>()) {
            if (filter->mesh && filter->mesh->Path() == "meshes/gates/start.json") {
                const Bounds& arch = filter->mesh->bounds;
                gates_.push_back({filter->Object(), arch.Centre(), arch.Size() * 0.5f, true, start});
            }
        }
    }

    /// Once a frame, with where the car is.
    void See(const Vec3& car) {
        for (Gate& gate : gates_) {
            const Vec3 now = gate.object->WorldPose().ToLocal(car) - gate.centre;
            const Vec3 before = gate.object->WorldPose().ToLocal(gate.lastCar) - gate.centre;
            const bool isThrough = before.z < 0 && now.z >= 0 && std::abs(now.x) <= gate.halfSize.x &&
                                   std::abs(now.y) <= gate.halfSize.y;
            if (isThrough && !gate.passedAt) gate.passedAt = glm::distance(car, start_);
            gate.lastCar = car;
        }
    }

    std::vector<std::string> Missed() const {
        std::vector<std::string> missed;
        for (const Gate& gate : gates_) {
            if (gate.isStart && gate.passedAt.value_or(StartReach + 1) > StartReach) {
                missed.push_back(
                    fmt::format("the start arch {} does not stand across the road within {} m "
                                "ahead of where the car starts",
                                gate.object->Path(), StartReach));
            } else if (!gate.isStart && !gate.passedAt) {
                missed.push_back(
                    fmt::format("the drive to the finish does not pass through the checkpoint {}",
                                NameOf(*gate.object->Get<Checkpoint>())));
            }
        }
        return missed;
    }

private:
    struct Gate {
        Ref<SceneObject> object;
        Vec3 centre, halfSize;  ///< Of its box, in its own axes: across, up and along the road.
        bool isStart;
        Vec3 lastCar;
        std::optional<float> passedAt;  ///< Metres from the car's start.
    };
    Vec3 start_;
    std::vector<Gate> gates_;
};

/// Whether one checkpoint, and not another of its name, has been crossed since this began to watch it.
class CrossingWatch {
public:
    static constexpr float Overshoot = 30;  ///< Metres past it along the route, by which it has been missed.

    CrossingWatch(const LogRecorder& log, const Checkpoint& checkpoint)
        : log_(log),
          checkpoint_(checkpoint),
          line_("Checkpoint activated: " + checkpoint.Object().name),
          logged_(log.Count(line_)) {}

    /// Once a frame, and tells whether it has been crossed. The log names a checkpoint; the car, which has
    /// just entered this one, is still within reach of its box.
    bool See() {
        if (isCrossed_ || log_.Count(line_) == logged_) return isCrossed_;
        logged_ = log_.Count(line_);
        constexpr float Reach = 3.0f;  // Metres: the car enters with its nose, its middle behind.
        const BoxCollider& box = *checkpoint_.Object().Get<BoxCollider>();
        const Vec3 car =
            checkpoint_.Object().WorldPose().ToLocal(World::Find<RespawnScript>()->Object().Position());
        isCrossed_ = glm::all(glm::lessThanEqual(glm::abs(car - box.centre), box.size * 0.5f + Reach));
        return isCrossed_;
    }

    bool IsCrossed() const { return isCrossed_; }
    std::string Name() const { return NameOf(checkpoint_); }

    /// How far the checkpoint stands from the road at `distance`, where the road comes nearest to it.
    std::string OffTheRoad(const Route& road, float distance) const {
        const Pose there = road.PoseAt(distance);
        const Vec3 offset = Pose{there.position, there.rotation}.ToLocal(checkpoint_.Object().Position());
        return fmt::format("its middle is {:.1f} m beside and {:.1f} m above the road's middle, {}", offset.x,
                           offset.y, road.PlaceOf(distance));
    }

private:
    const LogRecorder& log_;
    const Checkpoint& checkpoint_;
    std::string line_;
    int logged_;
    bool isCrossed_ = false;
};

/// A level of the catalogue, named by its map data file, loaded and running.
class RunningLevel : public testing::Test {
protected:
    void Start(const std::string& mapPath) {
        game.LoadObjects(R"([{"template": "templates/Managers.json"}])");
        if (const auto map = Assets::Load<Velmora::Menu::MapData>(mapPath)) game.Load(map->sceneName);
        // What fails to load, the catalogue included, has logged why, and that is the whole story: no race
        // follows.
        ASSERT_THAT(game.Errors(), IsEmpty());
        isLoaded = true;
        race = GameManager::Instance();
        ASSERT_TRUE(game.RunUntil([&] { return race->CurrentState() == GameState::Racing; }));
    }

    void TearDown() override {
        if (!isLoaded) return;
        EXPECT_THAT(game.Errors(), IsEmpty());
        EXPECT_THAT(game.Warnings(), IsEmpty());
    }

    bool HasFinished() const { return race && race->CurrentState() == GameState::Finished; }
    int Respawns() const { return game.Find<RespawnScript>().RespawnCount(); }
    float RaceTime() const { return game.Find<Corvane::RaceTimerUI>().CurrentTime(); }

    /// Fails at the first fall or obstacle.
    testing::AssertionResult DriveUntil(const std::function<bool(float distance)>& hasArrived) {
        Driver driver;
        const Ref<RespawnScript> respawn = game.Find<RespawnScript>();
        const auto isOver = [&] {
            if (!race || respawn->RespawnCount() > 0) return true;
            driver.Drive();
            return hasArrived(driver.Distance());
        };
        if (game.RunUntil(isOver, 120) && race && respawn->RespawnCount() == 0)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "came to grief at " << driver.Road().PlaceOf(driver.Distance());
    }

    void PutCar(const Pose& pose, const Vec3& velocity = {}, const Vec3& angularVelocity = {}) {
        SceneObject& car = game.Object("Car");
        car.SetPositionAndRotation(pose.position, pose.rotation);
        car.Get<Body>()->SetVelocity(velocity);
        car.Get<Body>()->SetAngularVelocity(angularVelocity);
        car.Get<Mirel::Utility::ZarkoNitroBoost>()->RestoreState(false, 0, 0);
    }

    /// Presses R just after the finish and watches the orbit, in frames `frameSeconds` long: the car is
    /// whole in the picture and in sight at every frame, and the view turns without spinning.
    void ExpectTheCarWholeAfterARespawnPastTheFinish(float frameSeconds) {
        Testing::CarInSight sight(game.Object("Car"));
        game.RunFor(0.2f);
        game.Press(Control::R);
        const Camera& camera = game.Find<Camera>();
        game.Step(frameSeconds);  // The respawn: the orbit starts afresh on the car where it is put.
        Testing::TurnWatch turns;
        int hiddenFrames = 0;
        int cutFrames = 0;
        float leastSeen = 1.0f;
        for (int frame = 0; frame < RoundToInt(26.0f / frameSeconds); ++frame) {
            game.Step(frameSeconds);
            hiddenFrames += Testing::WhatHides(game.Object("Car"), camera.Object().Position()).has_value();
            cutFrames += !Testing::ShowsWhole(camera, game.Object("Car"));
            leastSeen = std::min(leastSeen, sight.SeenShare(camera));
            turns.See(camera.Object().Rotation(), frameSeconds);
        }
        EXPECT_EQ(Respawns(), 1);
        EXPECT_GE(leastSeen, Testing::CarInSight::Whole);
        EXPECT_EQ(hiddenFrames, 0);
        EXPECT_EQ(cutFrames, 0);
        EXPECT_LT(turns.Fastest(), 180.0f);
        fmt::print("The orbit shows at least {:.1f} % of the car\n", 100.0f * leastSeen);
    }

    /// Metres along the route, from the first.
    static std::vector<float> CheckpointDistances(const Testing::RacingLine& line) {
        std::vector<float> distances;
        for (const auto& checkpoint : World::FindAll<Checkpoint>())
            distances.push_back(line.Road().NearestDistance(checkpoint->Object().Position()));
        std::ranges::sort(distances);
        return distances;
    }

    void SkipTutorials() {
        for (const auto& trigger : World::FindAll<TutorialTrigger>()) trigger->Destroy();
    }

    Testing::Harness game{{RegisterGame}};
    bool isLoaded = false;
    Ref<GameManager> race;
};

class Level : public RunningLevel, public testing::WithParamInterface<std::string> {
protected:
    void SetUp() override { Start(GetParam()); }
};

TEST_P(Level, IsFinishedThroughEveryGateWithoutARespawnOrALossAndWithTheCarInView) {
    int hiddenFrames = 0;
    GateWatch gates(game.Object("Car").Position());
    ASSERT_TRUE(DriveUntil([&](float) {
        hiddenFrames +=
            Testing::WhatHides(game.Object("Car"), game.Find<Camera>().Object().Position()).has_value();
        gates.See(game.Object("Car").Position());
        return HasFinished();
    }));
    fmt::print("{} takes the driver {:.2f} s\n", GetParam(), RaceTime());
    EXPECT_GT(RaceTime(), 30);
    EXPECT_LT(RaceTime(), 90);
    EXPECT_EQ(hiddenFrames, 0);
    EXPECT_THAT(gates.Missed(), IsEmpty());
    game.RunFor(3);
}

TEST_P(Level, EveryCheckpointLeavesEnoughRunUpFromAStandstill) {
    SkipTutorials();
    const Testing::RacingLine line;
    const std::vector<float> stops = CheckpointDistances(line);
    ASSERT_THAT(stops, Not(IsEmpty()));

    for (std::size_t i = 0; i < stops.size(); ++i) {
        PutCar(line.Road().PoseBeside(stops[i], {0, 0.8f}, false));
        const bool isLast = i + 1 == stops.size();
        ASSERT_TRUE(
            DriveUntil([&](float distance) { return isLast ? HasFinished() : distance > stops[i + 1]; }));
    }
}

// Crossed in the air, a checkpoint would leave the snapshot of a bounce. Each is met from 150 m before it,

// A respawn sets the car still facing its checkpoint's forward axis, so a checkpoint turned against the
// route sends the car back the way it came, and one turned across it sends the car at a wall. Within 30°,
// a car that holds Up from the middle of the road travels some 18 m before it reaches the edge of a road
// 18 m wide, which leaves a player room to steer at a standing start.
TEST_P(Level, EveryCheckpointFacesAlongTheRoute) {
    constexpr float Tolerance = 30.0f;  // Degrees, seen from above.
    const Testing::RacingLine line;
    const auto seenFromAbove = [](const Vec3& way) { return ProjectOnPlane(way, Axis::Up); };
    for (const auto& checkpoint : World::FindAll<Checkpoint>()) {
        const float at = line.Road().NearestDistance(checkpoint->Object().Position());
        const Vec3 road = line.Road().PoseAt(at).rotation * Axis::Forward;
        const float off = Angle(seenFromAbove(checkpoint->Object().Forward()), seenFromAbove(road));
        EXPECT_LE(off, Tolerance) << "the checkpoint " << NameOf(*checkpoint) << " faces "
                                  << fmt::format("{:.0f}", off) << "° away from the route's way, "
                                  << line.Road().PlaceOf(at)
                                  << ": a respawn there would set the car off facing its forward axis";
    }
}
// at a speed that may be too much for a bend on the way there: the level allows only those that arrive.
TEST_P(Level, EveryCheckpointIsCrossedOnTheGroundAtEverySpeedAndLine) {
    SkipTutorials();
    const auto& car = game.Find<Corvane::HalvexVehicleController>();
    const RespawnScript& respawn = game.Find<RespawnScript>();
    for (const float side : {-0.6f, 0.0f, 0.6f}) {
        const Testing::RacingLine line(side);
        for (const auto& checkpoint : World::FindAll<Checkpoint>()) {
            const float at = line.Road().NearestDistance(checkpoint->Object().Position());
            const float from = std::max(0.0f, at - 150);
            const Pose road = line.Road().PoseAt(from);
            for (const float speed : {35.0f, 50.0f, 65.0f, 80.0f}) {
                PutCar({line.PointAt(from) + road.rotation * Vec3(0, 0.8f, 0), road.rotation},
                       road.rotation * Vec3(0, 0, speed));
                Driver driver(Driver::Braking::Never, Driver::Habit::Smooth, side);
                CrossingWatch crossing(game.log, *checkpoint);
                const std::string way = fmt::format("at {} m/s, {} of the way out", speed, side);
                const int respawns = Respawns();
                bool isGrounded = true;  // As it crossed, if it did.
                bool isPast = false;
                (void)game.RunUntil(
                    [&] {
                        if (!race) return true;
                        driver.Drive();
                        // Off the road or in the air, it may pass by as a fall does, which the level allows.
                        isPast = driver.Distance() > at + CrossingWatch::Overshoot && car.vehicleIsGrounded;
                        if (!crossing.See()) return isPast || Respawns() > respawns;
                        isGrounded = car.vehicleIsGrounded;
                        return true;
                    },
                    10);
                ASSERT_TRUE(race) << "an obstacle was hit on the way to " << crossing.Name() << " " << way;
                ASSERT_FALSE(isPast && !crossing.IsCrossed())
                    << "a car on the road " << way << ", does not pass through " << crossing.Name() << ": "
                    << crossing.OffTheRoad(line.Road(), at);
                EXPECT_TRUE(isGrounded) << crossing.Name() << " is crossed in the air " << way;
                ASSERT_TRUE(game.RunUntil([&] { return !respawn.IsRespawning(); }, 3));
            }
        }
    }
}

TEST_P(Level, WhateverLeavesTheTrackSoonMeetsADeathZone) {
    SkipTutorials();
    const Testing::RacingLine line;
    float side = 1.0f;
    for (float distance = 0; distance < line.Road().Length() - 250; distance += 190, side = -side) {
        const Pose above = line.Road().PoseBeside(distance, {0, 12}, true);
        const int before = Respawns();
        PutCar(above, above.rotation * Vec3(25 * side, 0, 30));
        EXPECT_TRUE(game.RunUntil([&] { return Respawns() > before; }, 4.5f)) << "at " << distance << " m";
        game.RunFor(1.1f);
    }
}

TEST_P(Level, ACarTippedOverTheEdgeOfTheRoadSoonMeetsADeathZone) {
    SkipTutorials();
    const Testing::RacingLine line;
    constexpr auto Solid = LayerMask::Of({Layer::Default, Layer::Ground, Layer::Scenery});
    // Metres above the road's surface of what is met straight below `point`, if anything.
    const auto heightBelow = [&](const Pose& road, const Vec3& point) -> std::optional<float> {
        const auto hit =
            Physics::Raycast(point + road.rotation * Vec3(0, 6, 0), -(road.rotation * Axis::Up), 8, Solid);
        if (!hit) return {};
        return 6.0f - hit->distance;
    };
    for (float distance = 100; distance < line.Road().Length() - 250; distance += 150) {
        for (const float side : {-1.0f, 1.0f}) {
            const Pose road = line.Road().PoseAt(distance);
            const auto isOnTheSurface = [&](float across) {
                const auto height =
                    heightBelow(road, road.position + road.rotation * Vec3(side * across, 0, 0));
                return height && std::abs(*height) < 0.3f;
            };
            float edge = 0.0f;  // Metres from the middle to where the surface ends, or a wall rises.
            while (edge < 30.0f && isOnTheSurface(edge)) edge += 0.1f;
            const Vec3 beyond = road.position + road.rotation * Vec3(side * (edge + 0.3f), 0, 0);
            if (heightBelow(road, beyond).value_or(-1.0f) > -0.3f)
                continue;  // A wall, a barrier or the land.
            const int before = Respawns();
            PutCar({beyond + road.rotation * Vec3(0, 0.8f, 0), road.rotation});
            EXPECT_TRUE(game.RunUntil([&] { return Respawns() > before; }, 4)) << "at " << distance << " m";
            game.RunFor(1.1f);
        }
    }
}

/// The map data files of the catalogue as its file lists them, read apart from the manager, which refuses a
/// faulty catalogue.
std::vector<std::string> CataloguePaths() {
    const auto managers = ReadJsonFile(Assets::Folders(), "templates/Managers.json");
    for (const Json& child : managers->at("children")) {
        const Json& components = child.value("components", Json::object());
        if (!components.contains("ProgressionManager")) continue;
        std::vector<std::string> paths;
        for (const Json& path : components["ProgressionManager"]["allMaps"]) paths.push_back(AsText(path));
        return paths;
    }
    return {};
}

/// The map data files that the cards below `object` of the map page's file show.
void AddCardPaths(const Json& object, std::vector<std::string>& paths) {
    const Json card = object.value("components", Json::object()).value("MapScrollItem", Json::object());
    if (card.contains("mapData")) paths.push_back(AsText(card["mapData"]));
    for (const Json& child : object.value("children", Json::array())) AddCardPaths(child, paths);
}

std::vector<std::string> CardPaths() {
    std::vector<std::string> paths;
    AddCardPaths(*ReadJsonFile(Assets::Folders(), "templates/menu/MapPage.json"), paths);
    return paths;
}

/// The tests are listed before any runs, so a file that cannot be read lists none here: LevelFiles says why.
std::vector<std::string> IfReadable(const std::function<std::vector<std::string>()>& paths) {
    try {
        return paths();
    } catch (const std::exception&) {
        return {};
    }
}

/// Every level that the catalogue, a card or a map data file speaks of, so that a level left out of any of
/// them is tested under its name too.
std::vector<std::string> LevelsSpokenOf() {
    const Testing::Harness game{{RegisterGame}};
    std::vector<std::string> paths = IfReadable(CataloguePaths);
    std::ranges::copy(IfReadable(CardPaths), std::back_inserter(paths));
    std::ranges::copy(Assets::Folders().List("data/maps"), std::back_inserter(paths));
    std::vector<std::string> levels;
    for (const std::string& path : paths) {
        if (std::ranges::find(levels, path) == levels.end()) levels.push_back(path);
    }
    return levels;
}

// The files from which the level tests are listed, read as the list is: one that cannot be read would
// leave its levels untested.
TEST(LevelFiles, CanBeRead) {
    const Testing::Harness game{{RegisterGame}};
    EXPECT_NO_THROW(CataloguePaths());
    EXPECT_NO_THROW(CardPaths());
}

/// "data/maps/Level6.json" is Level6. A test's name may hold letters, digits and underscores only.
std::string TestName(const testing::TestParamInfo<std::string>& level) {
    std::string name = level.param;
    if (name.starts_with("data/maps/")) name.erase(0, std::string_view("data/maps/").size());
    if (name.ends_with(".json")) name.resize(name.size() - std::string_view(".json").size());
    std::ranges::replace_if(
        name, [](unsigned char c) { return !std::isalnum(c); }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Shipped, Level, testing::ValuesIn(LevelsSpokenOf()), TestName);

/// "☀ (U+2600), 砂 (U+7802)": the letters of `text` that the game's fonts lack, and draw as "?".
std::string LettersTheFontsLack(std::string_view text) {
    const Font regular(RegularFont);
    const Font bold(BoldFont);
    std::vector<std::string> lacking;
    while (!text.empty()) {
        const std::string_view rest = text;
        const char32_t letter = TakeCharacter(text);
        const std::string named = fmt::format("{} (U+{:04X})", rest.substr(0, rest.size() - text.size()),
                                              static_cast<unsigned>(letter));
        if ((!regular.Has(letter) || !bold.Has(letter)) && std::ranges::find(lacking, named) == lacking.end())
            lacking.push_back(named);
    }
    return fmt::format("{}", fmt::join(lacking, ", "));
}

/// A level as the menu shows it.
class LevelCard : public testing::TestWithParam<std::string> {};

TEST_P(LevelCard, IsInTheCatalogueOnceAndOnTheMapPageOnceUnderANumberOfItsOwn) {
    Testing::Harness game{{RegisterGame}};
    game.Load("Menu");
    // The game's own words for a fault in the catalogue, on the map page or in the menu's files.
    EXPECT_THAT(game.Errors(), IsEmpty());
    EXPECT_THAT(game.Warnings(), IsEmpty());

    const std::vector<std::string> catalogue = CataloguePaths();
    EXPECT_EQ(std::ranges::count(catalogue, GetParam()), 1)
        << "times that allMaps in templates/Managers.json lists " << GetParam();
    std::vector<std::string> cards;
    for (const auto& card : World::FindAll<Velmora::Menu::MapScrollItem>(Search::IncludeInactive)) {
        if (card->Data() && card->Data()->Path() == GetParam()) cards.push_back(card->Object().Path());
    }
    EXPECT_THAT(cards, SizeIs(1)) << "cards on the map page that show " << GetParam();
    const auto map = Assets::Load<Velmora::Menu::MapData>(GetParam());
    ASSERT_TRUE(map);
    const std::string lacking = LettersTheFontsLack(map->mapName);
    EXPECT_TRUE(lacking.empty()) << "the mapName of " << GetParam()
                                 << " has letters that the game's font lacks and draws as \"?\": " << lacking;
    for (const std::string& other : catalogue) {
        const auto otherMap = Assets::Load<Velmora::Menu::MapData>(other);
        EXPECT_TRUE(other == GetParam() || !otherMap || otherMap->mapNumber != map->mapNumber)
            << other << " has the number of " << GetParam();
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelCard, testing::ValuesIn(LevelsSpokenOf()), TestName);

class FirstLevel : public Level {
protected:
    /// The last checkpoint was passed grinding along a wall that leans over the road: the orbit after a
    /// respawn past the finish goes round the car on that side too, for a full turn.
    void FinishOnTheThrottle() {
        game.Hold(Control::Up);
        ASSERT_TRUE(game.RunUntil([&] { return HasFinished(); }, 120));
    }
};

TEST_P(FirstLevel, IsFinishedByTheThrottleAloneAndTeachesOnTheWay) {
    int popUps = 0;
    race->OnGameStateChanged.Subscribe(race.Get(),
                                       [&](GameState state) { popUps += state == GameState::Tutorial; });
    game.Hold(Control::Up);
    // Along the walls and round the finish, the cameras show the car from well away, never from its roof.
    float nearestView = std::numeric_limits<float>::max();
    int hiddenFrames = 0;
    const auto watchTheView = [&] {
        const Vec3 eye = game.Find<Camera>().Object().Position();
        const Vec3 car = game.Object("Car").DrawnPose().position;
        nearestView = std::min(nearestView, glm::distance(eye, car));
        hiddenFrames += Testing::WhatHides(game.Object("Car"), eye).has_value();
        return HasFinished();
    };
    ASSERT_TRUE(game.RunUntil(watchTheView, 120));
    const float finishTime = RaceTime();
    // Against the wall beside the finish, the orbit looks down from above.
    Testing::TurnWatch turns;
    for (int frame = 0; frame < RoundToInt(3.0f / Testing::Harness::FrameSeconds); ++frame) {
        game.Step();
        watchTheView();
        turns.See(game.Find<Camera>().Object().Rotation(), Testing::Harness::FrameSeconds);
    }

    fmt::print("The throttle alone takes {:.2f} s\n", finishTime);
    EXPECT_LT(finishTime, 60);
    EXPECT_EQ(Respawns(), 0);
    EXPECT_EQ(popUps, 3);
    EXPECT_GT(nearestView, 6.0f);
    EXPECT_EQ(hiddenFrames, 0);
    EXPECT_LT(turns.Fastest(), 180.0f);
}

TEST_P(FirstLevel, KeepsTheCarInViewAfterARespawnPastTheFinish) {
    FinishOnTheThrottle();
    ExpectTheCarWholeAfterARespawnPastTheFinish(Testing::Harness::FrameSeconds);
}

TEST_P(FirstLevel, KeepsTheCarInViewAfterARespawnPastTheFinishAtFifteenFramesASecond) {
    FinishOnTheThrottle();
    ExpectTheCarWholeAfterARespawnPastTheFinish(1.0f / 15.0f);
}

INSTANTIATE_TEST_SUITE_P(Shipped, FirstLevel, testing::Values("data/maps/Level1.json"), TestName);

class SecondLevel : public Level {};

TEST_P(SecondLevel, IsFinishedWithTheFirstLevelsHabitsOfNeverBraking) {
    Driver driver(Driver::Braking::Never);
    ASSERT_TRUE(game.RunUntil(
        [&] {
            if (!race) return true;
            driver.Drive();
            return HasFinished();
        },
        120));
    ASSERT_TRUE(race) << "an obstacle was hit";
    EXPECT_TRUE(HasFinished());
    EXPECT_LE(Respawns(), 2);
}

INSTANTIATE_TEST_SUITE_P(Shipped, SecondLevel, testing::Values("data/maps/Level2.json"), TestName);

class FourthLevel : public Level {};

TEST_P(FourthLevel, KeepsTheCarInViewPastAGatePostAfterARespawnPastTheFinish) {
    // The last checkpoint's gate stands close beside the road: the orbit passes behind its posts.
    SkipTutorials();
    ASSERT_TRUE(DriveUntil([&](float) { return HasFinished(); }));
    ExpectTheCarWholeAfterARespawnPastTheFinish(Testing::Harness::FrameSeconds);
}

INSTANTIATE_TEST_SUITE_P(Shipped, FourthLevel, testing::Values("data/maps/Level4.json"), TestName);

class FifthLevel : public Level {};

TEST_P(FifthLevel, ShowsTheCarWholeStoppedJustPastABarrier) {
    // In line with the barrier, its face 1 m to 3 m behind the car's tail: lower than the line from above
    // the car to the chase, yet high enough to hide the car's lower half.
    SkipTutorials();
    const Pose barrier = game.Object("Barrier1").WorldPose();
    constexpr float FaceToMiddle = 0.3f;   // Metres, half the barrier's depth.
    constexpr float TailToMiddle = 2.23f;  // Metres from the car's tail to its origin.
    const Camera& camera = game.Find<Camera>();
    for (const float gap : {1.0f, 1.4f, 2.3f, 3.0f, 3.2f}) {
        // Put there from afar, as a player who stops there is first seen from the open road.
        PutCar({barrier.position + barrier.rotation * Vec3(0, 0.8f, 40), barrier.rotation});
        game.Step();
        Testing::CarInSight sight(game.Object("Car"));
        PutCar({barrier.position + barrier.rotation * Vec3(0, 0.8f, FaceToMiddle + gap + TailToMiddle),
                barrier.rotation});
        int hiddenFrames = 0;
        int cutFrames = 0;
        float leastSeen = 1.0f;
        for (int frame = 0; frame < RoundToInt(4.0f / Testing::Harness::FrameSeconds); ++frame) {
            game.Step();
            leastSeen = std::min(leastSeen, sight.SeenShare(camera));
            hiddenFrames += Testing::WhatHides(game.Object("Car"), camera.Object().Position()).has_value();
            cutFrames += !Testing::ShowsWhole(camera, game.Object("Car"));
        }
        EXPECT_GE(leastSeen, Testing::CarInSight::Whole) << gap << " m";
        EXPECT_EQ(hiddenFrames, 0) << gap << " m";
        EXPECT_EQ(cutFrames, 0) << gap << " m";
        fmt::print("{} m past the barrier the chase shows at least {:.1f} % of the car\n", gap,
                   100.0f * leastSeen);
    }
    EXPECT_EQ(Respawns(), 0);
}

INSTANTIATE_TEST_SUITE_P(Shipped, FifthLevel, testing::Values("data/maps/Level5.json"), TestName);

/// How a checkpoint is crossed, as a player may: in the car's pose and speed there, seen from the road.
struct Crossing {
    std::string_view name;
    float side;     ///< To the right of the middle, as a share of the way to the edge.
    Vec3 tilt;      ///< Degrees about x, y and z from facing along the road; y turns it to the right.
    float height;   ///< Metres above the road.
    Vec3 velocity;  ///< m/s, in the car's own axes, or the road's where it slides.
    bool slides;    ///< Going along the road whichever way it faces.
    Vec3 spin;      ///< Radians a second, in the road's axes.
};

constexpr Crossing Crossings[] = {
    {"AtTheLeftEdgeHeadingOff", -0.8f, {0, -15, 0}, 0.8f, {0, 0, 35}, false, {}},
    {"AtTheRightEdgeHeadingOff", 0.8f, {0, 15, 0}, 0.8f, {0, 0, 35}, false, {}},
    {"TurnedTwentyDegrees", 0.0f, {0, 20, 0}, 0.8f, {0, 0, 35}, false, {}},
    {"TurnedSixtyDegrees", 0.0f, {0, -60, 0}, 0.8f, {0, 0, 35}, false, {}},
    {"SlidingOnTheHandbrake", 0.3f, {0, 35, 0}, 0.8f, {0, 0, 30}, true, {0, 1.5f, 0}},
    {"ReversingThroughItFromBehind", 0.0f, {0, 0, 0}, 0.8f, {0, 0, -50}, false, {}},
    {"AgainstAWall", 0.75f, {0, 60, 0}, 0.8f, {3, 0, 15}, true, {}},
    {"BouncedOntoItsTail", -0.1f, {-60, 0, 10}, 1.6f, {3, 3, 55}, true, {-2, 1, 1.5f}},
};

/// What the player does once the car is let go.
enum class Player {
    HoldsUpAlone,  ///< For a while after each release; then drives.
    DoesNothing,   ///< For a while after each release; then drives.
    Steers,        ///< Drives throughout.
};

void PrintTo(const Crossing& crossing, std::ostream* out) {
    *out << crossing.name;
}

class CheckpointCrossing : public RunningLevel,
                           public testing::WithParamInterface<std::tuple<std::string, Crossing>> {
protected:
    /// Seconds after each release that a player who holds Up alone, or does nothing, keeps at it. Neither
    /// follows a bend, so the steering driver takes over after it, and as a player would, presses R once
    /// the car has stood still for `StuckSeconds`. From a standstill the car covers some 20 m in 2 s, and
    /// no bend of a level takes it off the road within that; 3 s of Up alone in the middle of level 4's
    /// hook does.
    static constexpr float HandsOffSeconds = 2.0f;
    static constexpr float StuckSeconds = 3.0f;

    void SetUp() override { Start(std::get<0>(GetParam())); }

    struct Gate {
        float distance;
        std::string name;
        float halfWidth;  ///< Metres, of its volume.
    };

    /// By distance along the route.
    static std::vector<Gate> Gates(const Testing::RacingLine& line) {
        std::vector<Gate> gates;
        for (const auto& checkpoint : World::FindAll<Checkpoint>()) {
            const SceneObject& object = checkpoint->Object();
            gates.push_back({line.Road().NearestDistance(object.Position()), object.name,
                             object.Get<BoxCollider>()->WorldForm().pose.scale.x});
        }
        std::ranges::sort(gates, {}, &Gate::distance);
        return gates;
    }

    /// Puts the car just before the checkpoint at `at`, or just past it when it crosses in reverse, and
    /// waits until the checkpoint has taken its snapshot.
    testing::AssertionResult Cross(const Testing::RacingLine& line, const Gate& gate) {
        const Crossing& crossing = std::get<1>(GetParam());
        // Out of the checkpoint first, where the last drive may have stopped: only an entry counts.
        PutCar(line.Road().PoseBeside(gate.distance, {0, 100}, false));
        game.Step();
        const float from = gate.distance + (crossing.velocity.z < 0 && !crossing.slides ? 3.5f : -3.5f);
        const Pose road = line.Road().PoseBeside(from, {0, crossing.height}, false);
        // A checkpoint may span less than the road: its edge is then the edge that counts.
        const float across = crossing.side * std::min(line.HalfWidthAt(from), gate.halfWidth);
        const Quat rotation = road.rotation * FromEuler(crossing.tilt);
        const Vec3 velocity = (crossing.slides ? road.rotation : rotation) * crossing.velocity;
        PutCar({road.position + road.rotation * Vec3(across, 0, 0), rotation}, velocity,
               road.rotation * crossing.spin);
        const std::string crossed = "Checkpoint activated: " + gate.name;
        const int before = game.log.Count(crossed);
        if (game.RunUntil([&] { return game.log.Count(crossed) > before; }, 1))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << gate.name << " was not crossed";
    }

    /// After R at once, how many more respawns it takes `player` to reach `next`, or the finish; nothing
    /// if the car never gets there.
    std::optional<int> RespawnsOnTheWayTo(const std::optional<Gate>& next, Player player) {
        const RespawnScript& respawn = game.Find<RespawnScript>();
        const auto& car = game.Find<Corvane::HalvexVehicleController>();
        const std::string reached = next ? "Checkpoint activated: " + next->name : std::string();
        const int reachedBefore = next ? game.log.Count(reached) : 0;
        game.Press(Control::R);
        const int first = Respawns();
        Driver driver;
        double releasedAt = 0;
        double movedAt = 0;
        const auto isOver = [&] {
            if (!race) return true;
            if (respawn.IsRespawning()) {
                releasedAt = movedAt = Time::Now();
                return false;
            }
            if (player != Player::Steers && Time::Now() - releasedAt < HandsOffSeconds) {
                Driver::LetGo();
                game.Hold(Control::Up, player == Player::HoldsUpAlone ? 1.0f : 0.0f);
                movedAt = Time::Now();
            } else {
                if (std::abs(car.localVehicleVelocity.z) > 1.0f) movedAt = Time::Now();
                if (Time::Now() - movedAt > StuckSeconds) {
                    game.Press(Control::R);
                    return false;
                }
                game.Release(Control::Up);
                driver.Drive();
            }
            return next ? game.log.Count(reached) > reachedBefore : HasFinished();
        };
        const bool arrived = game.RunUntil(isOver, 60) && race;
        Driver::LetGo();
        if (!arrived || !game.RunUntil([&] { return !respawn.IsRespawning(); }, 3)) return {};
        return Respawns() - first;
    }
};

// A crossing whose snapshot leads to a fall: given back at every release, it led to the same fall for ever.
// After the first release, as the snapshot was taken, the car reaches the next checkpoint with at most one
// more respawn.
TEST_P(CheckpointCrossing, LeavesEveryPlayerARespawnFromWhichTheCarDrivesOn) {
    SkipTutorials();
    const Testing::RacingLine line;
    const std::vector<Gate> gates = Gates(line);
    std::vector<std::string> stuck;
    for (std::size_t i = 0; i < gates.size(); ++i) {
        const auto next = i + 1 < gates.size() ? std::optional(gates[i + 1]) : std::nullopt;
        for (const Player player : {Player::HoldsUpAlone, Player::DoesNothing, Player::Steers}) {
            ASSERT_TRUE(Cross(line, gates[i]));
            const std::optional<int> respawns = RespawnsOnTheWayTo(next, player);
            ASSERT_TRUE(race) << "an obstacle was hit after " << gates[i].name;
            if (respawns && *respawns <= 1) continue;
            stuck.push_back(
                fmt::format("{} for the player who {}: {}", gates[i].name,
                            std::array{"holds Up alone", "does nothing", "steers"}[static_cast<int>(player)],
                            respawns ? fmt::format("{} more respawns", *respawns) : "never got on"));
        }
    }
    EXPECT_THAT(stuck, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Shipped, CheckpointCrossing,
                         testing::Combine(testing::ValuesIn(LevelsSpokenOf()), testing::ValuesIn(Crossings)),
                         [](const auto& info) {
                             return TestName({std::get<0>(info.param), info.index}) + "_" +
                                    std::string(std::get<1>(info.param).name);
                         });

/// How a newcomer drives until its first fall: its habits with the controls, and the line that it keeps
/// away from obstacles.
struct Newcomer {
    std::string_view name;
    Driver::Braking braking;
    Driver::Habit habit;
    float side;  ///< To the right of the middle, as a share of the way to the edge.
};

constexpr Newcomer Newcomers[] = {
    {"TapsTheKeysOnTheLeft", Driver::Braking::ForBends, Driver::Habit::TapsTheKeys, -0.35f},
    {"TapsTheKeysOnTheRight", Driver::Braking::ForBends, Driver::Habit::TapsTheKeys, 0.35f},
    {"TapsTheKeysWithoutBraking", Driver::Braking::Never, Driver::Habit::TapsTheKeys, 0.0f},
    {"BrakesBeforeJumpsOnTheLeft", Driver::Braking::ForBends, Driver::Habit::BrakesBeforeJumps, -0.35f},
    {"BrakesBeforeJumpsOnTheRight", Driver::Braking::ForBends, Driver::Habit::BrakesBeforeJumps, 0.35f},
    {"LandsCrookedOnTheLeft", Driver::Braking::ForBends, Driver::Habit::LandsCrooked, -0.35f},
    {"LandsCrookedOnTheRight", Driver::Braking::ForBends, Driver::Habit::LandsCrooked, 0.35f},
    {"LandsCrookedWithoutBraking", Driver::Braking::Never, Driver::Habit::LandsCrooked, 0.0f},
};

void PrintTo(const Newcomer& newcomer, std::ostream* out) {
    *out << newcomer.name;
}

class NewcomerOnALevel : public RunningLevel,
                         public testing::WithParamInterface<std::tuple<std::string, Newcomer>> {
protected:
    void SetUp() override { Start(std::get<0>(GetParam())); }
};

// A checkpoint crossed in the air would give a respawn the pose of a bounce.
TEST_P(NewcomerOnALevel, FinishesWithFewRespawnsAndCrossesEveryCheckpointOnTheGround) {
    const Newcomer& newcomer = std::get<1>(GetParam());
    Driver driver(newcomer.braking, newcomer.habit, newcomer.side);
    const auto& car = game.Find<Corvane::HalvexVehicleController>();
    std::vector<std::string> crossedInTheAir;
    std::size_t linesSeen = 0;
    const auto isOver = [&] {
        if (!race) return true;
        for (; linesSeen < game.log.lines.size(); ++linesSeen) {
            const std::string& text = game.log.lines[linesSeen].text;
            if (text.starts_with("Checkpoint activated: ") && !car.vehicleIsGrounded)
                crossedInTheAir.push_back(text);
        }
        driver.Drive();
        return HasFinished();
    };
    ASSERT_TRUE(game.RunUntil(isOver, 240)) << "stuck at " << driver.Road().PlaceOf(driver.Distance());
    ASSERT_TRUE(race) << "an obstacle was hit at " << driver.Road().PlaceOf(driver.Distance());
    fmt::print("{} {}: {:.2f} s, {} respawns\n", std::get<0>(GetParam()), newcomer.name, RaceTime(),
               Respawns());
    EXPECT_LE(Respawns(), 3);
    EXPECT_THAT(crossedInTheAir, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Shipped, NewcomerOnALevel,
                         testing::Combine(testing::ValuesIn(LevelsSpokenOf()), testing::ValuesIn(Newcomers)),
                         [](const auto& info) {
                             return TestName({std::get<0>(info.param), info.index}) + "_" +
                                    std::string(std::get<1>(info.param).name);
                         });

}  // namespace
