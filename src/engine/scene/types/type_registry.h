#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/core/module.h"
#include "engine/scene/types/type.h"

namespace Engine {

/// The components and data assets that files may name. Each module adds its own.
class TypeRegistry : public Module<TypeRegistry> {
public:
    using TypesByName = std::map<std::string_view, const TypeInfo*>;

    /// Null when there is none.
    static const TypeInfo* Find(std::string_view name);
    static const TypesByName& All() { return Current().types_; }

    template <class... Types>
    void Add() {
        (Add(TypeOf<Types>()), ...);
    }

    /// The hook runs at every start of the engine, before the first scene loads.
    void AddStartUpHook(void (*hook)()) { startUpHooks_.push_back(hook); }
    void RunStartUpHooks() const;

private:
    void Add(const TypeInfo& type);

    TypesByName types_;
    std::vector<void (*)()> startUpHooks_;
};

/// A module's function that adds its types and hooks.
using Registration = void (*)(TypeRegistry&);

}  // namespace Engine
