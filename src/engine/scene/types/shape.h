/*
 * Lets code that knows a field only as a `void*` read and write it. ShapeOf picks a constant Shape
 * for each C++ type at compile time: a plain kind for built-in values, and function pointers from
 * the Access templates for enumerations, references, assets and lists. A caller looks at the kind
 * first, since the pointers that belong to other kinds stay null, and then passes the address of a
 * value of exactly the type that the shape was made for.
 */
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/core/enum_names.h"
#include "engine/core/gradient.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/assets/asset.h"
#include "engine/scene/layer.h"
#include "engine/scene/types/type_info.h"

namespace Engine {

// Declarations are enough, as both classes serve here only as template arguments.
class SceneObject;
class WiredEvent;

// Defined in type.h, which includes this header. The shapes need just its address, so no type is
// described while they are built.
template <class T>
const TypeInfo& TypeOf();

/// How to handle a field's value through a `void*`, for files and the editor.
struct Shape {
    /// Up to Event, each kind is one C++ type, which the pointer can be cast to.
    enum class Kind {
        Bool,
        Int,
        Float,
        Text,
        Vec2,
        Vec3,
        Color,
        Curve,
        Gradient,
        Layers,
        Object,
        Event,
        // From here on one kind covers many C++ types, so the value is reached through the
        // functions below or, for a record, through the fields of its type.
        Enum,
        Component,
        Asset,
        List,
        Record,
    };

    // Stands first so that the short specializations can set it by position and leave the rest at
    // its defaults.
    Kind kind;

    // Enum
    std::span<const char* const> names;
    int (*getIndex)(const void*) = nullptr;
    void (*setIndex)(void*, int) = nullptr;

    // Component
    const std::type_info* componentType = nullptr;
    bool (*suits)(const Component&) = nullptr;
    Component* (*getComponent)(const void*) = nullptr;
    bool (*setComponent)(void*, Component*) = nullptr;  ///< False for null or one of another type.

    // Asset and Record
    TypeGetter type = nullptr;
    AssetRef<Asset> (*getAsset)(const void*) = nullptr;
    void (*setAsset)(void*, const AssetRef<Asset>&) = nullptr;

    // List
    const Shape* element = nullptr;
    std::size_t (*size)(const void*) = nullptr;
    void (*resize)(void*, std::size_t) = nullptr;
    // The index must be below size, as it is not checked. A resize can move the entries, so a
    // pointer from before it must not be used after.
    void* (*at)(void*, std::size_t) = nullptr;
};

/// Whatever is not named below is a record with a Describe of its own.
template <class T>
inline constexpr Shape ShapeOf{.kind = Shape::Kind::Record, .type = &TypeOf<T>};

// clang-format off
template <> inline constexpr Shape ShapeOf<bool>{Shape::Kind::Bool};
template <> inline constexpr Shape ShapeOf<int>{Shape::Kind::Int};
template <> inline constexpr Shape ShapeOf<float>{Shape::Kind::Float};
template <> inline constexpr Shape ShapeOf<std::string>{Shape::Kind::Text};
template <> inline constexpr Shape ShapeOf<Vec2>{Shape::Kind::Vec2};
template <> inline constexpr Shape ShapeOf<Vec3>{Shape::Kind::Vec3};
template <> inline constexpr Shape ShapeOf<Color>{Shape::Kind::Color};
template <> inline constexpr Shape ShapeOf<Curve>{Shape::Kind::Curve};
template <> inline constexpr Shape ShapeOf<Gradient>{Shape::Kind::Gradient};
template <> inline constexpr Shape ShapeOf<LayerMask>{Shape::Kind::Layers};
template <> inline constexpr Shape ShapeOf<Ref<SceneObject>>{Shape::Kind::Object};
template <> inline constexpr Shape ShapeOf<WiredEvent>{Shape::Kind::Event};
// clang-format on

template <NamedEnum E>
inline constexpr auto NamesOf = EnumNames(E{});

// The index is the enumerator's own value, so one equal to 2 has index 2, and setIndex casts back
// whatever number it is given. NamesOf is a variable of its own because the span in the shape does
// not own the names.
template <NamedEnum E>
inline constexpr Shape ShapeOf<E>{
    .kind = Shape::Kind::Enum,
    .names = NamesOf<E>,
    .getIndex = [](const void* value) { return static_cast<int>(*static_cast<const E*>(value)); },
    .setIndex = [](void* value, int index) { *static_cast<E*>(value) = static_cast<E>(index); },
};

template <class T>
struct ComponentAccess {
    static bool Suits(const Component& target) { return dynamic_cast<const T*>(&target) != nullptr; }
    // The dynamic_cast also allows a T that is an interface beside Component: it finds the
    // Component part of the same object. An empty reference gives null.
    static Component* Get(const void* value) {
        return dynamic_cast<Component*>(static_cast<const Ref<T>*>(value)->Get());
    }
    // A target of another type casts to null, and that null is stored. False therefore means that
    // the reference is now empty, not that it kept its old target.
    static bool Set(void* value, Component* target) {
        return static_cast<bool>(*static_cast<Ref<T>*>(value) = dynamic_cast<T*>(target));
    }
};

// Ref<SceneObject> does not come here, because its full specialization above takes precedence.
template <class T>
inline constexpr Shape ShapeOf<Ref<T>>{
    .kind = Shape::Kind::Component,
    .componentType = &typeid(T),
    .suits = &ComponentAccess<T>::Suits,
    .getComponent = &ComponentAccess<T>::Get,
    .setComponent = &ComponentAccess<T>::Set,
};

template <class T>
struct AssetAccess {
    static AssetRef<Asset> Get(const void* value) { return *static_cast<const AssetRef<T>*>(value); }
    // An asset of another type leaves the field null, and the caller is not told. On a match the
    // field shares ownership.
    static void Set(void* value, const AssetRef<Asset>& asset) {
        *static_cast<AssetRef<T>*>(value) = std::dynamic_pointer_cast<const T>(asset);
    }
};

template <class T>
inline constexpr Shape ShapeOf<AssetRef<T>>{
    .kind = Shape::Kind::Asset,
    .type = &TypeOf<T>,
    .getAsset = &AssetAccess<T>::Get,
    .setAsset = &AssetAccess<T>::Set,
};

template <class T>
struct ListAccess {
    static std::size_t Size(const void* list) { return static_cast<const std::vector<T>*>(list)->size(); }
    static void Resize(void* list, std::size_t size) { static_cast<std::vector<T>*>(list)->resize(size); }
    static void* At(void* list, std::size_t index) { return &(*static_cast<std::vector<T>*>(list))[index]; }
};

template <class T>
inline constexpr Shape ShapeOf<std::vector<T>>{
    .kind = Shape::Kind::List,
    .element = &ShapeOf<T>,
    .size = &ListAccess<T>::Size,
    .resize = &ListAccess<T>::Resize,
    .at = &ListAccess<T>::At,
};

}  // namespace Engine
