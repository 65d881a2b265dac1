// Each benchmark reports a ratio or a count that is taken within its own run, on the largest level.
#include <chrono>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "counting_new.h"
#include "driver/driver.h"
#include "engine/app/folders.h"
#include "engine/app/frame_painter.h"
#include "engine/app/runtime.h"
#include "engine/app/window.h"
#include "engine/physics/colliders/box_collider.h"
#include "engine/physics/colliders/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/cameras/solids.h"
#include "engine/render/gl/framebuffer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/display.h"
#include "engine/scene/scenes.h"
#include "game/race/game_manager.h"
#include "game/race/track/finish_line.h"
#include "game/register_game.h"
#include "game/tutorial/tutorial_trigger.h"
#include "support/temp_folder.h"

using namespace Engine;

namespace {

constexpr float FrameSeconds = 1.0f / 80.0f;
constexpr float SteadyFrom = 350.0f;  ///< Metres along the route, between which nothing is met.
constexpr float SteadyTo = 650.0f;

template <class Work>
double SecondsOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

class Race {
public:
    explicit Race(const std::string& level = "Level5") {
        for (const std::string& scene : {std::string("Menu"), level}) {
            Scenes::Load(scene);
            runtime.RunFrame(FrameSeconds);
        }
        while (State() != GameState::Racing) runtime.RunFrame(FrameSeconds);
        driver_.emplace();
    }

    static GameState State() { return GameManager::Instance()->CurrentState(); }

    /// Gives the number of frames that it took.
    int DriveTo(float distance, float frameSeconds = FrameSeconds, const std::function<void()>& draw = {}) {
        int frames = 0;
        for (; driver_->Distance() < distance && State() == GameState::Racing; ++frames)
            Drive(frameSeconds, draw);
        return frames;
    }

    void Drive(float frameSeconds, const std::function<void()>& draw) {
        driver_->Drive();
        runtime.RunFrame(frameSeconds, draw);
    }

    const Testing::Driver& Driver() const { return *driver_; }

    Testing::TempFolder data;
    Runtime runtime{{.assets = ShippedAssets(), .dataFolder = data.Path(), .registrations = {RegisterGame}}};

private:
    std::optional<Testing::Driver> driver_;
};

struct Screen {
    Window window{"Benchmark", Window::Kind::Offscreen};
    FramePainter painter;
    Gl::Framebuffer film = Gl::Framebuffer::WithColor(window.Size());

    /// Reading a pixel back makes the driver finish the frame.
    std::function<void()> draw = [this] {
        Gl::Viewport viewport = film.Whole();
        painter.Draw(viewport);
        viewport.size = {1, 1};
        viewport.Read();
    };
};

/// Puts copies of everything that is solid or drawn, the car apart, side by side with the level.
void MultiplyScenery(int times) {
    constexpr float Spacing = 4000.0f;
    const auto colliders = World::FindAll<Collider>();
    const auto renderers = World::FindAll<MeshRenderer>();
    for (int copy = 1; copy < times; ++copy) {
        const Vec3 shift = Vec3(copy % 3 - 1.5f, 0, copy / 3 - 1.5f) * Spacing;
        for (const auto& collider : colliders) {
            if (collider->AttachedBody()) continue;
            const Form form = collider->WorldForm();
            SceneObject& twin = World::Create("Twin");
            twin.SetLocalPose({form.pose.position + shift, form.pose.rotation, form.pose.scale});
            if (form.mesh) {
                twin.Add<MeshCollider>().mesh = form.mesh;
            } else {
                twin.Add<BoxCollider>();
            }
        }
        for (std::size_t i = 0; i < renderers.size(); ++i) World::Create("Twin").Add<MeshRenderer>();
    }
}

double SecondsOfAStep(int sceneryTimes) {
    Race race;
    MultiplyScenery(sceneryTimes);
    race.DriveTo(SteadyFrom);
    int steps = 0;
    const double seconds = SecondsOf([&] { steps = race.DriveTo(4000.0f, Time::PhysicsStep); });
    return seconds / steps;
}

void RaceWithoutDrawing(benchmark::State& state) {
    double simulated = 0.0;
    double taken = 0.0;
    for (auto _ : state) {
        Race race;
        taken += SecondsOf([&] { simulated += race.DriveTo(INFINITY) * FrameSeconds; });
    }
    state.counters["times_real_time"] = simulated / taken;
}

void SteadyFrames(benchmark::State& state) {
    for (auto _ : state) {
        Screen screen;
        Race race;
        const std::function<void()> draw = [&] { screen.painter.Draw(screen.film.Whole()); };
        race.DriveTo(SteadyFrom, 0.05f, draw);
        const std::int64_t before = AllocationCount();
        const std::int64_t sweepsBefore = Solids::SweepCount();
        const int frames = race.DriveTo(SteadyTo, FrameSeconds, draw);
        const std::int64_t allocations = AllocationCount() - before;
        state.counters["drawn_frames"] = frames;
        state.counters["allocations"] = static_cast<double>(allocations);
        state.counters["camera_casts_per_frame"] =
            static_cast<double>(Solids::SweepCount() - sweepsBefore) / frames;
    }
}

void TenTimesTheScenery(benchmark::State& state) {
    double plain = INFINITY;
    double crowded = INFINITY;
    for (auto _ : state) {
        plain = std::min(plain, SecondsOfAStep(1));
        crowded = std::min(crowded, SecondsOfAStep(10));
    }
    state.counters["times_dearer"] = crowded / plain;
}

void RestartAfterAnObstacle(benchmark::State& state) {
    Screen screen;
    Race race;
    race.DriveTo(SteadyFrom, 0.1f, screen.draw);
    int frames = 0;
    const double drawing = SecondsOf([&] { frames = race.DriveTo(SteadyTo, 0.05f, screen.draw); });

    double restarting = 0.0;
    for (auto _ : state) {
        GameManager::Instance()->StartRace();
        GameManager::Instance()->TriggerLose();
        restarting += SecondsOf([&] { race.runtime.RunFrame(FrameSeconds, screen.draw); });
    }
    state.counters["drawn_frames"] =
        restarting / static_cast<double>(state.iterations()) / (drawing / frames);
}

/// The frame in which the race ends, over the median and over the dearest drawn frame of the race's last
/// stretch before it; and how many meshes the finish orbit's first sweep had to make ready for its casts,
/// which the level's load is to have done.
void FinishFrame(benchmark::State& state) {
    constexpr float Stretch = 300.0f;  // Metres before the finish line that are timed.
    constexpr float Sweep = 3.0f;      // Seconds of the finish orbit's first sweep.
    for (auto _ : state) {
        Screen screen;
        Race race(fmt::format("Level{}", state.range(0)));
        // A tutorial would pause the race.
        for (const auto& trigger : World::FindAll<TutorialTrigger>()) trigger->Destroy();
        const float finish =
            race.Driver().Road().NearestDistance(World::Find<FinishLine>()->Object().Position());
        race.DriveTo(finish - Stretch, 0.05f, screen.draw);
        const std::int64_t readied = Physics::PreparedMeshCount();
        std::vector<double> racing;
        while (Race::State() == GameState::Racing)
            racing.push_back(SecondsOf([&] { race.Drive(FrameSeconds, screen.draw); }));
        for (int frame = 0; frame < RoundToInt(Sweep / FrameSeconds); ++frame)
            race.runtime.RunFrame(FrameSeconds, screen.draw);
        // The last frame timed as racing is the one in which the race ended.
        const double finishing = racing.back();
        racing.pop_back();
        std::ranges::sort(racing);
        state.counters["over_median"] = finishing / racing[racing.size() / 2];
        state.counters["over_dearest"] = finishing / racing.back();
        state.counters["meshes_readied"] = static_cast<double>(Physics::PreparedMeshCount() - readied);
    }
}

BENCHMARK(RaceWithoutDrawing)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(SteadyFrames)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(TenTimesTheScenery)->Iterations(7)->Unit(benchmark::kMillisecond);
BENCHMARK(RestartAfterAnObstacle)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(FinishFrame)->Arg(1)->Arg(5)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
