/*
 * Turns JSON into the fields of described types. ReadFields() looks up each name in the TypeInfo
 * and hands the value to Read(), which picks a conversion by the shape's kind. Lists and records
 * lead back into Read() and ReadFields(), so nested data takes the same path. The free helpers
 * need no object to start from, while references to objects and components are resolved from
 * from_. Fields are written as they are read, so an error leaves the earlier ones set.
 */
#include "engine/scene/files/field_reader.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/scene/assets/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/files/content_error.h"
#include "engine/scene/files/object_path.h"
#include "engine/scene/wired_event.h"

namespace Engine {
namespace {

// `T` must be the exact type of the field behind `place`, as the cast from void* is unchecked.
template <class T>
void Assign(void* place, T value) {
    *static_cast<T*>(place) = std::move(value);
}

template <int Count>
glm::vec<Count, float> AsVector(const Json& json) {
    if (!json.is_array() || json.size() != Count) throw ContentError("expected a list of {} numbers", Count);
    glm::vec<Count, float> vector;
    for (int i = 0; i < Count; ++i) vector[i] = AsFloat(json[static_cast<std::size_t>(i)]);
    return vector;
}

Color AsColor(const Json& json) {
    if (json.is_string()) {
        if (const auto color = Color::FromHex(AsText(json))) return *color;
        throw ContentError("expected a colour such as \"#ff8800\", not {}", json.dump());
    }
    const Vec4 channels = AsVector<4>(json);
    return {channels.r, channels.g, channels.b, channels.a};
}

// The first key decides the form for all: two numbers a key, or four with tangents. After a first
// key of [0, 0], a key of four numbers is refused, and so is the reverse. Keys of two numbers
// leave the tangents to Curve::Smooth().
Curve AsCurve(const Json& json) {
    const bool hasTangents = !ExpectList(json).empty() && json[0].size() == 4;
    std::vector<Curve::Key> keys;
    for (const Json& item : json) {
        const Vec4 key = hasTangents ? AsVector<4>(item) : Vec4(AsVector<2>(item), 0, 0);
        keys.push_back({key[0], key[1], key[2], key[3]});
    }
    if (!std::ranges::is_sorted(keys, {}, &Curve::Key::time)) throw ContentError("the keys' times must rise");
    return hasTangents ? Curve{keys} : Curve::Smooth(keys);
}

Gradient AsGradient(const Json& json) {
    Gradient gradient;
    for (const Json& stop : ExpectList(json)) {
        if (ExpectList(stop).size() != 2) throw ContentError("expected [time, colour]");
        gradient.stops.push_back({AsFloat(stop[0]), AsColor(stop[1])});
    }
    // Equal neighbouring times pass; only a step back is refused.
    if (!std::ranges::is_sorted(gradient.stops, {}, &Gradient::Stop::time))
        throw ContentError("the stops' times must rise");
    return gradient;
}

// Gives the position of the name in `names`, matched by exact spelling. Among "Low" and "High",
// the text "High" gives 1 and "high" is refused.
int AsIndexIn(std::span<const char* const> names, const Json& json) {
    const auto name = std::ranges::find(names, AsText(json));
    if (name == names.end())
        throw ContentError("expected one of {}, not {}", fmt::join(names, ", "), json.dump());
    return static_cast<int>(name - names.begin());
}

LayerMask AsLayers(const Json& json) {
    LayerMask mask{0};
    // The cast needs the values of Layer to run from 0 in the order of NamesOf<Layer>.
    for (const Json& name : ExpectList(json)) mask.Add(static_cast<Layer>(AsIndexIn(NamesOf<Layer>, name)));
    return mask;
}

// What is neither true or false nor a text must be a number, so 3 becomes 3.0f, and null or a list
// throws.
ActionArgument AsArgument(const Json& json) {
    if (json.is_boolean()) return AsBool(json);
    if (json.is_string()) return AsText(json);
    return AsFloat(json);
}

// Null clears the reference, braces hold the asset itself, and a text is the path of its file.
AssetRef<Asset> AsAsset(const Json& json, const TypeInfo& type) {
    if (json.is_null()) return nullptr;
    if (json.is_object()) return Assets::Current().ReadInPlace(json, type);
    return Assets::Current().Read(AsText(json), type);
}

}  // namespace

void FieldReader::ReadFields(const Json& json, const TypeInfo& type, void* instance,
                             std::string_view ownKey) const {
    for (const auto& item : ExpectObject(json).items()) {
        if (!ownKey.empty() && item.key() == ownKey) continue;
        Within([&] { return fmt::format("field '{}'", item.key()); },
               [&] {
                   const FieldInfo* field = type.FindField(item.key());
                   if (!field) throw ContentError("{} has no such field", type.name);
                   Read(item.value(), *field->shape, field->locate(instance));
               });
    }
}

void FieldReader::Read(const Json& json, const Shape& shape, void* value) const {
    using Kind = Shape::Kind;
    switch (shape.kind) {
        case Kind::Bool: return Assign(value, AsBool(json));
        case Kind::Int: return Assign(value, AsInt(json));
        case Kind::Float: return Assign(value, AsFloat(json));
        case Kind::Text: return Assign(value, AsText(json));
        case Kind::Vec2: return Assign(value, AsVector<2>(json));
        case Kind::Vec3: return Assign(value, AsVector<3>(json));
        case Kind::Color: return Assign(value, AsColor(json));
        case Kind::Curve: return Assign(value, AsCurve(json));
        case Kind::Gradient: return Assign(value, AsGradient(json));
        case Kind::Layers: return Assign(value, AsLayers(json));
        case Kind::Object: return Assign(value, Ref(json.is_null() ? nullptr : &FindObject(AsText(json))));
        // Only `calls` is replaced; the rest of the WiredEvent is left alone.
        case Kind::Event: return Assign(&static_cast<WiredEvent*>(value)->calls, ReadCalls(json));
        // The field's enum type is not known here, so the shape stores the index through its own
        // setter.
        case Kind::Enum: return shape.setIndex(value, AsIndexIn(shape.names, json));
        case Kind::Component: return ReadComponent(json, shape, value);
        case Kind::Asset: return shape.setAsset(value, AsAsset(json, shape.type()));
        case Kind::List: return ReadList(json, shape, value);
        case Kind::Record: return ReadFields(json, shape.type(), value);
    }
}

SceneObject& FieldReader::FindObject(std::string_view path) const {
    if (!from_) throw ContentError("an asset cannot refer to an object");
    return ObjectPath::Resolve(*from_, path);
}

// A reference is written 'path' or 'path:key' and split at the first colon: '../Lamp:Light#left'
// seeks the component with the key 'Light#left' on '../Lamp'. Without a key, the first component
// that setComponent() accepts is taken.
void FieldReader::ReadComponent(const Json& json, const Shape& shape, void* value) const {
    // Cleared first, so that null, or a search that fails, leaves no earlier reference behind.
    shape.setComponent(value, nullptr);
    if (json.is_null()) return;

    const std::string_view text = AsText(json);
    const std::size_t colon = text.find(':');
    const SceneObject& object = FindObject(text.substr(0, colon));
    for (int i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        const bool isMeant = colon == std::string_view::npos || component.Key() == text.substr(colon + 1);
        if (isMeant && shape.setComponent(value, &component)) return;
    }
    throw ContentError("there is no {} at '{}'", SimpleTypeName(*shape.componentType), text);
}

void FieldReader::ReadList(const Json& json, const Shape& shape, void* list) const {
    // Emptied first so that the entries start fresh. Otherwise a record in entry 0 would keep old
    // values for the fields that its new JSON leaves out.
    shape.resize(list, 0);
    shape.resize(list, ExpectList(json).size());
    for (std::size_t i = 0; i < json.size(); ++i) {
        Within([&] { return fmt::format("entry {}", i); },
               [&] { Read(json[i], *shape.element, shape.at(list, i)); });
    }
}

std::vector<WiredCall> FieldReader::ReadCalls(const Json& json) const {
    std::vector<WiredCall> calls;
    for (const Json& entry : ExpectList(json)) {
        WiredCall& call = calls.emplace_back();
        for (const auto& item : ExpectObject(entry).items()) {
            if (item.key() == "object") {
                call.object = FindObject(AsText(item.value()));
            } else if (item.key() == "call") {
                call.call = AsText(item.value());
            } else if (item.key() == "argument") {
                call.argument = AsArgument(item.value());
            } else {
                throw ContentError("a call has no field '{}'", item.key());
            }
        }
        // Asked only once the entry's fields are all in, since they may come in any order.
        if (const std::string problem = call.Problem(); !problem.empty()) throw ContentError("{}", problem);
    }
    return calls;
}

}  // namespace Engine
