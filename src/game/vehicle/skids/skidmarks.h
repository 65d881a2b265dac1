#pragma once

#include <memory>
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"

namespace Corvane {

/// One car's tyre marks: a ring of sections, drawn as one ribbon mesh in world space.
class Skidmarks : public Engine::Component {
public:
    static constexpr int MaxSkidMarks = 2048;
    static constexpr float contact_Offset = 0.02f;  ///< Metres above the surface.
    static constexpr float MinDistance = 0.25f;     ///< Metres between the sections of a strip.
    static constexpr float MinDistanceSquare = MinDistance * MinDistance;
    static constexpr float MaxOpacity = 1.0f;

    /// In place of a section's index: there is no strip to continue.
    static constexpr int NoSection = -1;

    struct SkidMarkSection {
        Engine::Vec3 Pos;
        Engine::Vec3 Normal;
        Engine::Vec4 Tangent;  ///< Across the mark.
        Engine::Vec3 Posl;
        Engine::Vec3 Posr;
        Engine::Color32 Colour;
        int LastIndex = 0;  ///< The section before it in its strip.
    };

    static void Describe(Engine::Type<Skidmarks>& type);

    /// Continues the strip that ends at `lastIndex`, or starts one if that is no section or is far away.
    /// Gives the `lastIndex` for the next call.
    int AddSkidMark(const Engine::Vec3& pos, const Engine::Vec3& normal, float opacity, int lastIndex);
    int AddSkidMark(const Engine::Vec3& pos, const Engine::Vec3& normal, Engine::Color32 colour,
                    int lastIndex);

    Engine::AssetRef<Engine::Material> skidmarksMaterial;
    float SkidmarkWidth = 0.5f;  ///< Metres.

private:
    static constexpr Engine::Color32 black{0, 0, 0, 255};

    void OnCreated() override;
    void OnFirstFrame() override;
    void OnLateFrame() override;

    SkidMarkSection& Section(int index) { return skidmarks[static_cast<std::size_t>(index)]; }
    void Join(SkidMarkSection& section, SkidMarkSection& previous) const;
    void WriteQuad(const SkidMarkSection& section, const SkidMarkSection& previous);
    void WriteEdge(std::uint32_t firstVertex, const SkidMarkSection& section, float v);

    int markIndex = 0;  ///< The next section to write.
    std::vector<SkidMarkSection> skidmarks;
    std::shared_ptr<Engine::Mesh> marksMesh;
    Engine::Ref<Engine::MeshRenderer> mr;
    bool meshUpdated = false;
};

}  // namespace Corvane
