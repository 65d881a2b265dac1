#pragma once

#include <stdexcept>

namespace Engine {

/// Base of the engine's services, of which one of each exists at a time: the runtime owns them.
/// Game code calls a module's static functions; its other members are for the frame loop and devices.
template <class T>
class Module {
public:
    static T& Current() {
        if (!current_) throw std::logic_error("the engine is not running");
        return static_cast<T&>(*current_);
    }

    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;

protected:
    Module() {
        if (current_) throw std::logic_error("the engine is already running");
        current_ = this;
    }
    ~Module() { current_ = nullptr; }

private:
    static inline Module* current_ = nullptr;
};

}  // namespace Engine
