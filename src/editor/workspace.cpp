/*
 * Runs one scene in a runtime of its own and turns edits into changes to the scene's draft. Edits
 * are made on the live objects first, then the fields before and after are compared and the
 * differences written under the object's path in the file. The map from objects to paths is filled
 * only while editing, so during play the same calls change the live objects and draft nothing.
 */
#include "editor/workspace.h"

#include <fmt/format.h>
#include <unistd.h>

#include "editor/document/field_writer.h"
#include "editor/document/object_fields.h"
#include "editor/document/set_field.h"
#include "engine/scene/assets/assets.h"
#include "engine/scene/assets/template.h"
#include "engine/scene/files/content_error.h"
#include "engine/scene/scenes.h"

namespace Editor {

using namespace Engine;

namespace {

/// The menu places these for a player. A level that is played by itself needs them too.
constexpr std::string_view ManagersTemplate = "templates/Managers.json";

/// The object's own fields, then those of each component.
std::vector<Json> StateOf(const SceneObject& object) {
    std::vector<Json> state;
    state.push_back(FieldsOf(object));
    for (int i = 0; i < object.ComponentCount(); ++i) state.push_back(FieldsOf(object.ComponentAt(i)));
    return state;
}

// Relies on the components keeping their places between the two states. One that was added at the
// end in the meantime is not compared.
void AddChanges(const MappedObject& place, const std::vector<Json>& before, std::vector<Change>& changes) {
    const std::vector<Json> after = StateOf(*place.object);
    AddChanges(TypeOf<ObjectFields>(), before[0], after[0], place.path, changes);
    for (std::size_t i = 1; i < before.size(); ++i) {
        // Entry 0 is the object itself, so entry 1 belongs to component 0.
        const Component& component = place.object->ComponentAt(static_cast<int>(i) - 1);
        AddChanges(component.GetType(), before[i], after[i], place.path / "components" / component.Key(),
                   changes);
    }
}

/// A hook may tidy the component's fields. What it does to its object follows from them, and is not saved.
void TellOfEdit(Component& component) {
    const std::string name = component.Object().name;
    Guarded(component, [&] { component.OnEdited(); });
    if (!World::IsPlaying()) component.Object().name = name;  // References go by the name in the file.
}

}  // namespace

Json FieldsOf(Component& component) {
    // The cast gives the address of the whole derived component, which may differ from that of its
    // Component base.
    return FieldWriter(&component.Object()).WriteFields(component.GetType(), dynamic_cast<void*>(&component));
}

Json FieldsOf(const SceneObject& object) {
    return FieldWriter(nullptr).Write(ObjectFields::Of(object));
}

// The drafts take what they need from the settings before these are moved, which holds because
// drafts_ is declared first. The process id keeps the drafts of two running editors apart.
Workspace::Workspace(RuntimeSettings settings)
    : drafts_(settings.assets, settings.dataFolder / fmt::format("drafts-{}", getpid())),
      settings_(std::move(settings)) {
    // From here on the runtime reads its assets through the drafts' folders, so each restart sees
    // the edits.
    settings_.assets = drafts_.Folders();
    Start(WorldMode::Editing);
}

void Workspace::Open(const std::string& sceneName) {
    const std::vector<std::string> names = Scenes::Names();
    // Checked before anything changes, so a wrong name leaves the open scene as it was.
    if (std::ranges::count(names, sceneName) == 0) {
        throw ContentError("There is no scene '{}'. The scenes are: {}", sceneName, fmt::join(names, ", "));
    }
    sceneName_ = sceneName;
    Stop();
}

void Workspace::Play() {
    Start(WorldMode::Playing);
}

void Workspace::Stop() {
    Start(WorldMode::Editing);
}

void Workspace::Start(WorldMode mode) {
    // The map refers to objects of the old world, so it goes before the runtime does.
    objects_.clear();
    // Without this, make_unique would build the new runtime while the old one is still alive.
    runtime_.reset();
    settings_.mode = mode;
    // The sound is turned off in a copy, so that settings_ keeps the real output for the next
    // Play.
    RuntimeSettings settings = settings_;
    if (mode == WorldMode::Editing) settings.audioOutput = AudioOutput::None;
    runtime_ = std::make_unique<Runtime>(settings);
    if (sceneName_.empty()) return;

    const auto managers = IsPlaying() ? Assets::Load<Template>(ManagersTemplate) : nullptr;
    if (managers) World::Copy(managers);
    Scenes::Load(sceneName_);
    // A frame of no length carries out the load, so the objects exist when they are mapped below.
    runtime_->RunFrame(0.0f);
    // After a failed load the names differ, and the map stays empty.
    if (!IsPlaying() && Scenes::ActiveName() == sceneName_) objects_ = MapScene(Scenes::FileOf(sceneName_));
}

void Workspace::SetField(SceneObject& object, const std::string& field, const Json& value) {
    // The value is set in a copy of the fields. The object changes only in ApplyTo, between the
    // two states that Record compares.
    ObjectFields fields = ObjectFields::Of(object);
    Editor::SetField(nullptr, TypeOf<ObjectFields>(), &fields, field, value);
    Record(PlaceOf(object), [&] { fields.ApplyTo(object); });
}

void Workspace::SetField(Component& component, const std::string& field, const Json& value) {
    // All fields are compared rather than the one that was set, since OnEdited may change others
    // as well.
    const Json before = FieldsOf(component);
    Editor::SetField(&component.Object(), component.GetType(), dynamic_cast<void*>(&component), field, value);
    TellOfEdit(component);

    std::vector<Change> changes;
    // The base path is empty because Draft puts the component's own path in front.
    AddChanges(component.GetType(), before, FieldsOf(component), {}, changes);
    for (const Change& change : changes) Draft(component, change.path, change.value);
}

void Workspace::SetEnabled(Component& component, bool enabled) {
    component.SetEnabled(enabled);
    Draft(component, {"enabled"}, enabled);
}

void Workspace::AddComponent(SceneObject& object, const TypeInfo& type) {
    for (int i = 0; i < object.ComponentCount(); ++i) {
        // The key is the component's place in the file, so a second one of that type would share
        // its path.
        if (object.ComponentAt(i).Key() == type.name)
            throw ContentError("'{}' has a {} already", object.name, type.name);
    }
    Component& component = object.Add(type);
    // The empty entry puts the component into the draft even if all its fields keep their
    // defaults.
    Draft(component, {}, Json::object());
    // The component is added by now, so Record sees its fields before and after the hook.
    Record(PlaceOf(object), [&] { TellOfEdit(component); });
}

void Workspace::RunCommand(Component& component, const Action& command) {
    // A command may touch other objects than its own, so the whole scene is compared.
    Record(objects_, [&] { Guarded(component, [&] { command.run(component, {}); }); });
}

// Takes the state of each object, makes the edit, then drafts the differences together in one
// call. If the edit throws, nothing is drafted.
void Workspace::Record(std::span<const MappedObject> objects, const std::function<void()>& edit) {
    std::vector<std::vector<Json>> before;
    for (const MappedObject& place : objects) before.push_back(StateOf(*place.object));
    edit();
    std::vector<Change> changes;
    for (std::size_t i = 0; i < objects.size(); ++i) AddChanges(objects[i], before[i], changes);
    drafts_.Apply(Scenes::FileOf(sceneName_), changes);
}

// A view of one entry or none, into objects_. It is valid until the next Start clears the map, and
// it is also empty for an object that did not come from the scene's file.
std::span<const MappedObject> Workspace::PlaceOf(const SceneObject& object) const {
    const auto place =
        std::ranges::find(objects_, &object, [](const MappedObject& known) { return known.object.Get(); });
    return {place, place == objects_.end() ? 0u : 1u};
}

void Workspace::Draft(const Component& component, const JsonPath& inside, const Json& value) {
    // Runs once or not at all. For a component "Lamp" and the inner path "enabled", the change
    // goes to the object's path followed by components/Lamp/enabled.
    for (const MappedObject& place : PlaceOf(component.Object())) {
        Change change{place.path / "components" / component.Key(), value};
        change.path.insert(change.path.end(), inside.begin(), inside.end());
        drafts_.Apply(Scenes::FileOf(sceneName_), {&change, 1});
    }
}

}  // namespace Editor
