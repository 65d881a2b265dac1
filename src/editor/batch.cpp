/*
 * Turns command line arguments into a batch and carries it out in a fixed order: open the scene,
 * play it if asked, assign fields, run the command. Components and commands are looked up by name
 * among the live components of the open scene, inactive ones included. Malformed arguments throw
 * std::invalid_argument with the usage; a component or command that the scene lacks throws a
 * ContentError listing those it has.
 */
#include "editor/batch.h"

#include <set>

#include <fmt/format.h>

#include "editor/workspace.h"
#include "engine/scene/files/content_error.h"
#include "engine/scene/routines/routine_runner.h"
#include "engine/scene/scenes.h"

namespace Editor {

using namespace Engine;

namespace {

constexpr const char* Usage =
    "usage: velmora-editor [--scene NAME [--play] [--set Component.field=JSON]... [--command TEXT]]";

// The first component found of that type is taken, even if there are several. The set sorts the
// names for the message and drops repeats.
Component& ComponentOfType(std::string_view typeName) {
    std::set<std::string_view> names;
    for (const auto& component : World::FindAll<Component>(Search::IncludeInactive)) {
        if (component->GetType().name == typeName) return *component;
        names.insert(component->GetType().name);
    }
    throw ContentError("The scene has no '{}'. Its components are: {}", typeName, fmt::join(names, ", "));
}

void Assign(Workspace& workspace, const std::string& assignment) {
    const std::size_t dot = assignment.find('.');
    const std::size_t equals = assignment.find('=');
    // For "Car.speed=4" dot is 3 and equals is 9, which gives type Car, field speed and JSON 4.
    // "Car=1.5" is refused, as its only dot belongs to the value; with no dot at all, npos exceeds
    // equals and is refused too.
    if (equals == std::string::npos || dot > equals) throw std::invalid_argument(Usage);
    const auto value =
        Within([&] { return assignment; }, [&] { return ParseJson(assignment.substr(equals + 1)); });
    workspace.SetField(ComponentOfType(assignment.substr(0, dot)),
                       assignment.substr(dot + 1, equals - dot - 1), *value);
}

void RunCommand(Workspace& workspace, const std::string& text) {
    std::set<std::string_view> texts;
    for (const auto& component : World::FindAll<Component>(Search::IncludeInactive)) {
        for (const Action& command : component->GetType().commands) {
            if (command.name == text) return workspace.RunCommand(*component, command);
            texts.insert(command.name);
        }
    }
    throw ContentError("The scene has no command '{}'. Its commands are: {}", text, fmt::join(texts, "; "));
}

}  // namespace

Batch Batch::Parse(std::span<const std::string> arguments) {
    Batch batch;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // An option that needs a value but comes last matches no branch below and ends in the
        // usage error.
        const bool hasValue = i + 1 < arguments.size();
        if (arguments[i] == "--play") {
            batch.play = true;
        } else if (arguments[i] == "--scene" && hasValue) {
            batch.scene = arguments[++i];
        } else if (arguments[i] == "--set" && hasValue) {
            batch.assignments.push_back(arguments[++i]);
        } else if (arguments[i] == "--command" && hasValue) {
            batch.command = arguments[++i];
        } else {
            throw std::invalid_argument(Usage);
        }
    }
    if (batch.scene.empty()) throw std::invalid_argument(Usage);
    return batch;
}

void Batch::Run(Workspace& workspace) const {
    workspace.Open(scene);
    if (Scenes::ActiveName() != scene) return;  // The failed load has said why.
    if (play) workspace.Play();
    for (const std::string& assignment : assignments) Assign(workspace, assignment);
    if (command.empty()) return;

    // Taken before the command runs, so that only routines which it starts are waited for. One
    // that was already running might never end.
    const std::vector<RunningRoutine> earlier = RoutineRunner::Current().Running();
    RunCommand(workspace, command);
    for (const RunningRoutine& routine : RoutineRunner::Current().Running()) {
        if (std::ranges::count(earlier, routine) > 0) continue;
        while (routine.IsRunning()) workspace.GetRuntime().RunFrame(Time::PhysicsStep);
    }
}

}  // namespace Editor
