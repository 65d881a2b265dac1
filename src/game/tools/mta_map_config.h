#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/assets/template.h"
#include "engine/scene/types/type.h"

namespace MtaImporter {

/// Says which template stands for each model and special item of an Mta map. The first row that fits counts.
class MtaMapConfig : public Engine::Asset {
public:
    /// What both kinds of row have. Files and the editor call `objectTemplate` "template".
    struct Replacement {
        static void Describe(Engine::Type<Replacement>& type);

        Engine::AssetRef<Engine::Template> objectTemplate;
        Engine::Vec3 positionOffset;
        Engine::Vec3 rotationOffset;  ///< Euler angles.
        Engine::Vec3 scaleMultiplier{1.0f};
    };

    struct ObjectMapping : Replacement {
        static void Describe(Engine::Type<ObjectMapping>& type);

        std::string name;
        int modelId = 0;
    };

    struct SpecialMapping : Replacement {
        static void Describe(Engine::Type<SpecialMapping>& type);

        std::string typeName;
    };

    static void Describe(Engine::Type<MtaMapConfig>& type);

    /// The row's template, even an empty one; `defaultTemplate` when there is no row.
    Engine::AssetRef<Engine::Template> GetTemplate(int id) const;

    // Null when there is none.
    const ObjectMapping* GetMapping(int id) const;
    const SpecialMapping* GetSpecialMapping(std::string_view type) const;

    std::vector<ObjectMapping> mappings;
    std::vector<SpecialMapping> specialMappings;
    Engine::AssetRef<Engine::Template> defaultTemplate;
};

}  // namespace MtaImporter
