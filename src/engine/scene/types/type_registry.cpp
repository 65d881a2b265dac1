/*
 * Keeps one TypeInfo for each name and runs the start-up hooks in the order they were added.
 */
#include "engine/scene/types/type_registry.h"

namespace Engine {

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    const auto found = All().find(name);
    return found == All().end() ? nullptr : found->second;
}

void TypeRegistry::RunStartUpHooks() const {
    for (const auto hook : startUpHooks_) hook();
}

void TypeRegistry::Add(const TypeInfo& type) {
    // emplace keeps an existing entry, so adding the same type twice is harmless, while a second
    // type of that name throws.
    const TypeInfo* known = types_.emplace(type.name, &type).first->second;
    if (known != &type) throw std::logic_error("two types are called " + type.name);
}

}  // namespace Engine
