/*
 * Owns the engine's modules and runs them in a fixed order each frame. The constructor builds the
 * modules and then registers the types, and RunFrame takes one frame from the clock through loads,
 * events, physics and updates to drawing. The order of the members and of the calls is part of the
 * design.
 */
#include "engine/app/runtime.h"

#include <csignal>

#include "engine/app/seen_solids.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/mesh/register_meshes.h"
#include "engine/physics/physics.h"
#include "engine/render/quality.h"
#include "engine/render/register_render.h"
#include "engine/render/stage.h"
#include "engine/scene/assets/assets.h"
#include "engine/scene/display.h"
#include "engine/scene/routines/routine_runner.h"
#include "engine/scene/scenes.h"
#include "engine/services/services.h"
#include "engine/services/view/board_row.h"
#include "engine/services/view/board_view.h"
#include "engine/tween/tweens.h"
#include "engine/ui/register_ui.h"
#include "engine/ui/ui.h"

namespace Engine {
namespace {

void RegisterEngine(TypeRegistry& types) {
    types.Add<AudioListener, AudioMixer, AudioSource>();
    types.Add<BoardRow, BoardView>();
    types.Add<InputBindings>();
    RegisterMeshes(types);
    RegisterPhysics(types);
    RegisterRender(types);
    RegisterUi(types);
}

}  // namespace

/// Each may use those above it, also while it is being destroyed.
struct Runtime::Modules {
    explicit Modules(const RuntimeSettings& settings)
        : time(settings.calendar),
          random(settings.seed),
          assets(settings.assets),
          audio(settings.audioOutput),
          services(settings.dataFolder, settings.service),
          world(settings.mode) {}

    TypeRegistry types;
    Time time;
    Random random;
    Display display;
    Quality quality;
    Stage stage;
    Assets assets;
    Audio audio;
    Input input;
    Tweens tweens;
    Physics physics;
    Solids solids{&SweepSeenSolids};
    RoutineRunner routines;
    Ui ui;
    Services services;
    World world;
    Scenes scenes;
    Tracked listener;  ///< Of the runtime's own, to the modules' events.

    void DeliverEvents() {
        input.Deliver();
        ui.DeliverInput();
        services.Deliver();
    }

    // The world's step comes before the physics one, so forces set there count at once, and
    // waiting routines resume with the step's results.
    void StepPhysics() {
        world.RunPhysicsStep();
        physics.Step();
        routines.ResumeAfterPhysicsStep();
    }

    // The late frame comes last, so it sees what tweens, routines and interpolation have done.
    void Update() {
        world.RunFrame();
        tweens.Step();
        routines.ResumeAfterFrame();
        physics.Interpolate();
        world.RunLateFrame();
    }
};

Runtime::Runtime(const RuntimeSettings& settings) : modules_(std::make_unique<Modules>(settings)) {
    std::signal(SIGXFSZ, SIG_IGN);  // A file-size limit is to fail the write, not to end the process.
    RegisterEngine(modules_->types);
    // The game's types come after the engine's, and the start-up hooks run when both are
    // registered.
    for (const Registration registration : settings.registrations) registration(modules_->types);
    modules_->types.RunStartUpHooks();
    // Behind the loading screen, rather than in the frame in which a camera first meets them.
    Scenes::OnLoaded().Subscribe(&modules_->listener, &PrepareSeenSolids);
}

Runtime::~Runtime() {
    // The world shuts down while all modules still exist. The members' own destruction would reach
    // the scenes before it.
    modules_->world.ShutDown();
}

void Runtime::RunFrame(float realSeconds, const std::function<void()>& draw) {
    Modules& modules = *modules_;
    modules.time.BeginFrame(realSeconds);
    modules.audio.Advance();
    // Loads come before input, so the events of this frame meet the new scene.
    modules.scenes.CarryOutLoads();
    modules.DeliverEvents();
    modules.time.AdvanceGameTime();
    // New objects have their first frame before any physics step. The loop below may then take no
    // step, one or several, depending on the time that has passed.
    modules.world.RunFirstFrames();
    while (modules.time.TakePhysicsStep()) modules.StepPhysics();
    modules.Update();
    modules.audio.UpdateDevice();
    // The picture is optional: the editor runs a frame without it just to carry out a load.
    if (draw) draw();
    // Doomed objects last until the picture is drawn, so nothing vanishes in the middle of a
    // frame.
    modules.world.DestroyDoomed();
}

// Waits for the scenes' workers first, then for those of the services.
void Runtime::WaitForWorkers() {
    modules_->scenes.WaitForWorkers();
    modules_->services.WaitForWorkers();
}

}  // namespace Engine
