/*
 * Draws the widgets that edit a scene object with its components, or an open asset. They are
 * filled anew from the current values at each call, and a change goes through a callback to the
 * workspace or the asset. Attempt turns a refused checkbox or menu action into a line of the log.
 */
#include "editor/view/inspector.h"

#include <imgui.h>

#include "editor/document/object_fields.h"
#include "editor/view/field_editor.h"
#include "editor/view/gui.h"
#include "editor/view/type_menu.h"

namespace Editor {

using namespace Engine;

namespace {

void DrawCommandMenu(Workspace& workspace, Component& component) {
    const std::vector<Action>& commands = component.GetType().commands;
    if (commands.empty()) return;
    // Sets the button at the right end of the header's line: with content 300 wide and a label of
    // 60 it starts at 232.
    ImGui::SameLine(ImGui::GetContentRegionMax().x - ImGui::CalcTextSize("Commands").x - 8.0f);
    if (ImGui::Button("Commands")) ImGui::OpenPopup("commands");
    if (!ImGui::BeginPopup("commands")) return;
    for (const Action& command : commands) {
        if (ImGui::MenuItem(command.name.c_str())) Attempt([&] { workspace.RunCommand(component, command); });
    }
    ImGui::EndPopup();
}

void DrawComponent(Workspace& workspace, Component& component) {
    // The checkbox and the popup have the same names in each component, so the key has to tell
    // them apart.
    ImGui::PushID(component.Key().c_str());
    // The checkbox flips a copy, so after a refused edit the next frame shows the component's real
    // state.
    if (bool enabled = component.IsEnabled(); ImGui::Checkbox("##enabled", &enabled)) {
        Attempt([&] { workspace.SetEnabled(component, enabled); });
    }
    ImGui::SameLine();
    // The header spans the panel. Without the overlap flag it would take the clicks meant for the
    // button drawn over it.
    const bool isOpen = ImGui::CollapsingHeader(component.Key().c_str(), ImGuiTreeNodeFlags_AllowItemOverlap);
    DrawCommandMenu(workspace, component);
    if (isOpen) {
        EditFields(component.GetType(), FieldsOf(component), &component.Object(),
                   [&](const std::string& field, const Json& value) {
                       workspace.SetField(component, field, value);
                   });
    }
    ImGui::PopID();
}

void DrawAddMenu(Workspace& workspace, SceneObject& object) {
    if (ImGui::Button("Add Component", {-FLT_MIN, 0.0f})) ImGui::OpenPopup("add");
    if (!ImGui::BeginPopup("add")) return;
    if (const TypeInfo* type = PickComponentType()) Attempt([&] { workspace.AddComponent(object, *type); });
    ImGui::EndPopup();
}

}  // namespace

void Inspect(Workspace& workspace, SceneObject& object) {
    Gui::InBold([&] { ImGui::TextWrapped("%s", object.Path().c_str()); });
    EditFields(
        TypeOf<ObjectFields>(), FieldsOf(object), nullptr,
        [&](const std::string& field, const Json& value) { workspace.SetField(object, field, value); });
    ImGui::Separator();
    // The count is read again on each pass, as a command run in the loop may change it.
    for (int i = 0; i < object.ComponentCount(); ++i) DrawComponent(workspace, object.ComponentAt(i));
    ImGui::Separator();
    DrawAddMenu(workspace, object);
}

void Inspect(OpenAsset& asset) {
    Gui::InBold([&] { ImGui::TextWrapped("%s (%s)", asset.File().c_str(), asset.Type().name.c_str()); });
    EditFields(asset.Type(), asset.Fields(), nullptr,
               [&](const std::string& field, const Json& value) { asset.SetField(field, value); });
}

}  // namespace Editor
