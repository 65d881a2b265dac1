#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/module.h"
#include "engine/scene/scene_load.h"

namespace Engine {

/// Replaces the running scene, always between frames. Every file in assets/scenes is a scene; a scene's
/// index is its place among their names. One that cannot be loaded logs one error and changes nothing.
class Scenes : public Module<Scenes> {
public:
    static std::vector<std::string> Names();
    static int Count() { return static_cast<int>(Names().size()); }
    static bool CanLoad(std::string_view name);
    static std::string FileOf(std::string_view name);

    /// Empty, and -1, before the first load.
    static const std::string& ActiveName() { return Current().activeName_; }
    static int ActiveIndex();

    /// Happens at the start of the next frame. Of several requests in one frame the last counts.
    static void Load(std::string name) { Current().requested_ = std::move(name); }
    static void Load(int index) { Load(NameAt(index)); }

    static std::shared_ptr<SceneLoad> LoadInBackground(std::string name);
    static std::shared_ptr<SceneLoad> LoadInBackground(int index) { return LoadInBackground(NameAt(index)); }

    /// Raised after the new objects were created and enabled, before their first frame.
    static Event<>& OnLoaded() { return Current().onLoaded_; }

    void CarryOutLoads();

    /// For a caller whose clock runs faster than the disk.
    void WaitForWorkers() const;

private:
    static std::string NameAt(int index);
    void Advance(SceneLoad& load);

    std::string activeName_;
    std::optional<std::string> requested_;
    std::vector<std::shared_ptr<SceneLoad>> background_;
    Event<> onLoaded_;
};

}  // namespace Engine
