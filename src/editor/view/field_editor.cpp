/*
 * Draws ImGui widgets for the JSON of a described type and reports the fields that were changed.
 * EditFields hands each field to a ValueEditor, which picks a widget by the field's shape and
 * calls itself again for lists and records. The widgets edit the JSON in place and return whether
 * they changed it, and that answer travels up to EditFields, which then calls the setter with the
 * whole value of the top field.
 */
#include "editor/view/field_editor.h"

#include <imgui.h>
#include <imgui_stdlib.h>
#include <nlohmann/json.hpp>

#include "editor/document/field_writer.h"
#include "editor/document/json_text.h"
#include "editor/view/gui.h"
#include "engine/core/log.h"
#include "engine/scene/assets/assets.h"
#include "engine/scene/files/field_reader.h"
#include "engine/scene/world.h"

namespace Editor {

using namespace Engine;

namespace {

// Where the widgets start, as a share of the window's width: at about 175 in a window 380 wide.
constexpr float LabelShare = 0.46f;
constexpr const char* NumberFormat = "%g";

// Each of these draws one value, and tells whether it has changed it.

bool EditBool(Json& value) {
    bool flag = value.get<bool>();
    const bool isChanged = ImGui::Checkbox("##", &flag);
    value = flag;
    return isChanged;
}

bool EditNumber(Json& value, const FieldInfo& field, bool isWhole) {
    float number = value.get<float>();
    const char* format = isWhole ? "%.0f" : NumberFormat;
    // The change per pixel grows with the number: 0.01 at 1, but 0.5 at 100. Whole numbers move by
    // at least 0.2, so five pixels make a step.
    const float pace = std::max(isWhole ? 0.2f : 0.01f, std::abs(number) * 0.005f);
    // AlwaysClamp holds typed numbers to the range as well, not just dragged ones.
    const bool isChanged = field.range ? ImGui::SliderFloat("##", &number, field.range->min, field.range->max,
                                                            format, ImGuiSliderFlags_AlwaysClamp)
                                       : ImGui::DragFloat("##", &number, pace, 0.0f, 0.0f, format);
    // Written back only after a change, so merely drawing a number does not alter its JSON through
    // rounding.
    if (isChanged) value = isWhole ? Json(RoundToInt(number)) : NumberJson(number);
    return isChanged;
}

// ColorEdit4 reads and writes four floats, so a colour must come with four numbers. Other vectors
// may have any length.
bool EditNumbers(Json& value, bool isColor) {
    auto numbers = value.get<std::vector<float>>();
    const bool isChanged =
        isColor ? ImGui::ColorEdit4("##", numbers.data(), ImGuiColorEditFlags_DisplayHex)
                : ImGui::DragScalarN("##", ImGuiDataType_Float, numbers.data(),
                                     static_cast<int>(numbers.size()), 0.05f, nullptr, nullptr, NumberFormat);
    if (isChanged) std::ranges::transform(numbers, value.begin(), NumberJson);
    return isChanged;
}

bool EditText(Json& value, int lines) {
    auto text = value.get<std::string>();
    const ImVec2 size{0.0f, ImGui::GetTextLineHeightWithSpacing() * static_cast<float>(lines)};
    const bool isChanged =
        lines > 1 ? ImGui::InputTextMultiline("##", &text, size) : ImGui::InputText("##", &text);
    if (isChanged) value = text;
    return isChanged;
}

/// For curves, gradients and events: the designer writes them as a file has them, and presses Enter.
bool EditAsJson(Json& value) {
    // Made anew from the value in each frame; ImGui keeps its own copy of the text while the
    // designer is typing.
    std::string text = JsonText(value);
    if (!ImGui::InputText("##", &text, ImGuiInputTextFlags_EnterReturnsTrue)) return false;
    // If parsing throws, the error is logged and the value stays as it was.
    Attempt([&] { value = *ParseJson(text); });
    return true;
}

// Draws a preview of the curve above its editable JSON. The 48 samples run evenly from the first
// key's time to the last: for keys from 0 to 2 seconds, sample 0 is at 0 and sample 47 at 2.
bool EditCurve(Json& value) {
    const Curve curve = FieldReader(nullptr).Read<Curve>(value);
    std::array<float, 48> samples{};
    // An empty curve has no first or last key to ask for, so its samples stay at zero.
    for (std::size_t i = 0; i < samples.size() && !curve.IsEmpty(); ++i) {
        samples[i] = curve.Evaluate(Blend(curve.keys.front().time, curve.keys.back().time,
                                          static_cast<float>(i) / (samples.size() - 1.0f)));
    }
    ImGui::BeginGroup();
    // FLT_MAX for both limits lets ImGui fit the plot's height to the samples.
    ImGui::PlotLines("##plot", samples.data(), samples.size(), 0, nullptr, FLT_MAX, FLT_MAX, {0.0f, 40.0f});
    const bool isChanged = EditAsJson(value);
    ImGui::EndGroup();
    return isChanged;
}

bool EditLayers(Json& value) {
    if (!ImGui::BeginCombo("##", value.size() == NamesOf<Layer>.size() ? "All" : JsonText(value).c_str()))
        return false;
    // Gathered afresh from the checkboxes, so the names end up in the order of NamesOf<Layer>.
    Json chosen = Json::array();
    for (const char* name : NamesOf<Layer>) {
        bool isOn = std::find(value.begin(), value.end(), name) != value.end();
        ImGui::Checkbox(name, &isOn);
        if (isOn) chosen.push_back(name);
    }
    ImGui::EndCombo();
    // The exchange stores the new choice and yields the old one for the comparison.
    return std::exchange(value, chosen) != chosen;
}

class ValueEditor {
public:
    explicit ValueEditor(const SceneObject* from) : from_(from) {}

    bool EditField(const FieldInfo& field, Json& value) const {
        if (field.isHidden) return false;
        if (!field.heading.empty()) Gui::InBold([&] { ImGui::TextDisabled("%s", field.heading.c_str()); });
        ImGui::BeginDisabled(field.isReadOnly);
        const bool isChanged = EditRow(field.name, field, *field.shape, value);
        ImGui::EndDisabled();
        return isChanged;
    }

private:
    // Draws a label and its widget. Lists and records become tree nodes whose content is drawn
    // only while they are open; a closed one reports no change.
    bool EditRow(const std::string& label, const FieldInfo& field, const Shape& shape, Json& value) const {
        const bool isBranch = shape.kind == Shape::Kind::List || shape.kind == Shape::Kind::Record;
        // The widgets are labelled "##", so this id is what tells the rows apart.
        ImGui::PushID(label.c_str());
        ImGui::AlignTextToFramePadding();
        const bool isOpen = isBranch && ImGui::TreeNode("##branch", "%s", label.c_str());
        if (!isBranch) ImGui::TextUnformatted(label.c_str());
        // Refers to the item just drawn, the label or tree node, and so must come before the
        // widget.
        if (!field.tooltip.empty() && ImGui::IsItemHovered()) ImGui::SetTooltip("%s", field.tooltip.c_str());
        if (!isBranch) ImGui::SameLine(ImGui::GetWindowWidth() * LabelShare);

        // A tiny negative width stretches the widget to the right edge.
        ImGui::PushItemWidth(-FLT_MIN);
        const bool isChanged = (isOpen || !isBranch) && Edit(field, shape, value);
        ImGui::PopItemWidth();
        if (isOpen) ImGui::TreePop();
        ImGui::PopID();
        return isChanged;
    }

    bool Edit(const FieldInfo& field, const Shape& shape, Json& value) const {
        using Kind = Shape::Kind;
        switch (shape.kind) {
            case Kind::Bool: return EditBool(value);
            case Kind::Int:
            case Kind::Float: return EditNumber(value, field, shape.kind == Kind::Int);
            case Kind::Text: return EditText(value, field.lines);
            case Kind::Vec2:
            case Kind::Vec3:
            case Kind::Color: return EditNumbers(value, shape.kind == Kind::Color);
            case Kind::Curve: return EditCurve(value);
            case Kind::Gradient:
            case Kind::Event: return EditAsJson(value);
            case Kind::Layers: return EditLayers(value);
            case Kind::List: return EditList(field, *shape.element, value);
            case Kind::Record: return EditRecord(shape.type(), value);
            // Enums, assets and references to objects or components are picked from a list.
            default: return Choose(shape, value);
        }
    }

    bool EditRecord(const TypeInfo& type, Json& value) const {
        bool isChanged = false;
        // `|=` does not short-circuit, so the fields after a changed one are still drawn. A key
        // that is absent is added as null.
        for (const FieldInfo& field : type.fields) isChanged |= EditField(field, value[field.name]);
        return isChanged;
    }

    // Entries are drawn with the list's own field, so its range, tooltip and line count apply to
    // each of them.
    bool EditList(const FieldInfo& field, const Shape& element, Json& list) const {
        bool isChanged = false;
        for (std::size_t i = 0; i < list.size(); ++i)
            isChanged |= EditRow(std::to_string(i), field, element, list[i]);
        // Measured after the entries are drawn, so that a different size at the end means a button
        // was used. An added entry is not drawn in this pass.
        const std::size_t size = list.size();
        if (ImGui::SmallButton("Add")) list.push_back(NewEntry(element));
        ImGui::SameLine();
        if (ImGui::SmallButton("Remove last") && size > 0) list.erase(size - 1);
        return isChanged || list.size() != size;
    }

    static Json NewEntry(const Shape& shape) {
        using Kind = Shape::Kind;
        switch (shape.kind) {
            case Kind::Int:
            case Kind::Float: return 0;
            case Kind::Text: return "";
            case Kind::Vec2: return {0, 0};
            case Kind::Vec3: return {0, 0, 0};
            case Kind::Enum: return shape.names.front();
            case Kind::Record: return Json::object();
            default: return nullptr;
        }
    }

    bool Choose(const Shape& shape, Json& value) const {
        const std::string shown = value.is_string() ? value.get<std::string>()
                                  : value.is_null() ? "None"
                                                    : JsonText(value);
        if (!ImGui::BeginCombo("##", shown.c_str(), ImGuiComboFlags_HeightLarge)) return false;
        // Compared at the end, so picking the current value again counts as no change.
        const Json before = value;
        // An enum must keep one of its names, so only the other kinds can be emptied.
        if (shape.kind != Shape::Kind::Enum && ImGui::Selectable("None")) value = nullptr;
        for (const std::string& choice : ChoicesFor(shape)) {
            if (ImGui::Selectable(choice.c_str(), choice == shown)) value = choice;
        }
        ImGui::EndCombo();
        return value != before;
    }

    // Enums offer their names and assets their files. For the remaining kinds the live scene is
    // searched, inactive objects included, and the choices are paths as seen from from_.
    std::vector<std::string> ChoicesFor(const Shape& shape) const {
        if (shape.kind == Shape::Kind::Enum) return {shape.names.begin(), shape.names.end()};
        if (shape.kind == Shape::Kind::Asset) return FilesFor(shape.type());

        std::vector<std::string> choices;
        const FieldWriter writer(from_);
        if (shape.kind == Shape::Kind::Object) AddObjectsBelow(World::Top(), choices);
        for (const auto& component : World::FindAll<Component>(Search::IncludeInactive)) {
            if (shape.suits && shape.suits(*component)) choices.push_back(writer.PathTo(*component));
        }
        return choices;
    }

    void AddObjectsBelow(const SceneObject& parent, std::vector<std::string>& choices) const {
        for (int i = 0; i < parent.ChildCount(); ++i) {
            choices.push_back(FieldWriter(from_).PathTo(parent.Child(i)));
            AddObjectsBelow(parent.Child(i), choices);
        }
    }

    /// By the kind of file alone: one of the wrong type is refused when it is chosen.
    static std::vector<std::string> FilesFor(const TypeInfo& type) {
        std::vector<std::string> files = Assets::Folders().List("");
        std::erase_if(files, [&](const std::string& file) {
            // Types with a decodeAsset function take the files that are not JSON, and the others
            // only JSON. With it, "a.json" gives true == true and is dropped, while "a.png" is
            // kept.
            return file.ends_with(".json") == (type.decodeAsset != nullptr);
        });
        return files;
    }

    const SceneObject* from_;
};

}  // namespace

// `fields` is a copy, so a refused edit does not reach the caller's JSON. Each setter call has its
// own Attempt, and the remaining fields are drawn even after a refusal.
void EditFields(const TypeInfo& type, Json fields, const SceneObject* from, const SetFieldCall& set) {
    for (const FieldInfo& field : type.fields) {
        Json& value = fields[field.name];
        if (ValueEditor(from).EditField(field, value)) Attempt([&] { set(field.name, value); });
    }
}

}  // namespace Editor
