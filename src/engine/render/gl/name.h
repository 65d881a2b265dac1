#pragma once

#include <utility>

// Thin owners of OpenGL objects. They need a current context from construction to destruction.
namespace Engine::Gl {

/// Owns the number by which OpenGL knows an object.
class Name {
public:
    using Generate = void (*)(int count, unsigned* names);
    using Delete = void (*)(int count, const unsigned* names);

    Name(Generate generate, Delete remove) : delete_(remove) { generate(1, &value_); }
    Name(Name&& other) noexcept : value_(std::exchange(other.value_, 0)), delete_(other.delete_) {}
    ~Name() { delete_(1, &value_); }

    operator unsigned() const { return value_; }

private:
    unsigned value_ = 0;
    Delete delete_;
};

}  // namespace Engine::Gl
