/*
 * Finds the template, offsets and scale that replace a map's model or special item. Two lists hold
 * the rows, one searched by model number and the other by type name, and both kinds of row share
 * the fields of Replacement. The Describe functions give the fields the names under which they are
 * stored and edited.
 */
#include "game/tools/mta_map_config.h"

#include <algorithm>

using namespace Engine;

namespace MtaImporter {

void MtaMapConfig::Replacement::Describe(Type<Replacement>& type) {
    // `template` is a C++ keyword, so the member cannot bear the field's name.
    type.Field("template", &Replacement::objectTemplate);
    type.Field("positionOffset", &Replacement::positionOffset);
    type.Field("rotationOffset", &Replacement::rotationOffset);
    type.Field("scaleMultiplier", &Replacement::scaleMultiplier);
}

void MtaMapConfig::ObjectMapping::Describe(Type<ObjectMapping>& type) {
    type.Field("name", &ObjectMapping::name);
    type.Field("modelId", &ObjectMapping::modelId);
    type.Inherits<Replacement>();
}

void MtaMapConfig::SpecialMapping::Describe(Type<SpecialMapping>& type) {
    type.Field("typeName", &SpecialMapping::typeName);
    type.Inherits<Replacement>();
}

void MtaMapConfig::Describe(Type<MtaMapConfig>& type) {
    type.Menu("MTA Importer/Map Config", "MtaMapConfig");
    type.Heading("Object Mappings");
    type.Field("mappings", &MtaMapConfig::mappings);
    type.Heading("Special Mappings (Pickups, Markers)");
    type.Field("specialMappings", &MtaMapConfig::specialMappings);
    type.Heading("Default Settings");
    type.Field("defaultTemplate", &MtaMapConfig::defaultTemplate);
}

AssetRef<Template> MtaMapConfig::GetTemplate(int id) const {
    const ObjectMapping* row = GetMapping(id);
    return row ? row->objectTemplate : defaultTemplate;
}

const MtaMapConfig::ObjectMapping* MtaMapConfig::GetMapping(int id) const {
    // The result points into the vector itself: adding or removing rows can leave it dangling, so
    // it should not be kept across edits.
    const auto row = std::ranges::find(mappings, id, &ObjectMapping::modelId);
    return row == mappings.end() ? nullptr : &*row;
}

// The name must match exactly, letter case included: "Pickup" does not find a row called "pickup".
// No default stands in for a missing row, so callers have to handle null.
const MtaMapConfig::SpecialMapping* MtaMapConfig::GetSpecialMapping(std::string_view type) const {
    const auto row = std::ranges::find(specialMappings, type, &SpecialMapping::typeName);
    return row == specialMappings.end() ? nullptr : &*row;
}

}  // namespace MtaImporter
