#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/type_name.h"
#include "engine/scene/types/shape.h"
#include "engine/scene/types/type_info.h"

namespace Engine {

/// What a class's `static void Describe(Type<T>& type)` speaks to. The one description drives loading,
/// copying, the editor's view and the check of required fields. Defaults stand on the members.
template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : info_(info) {}

    /// Is shown above the next field.
    void Heading(std::string text) { heading_ = std::move(text); }

    template <class Value, class Owner>
    FieldInfo& Field(std::string name, Value Owner::*member) {
        return info_.fields.emplace_back(FieldInfo{
            .name = std::move(name),
            .shape = &ShapeOf<Value>,
            .locate = [member](void* instance) -> void* { return &(static_cast<T*>(instance)->*member); },
            .heading = std::exchange(heading_, {}),
        });
    }

    /// Takes over what a base class describes.
    template <class Base>
    void Inherits() {
        const TypeInfo& base = TypeOf<Base>();
        for (FieldInfo field : base.fields) {
            field.locate = [inBase = field.locate](void* instance) {
                return inBase(static_cast<Base*>(static_cast<T*>(instance)));
            };
            info_.fields.push_back(std::move(field));
        }
        info_.commands.insert(info_.commands.end(), base.commands.begin(), base.commands.end());
        info_.actions.insert(info_.actions.end(), base.actions.begin(), base.actions.end());
        info_.companions.insert(info_.companions.end(), base.companions.begin(), base.companions.end());
        info_.runsInEditor |= base.runsInEditor;
    }

    /// An entry in the component's menu in the editor.
    template <class Method>
    void Command(std::string text, Method method) {
        info_.commands.push_back(WithoutArgument(std::move(text), method));
    }

    /// An operation that designers may put on a WiredEvent.
    template <class Method>
    requires std::is_invocable_v<Method, T&>
    void Callable(std::string name, Method method) {
        info_.actions.push_back(WithoutArgument(std::move(name), method));
    }

    /// The same with a bool, int, float, string or enumeration for the designer to give.
    template <class Result, class Owner, class Parameter>
    void Callable(std::string name, Result (Owner::*method)(Parameter)) {
        using Value = std::remove_cvref_t<Parameter>;
        const auto run = [method](Component& self, const ActionArgument& argument) {
            (static_cast<T&>(self).*method)(ArgumentAs<Value>(argument).value());
        };
        info_.actions.push_back({std::move(name), &Accepts<Value>, run});
    }

    /// A component that is added to the object along with this one, unless it is there.
    template <class Companion>
    void Needs() {
        info_.companions.push_back(&TypeOf<Companion>);
    }

    /// For what makes a scene visible or solid: it gets its callbacks while the game is not running too.
    void RunsInEditor() { info_.runsInEditor = true; }

    /// Its place in the add-component menu, or for a data asset in the asset menu.
    void Menu(std::string path, std::string defaultFileName = {}) {
        info_.menuPath = std::move(path);
        info_.defaultFileName = std::move(defaultFileName);
    }

private:
    template <class Method>
    static Action WithoutArgument(std::string name, Method method) {
        const auto run = [method](Component& self, const ActionArgument&) {
            (static_cast<T&>(self).*method)();
        };
        return {std::move(name), &Accepts<std::monostate>, run};
    }

    TypeInfo& info_;
    std::string heading_;
};

template <class T>
TypeInfo DescribeType() {
    TypeInfo info{.name = SimpleTypeName(typeid(T))};
    if constexpr (std::is_base_of_v<Component, T>) {
        if constexpr (std::is_default_constructible_v<T>)
            info.newComponent = []() -> Component* { return new T(); };
        info.isInstance = [](const Component& other) { return dynamic_cast<const T*>(&other) != nullptr; };
    } else if constexpr (std::is_base_of_v<Asset, T>) {
        if constexpr (std::is_default_constructible_v<T>) {
            info.newAsset = []() -> std::shared_ptr<Asset> { return std::make_shared<T>(); };
        }
        if constexpr (requires(std::filesystem::path file) { T::Decode(file); }) {
            info.decodeAsset = [](const std::filesystem::path& file) -> std::shared_ptr<Asset> {
                return T::Decode(file);
            };
        }
        info.isAsset = [](const Asset& other) { return dynamic_cast<const T*>(&other) != nullptr; };
    } else {
        static_assert(
            requires(Type<T> type) { T::Describe(type); },
            "a field's type needs a Describe or, if it is an enumeration, EnumNames");
    }
    if constexpr (requires(Type<T> type) { T::Describe(type); }) {
        Type<T> type(info);
        T::Describe(type);
    }
    return info;
}

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo info = DescribeType<T>();
    return info;
}

}  // namespace Engine
