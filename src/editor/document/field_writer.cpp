/*
 * Turns values in memory into the JSON that a content file would hold, guided by their Shape.
 * Write picks the form by kind, and lists, records and event arguments lead back into it, so
 * nesting may go to any depth. References to objects and components become paths relative to
 * from_, which PathTo lengthens until they lead to the right object.
 */
#include "editor/document/field_writer.h"

#include <nlohmann/json.hpp>

#include "engine/scene/component.h"
#include "engine/scene/files/content_error.h"
#include "engine/scene/files/object_path.h"
#include "engine/scene/wired_event.h"

namespace Editor {

using namespace Engine;

namespace {

template <class T>
T& As(void* value) {
    // Nothing checks this cast: the shape's kind must match the real type behind the pointer.
    return *static_cast<T*>(value);
}

Json Numbers(std::initializer_list<float> numbers) {
    Json list = Json::array();
    for (const float number : numbers) list.push_back(NumberJson(number));
    return list;
}

Json ColorJson(const Color& color) {
    return Numbers({color.r, color.g, color.b, color.a});
}

Json CurveJson(const Curve& curve) {
    Json keys = Json::array();
    for (const Curve::Key& key : curve.keys)
        keys.push_back(Numbers({key.time, key.value, key.inTangent, key.outTangent}));
    return keys;
}

Json GradientJson(const Gradient& gradient) {
    Json stops = Json::array();
    for (const Gradient::Stop& stop : gradient.stops)
        stops.push_back(Json::array({NumberJson(stop.time), ColorJson(stop.color)}));
    return stops;
}

Json LayersJson(LayerMask mask) {
    Json names = Json::array();
    // Goes by the enum's names rather than by the mask, so equal masks give equal lists and
    // changes can be found by comparing the JSON.
    for (const char* name : NamesOf<Layer>) {
        if (mask.Contains(*EnumNamed<Layer>(name))) names.push_back(name);
    }
    return names;
}

/// One without a file is written in place, with the fields that differ from their defaults.
Json AssetJson(const AssetRef<Asset>& asset) {
    // An asset with a file is referred to by its path alone, and its fields stay in that file. No
    // asset, or one without a file or a described type, gives null.
    if (asset && !asset->Path().empty()) return asset->Path();
    if (!asset || !asset->DataType()) return nullptr;

    const TypeInfo& type = *asset->DataType();
    const auto fieldsOf = [&](const Asset& instance) {
        // The cast to void yields the start of the complete object, whatever base the reference
        // has, since the described fields are located from there. The const_cast is needed because
        // Write takes a mutable pointer.
        return FieldWriter(nullptr).WriteFields(type,
                                                const_cast<void*>(dynamic_cast<const void*>(&instance)));
    };
    // A fresh instance supplies the defaults. If only one of ten fields was changed, the result
    // holds "type" and that field.
    const Json defaults = fieldsOf(*type.newAsset());
    const Json fields = fieldsOf(*asset);
    Json json{{"type", type.name}};
    for (const auto& field : fields.items()) {
        if (field.value() != defaults[field.key()]) json[field.key()] = field.value();
    }
    return json;
}

bool Leads(const SceneObject& from, std::string_view path, const SceneObject& to) {
    try {
        // Compares addresses, because a path may well resolve, but to another object of the same
        // name. A path that resolves to nothing counts as not leading there.
        return &ObjectPath::Resolve(from, path) == &to;
    } catch (const ContentError&) {
        return false;
    }
}

}  // namespace

Json NumberJson(float number) {
    // Going through the shortest decimal text keeps 0.1f as 0.1; converted straight to double it
    // would become 0.10000000149011612. Adding 0.0f turns -0 into 0, and infinities and NaN, which
    // JSON cannot express, become 0.
    return std::isfinite(number) ? Json::parse(fmt::to_string(number + 0.0f)) : Json(0);
}

Json FieldWriter::Write(const Shape& shape, void* value) const {
    using Kind = Shape::Kind;
    switch (shape.kind) {
        case Kind::Bool: return As<bool>(value);
        case Kind::Int: return As<int>(value);
        case Kind::Float: return NumberJson(As<float>(value));
        case Kind::Text: return As<std::string>(value);
        case Kind::Vec2: return Numbers({As<Vec2>(value).x, As<Vec2>(value).y});
        case Kind::Vec3: return Numbers({As<Vec3>(value).x, As<Vec3>(value).y, As<Vec3>(value).z});
        case Kind::Color: return ColorJson(As<Color>(value));
        case Kind::Curve: return CurveJson(As<Curve>(value));
        case Kind::Gradient: return GradientJson(As<Gradient>(value));
        case Kind::Layers: return LayersJson(As<LayerMask>(value));
        case Kind::Object:
            return As<Ref<SceneObject>>(value) ? Json(PathTo(*As<Ref<SceneObject>>(value))) : Json();
        case Kind::Event: return WriteCalls(As<WiredEvent>(value).calls);
        case Kind::Enum:
            // An index past the end is written as the last name.
            return shape.names[std::min<std::size_t>(shape.getIndex(value), shape.names.size() - 1)];
        case Kind::Component:
            return shape.getComponent(value) ? Json(PathTo(*shape.getComponent(value))) : Json();
        case Kind::Asset: return AssetJson(shape.getAsset(value));
        case Kind::List: return WriteList(shape, value);
        case Kind::Record: return WriteFields(shape.type(), value);
    }
    return {};
}

Json FieldWriter::WriteFields(const TypeInfo& type, void* instance) const {
    Json fields = Json::object();
    for (const FieldInfo& field : type.fields)
        fields[field.name] = Write(*field.shape, field.locate(instance));
    return fields;
}

Json FieldWriter::WriteList(const Shape& shape, void* list) const {
    Json entries = Json::array();
    for (std::size_t i = 0; i < shape.size(list); ++i)
        entries.push_back(Write(*shape.element, shape.at(list, i)));
    return entries;
}

Json FieldWriter::WriteCalls(const std::vector<WiredCall>& calls) const {
    Json entries = Json::array();
    for (const WiredCall& call : calls) {
        // A call whose object is gone has no path to write and is left out.
        if (!call.object) continue;
        Json& entry = entries.emplace_back(Json{{"object", PathTo(*call.object)}, {"call", call.call}});
        const auto addArgument = [&]<class T>(const T& argument) {
            // monostate stands for a call without an argument, whose entry gets no "argument" key.
            if constexpr (!std::is_same_v<T, std::monostate>) entry["argument"] = Write(argument);
        };
        std::visit(addArgument, call.argument);
    }
    return entries;
}

std::string FieldWriter::PathTo(const SceneObject& object) const {
    if (&object == from_) return ".";
    std::string path = object.name;
    // Tries the bare name first and puts one parent in front per round. For a Wheel below Car,
    // "Wheel" is kept if it resolves to this very object; if it finds another Wheel, "Car/Wheel"
    // is tried next. At the topmost parent the path is returned as it stands. from_ must not be
    // null for an object that has a parent.
    for (Ref<SceneObject> above = object.Parent(); above && !Leads(*from_, path, object);
         above = above->Parent()) {
        path = above->name + "/" + path;
    }
    return path;
}

std::string FieldWriter::PathTo(const Component& component) const {
    // The key is added only when it differs from the type's name, as in "Car/Wheel:left" for the
    // key "left"; otherwise the object's path is enough.
    const bool isLabelled = component.Key() != component.GetType().name;
    return PathTo(component.Object()) + (isLabelled ? ":" + component.Key() : "");
}

}  // namespace Editor
