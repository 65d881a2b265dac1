/*
 * Loads assets and keeps them in one map, so that equal requests share one object. Files are keyed
 * by path and assets written in place by their type and text. Documents are built field by field
 * and may lead to further reads, while other files go to the decoder of the expected type. A bad
 * document throws, but a file that cannot be decoded is logged and gives null.
 */
#include "engine/scene/assets/assets.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/scene/assets/template.h"
#include "engine/scene/files/blueprint.h"
#include "engine/scene/files/content_error.h"
#include "engine/scene/files/field_reader.h"
#include "engine/scene/types/required_fields.h"
#include "engine/scene/types/type_registry.h"

namespace Engine {
namespace {

/// What its "type" names or, without one, what is expected.
const TypeInfo& DataTypeOf(const Json& json, const TypeInfo& expected) {
    ExpectObject(json);
    // A document may name a more specific type than the field expects; whether it fits is settled
    // later by Checked.
    const TypeInfo* type = json.contains("type") ? TypeRegistry::Find(AsText(json["type"])) : &expected;
    if (!type || !type->newAsset)
        throw ContentError("field 'type': expected the name of a kind of data asset");
    return *type;
}

const AssetRef<Asset>& Checked(const AssetRef<Asset>& asset, const TypeInfo& expected) {
    if (!expected.isAsset(*asset)) throw ContentError("expected a {}", expected.name);
    return asset;
}

}  // namespace

AssetRef<Asset> Assets::Read(std::string_view pathView, const TypeInfo& expected) {
    const std::string path(pathView);
    if (const auto found = loaded_.find(path); found != loaded_.end())
        return Checked(found->second, expected);

    const auto asset = path.ends_with(".json") ? ReadDocument(path, expected) : Decode(path, expected);
    if (!asset) return nullptr;
    asset->path_ = path;
    // Checked on each request, since the same path may be asked for as different types. The asset
    // is stored before the check, so it stays loaded even if the check throws.
    return Checked(loaded_[path] = asset, expected);
}

AssetRef<Asset> Assets::ReadInPlace(const Json& json, const TypeInfo& expected) {
    const std::string key = expected.name + json.dump();
    // Needs no new check: the expected type is part of the key, and only assets that passed are
    // stored.
    if (const auto found = loaded_.find(key); found != loaded_.end()) return found->second;
    const AssetRef<Asset> asset = ReadData(json, expected);
    return loaded_[key] = Checked(asset, expected);
}

// A count of 1 means that only the map still holds the asset.
void Assets::DropUnused() {
    // Dropping one may leave those that it named unused in turn.
    while (std::erase_if(loaded_, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) {
    }
}

AssetRef<Asset> Assets::ReadOrLog(std::string_view path, const TypeInfo& expected) {
    try {
        return Read(path, expected);
    } catch (const ContentError& error) {
        Log::Error("Cannot load '{}': {}", path, error.what());
        return nullptr;
    }
}

std::shared_ptr<Asset> Assets::ReadDocument(const std::string& path, const TypeInfo& expected) {
    // The path is already in the set when reading this document led back to it, which would
    // otherwise recurse without end.
    if (!beingRead_.insert(path).second) throw ContentError("'{}' contains itself", path);
    const auto finish = [&](const std::string* read) { beingRead_.erase(*read); };
    // Owns nothing: the pointer is there so that its deleter takes the path out of the set on
    // return and on a throw alike.
    const std::unique_ptr<const std::string, decltype(finish)> reading(&path, finish);

    if (&expected == &TypeOf<Template>()) return std::make_shared<Template>(ReadTemplateFile(folders_, path));
    const auto document = ReadJsonFile(folders_, path);
    return Within([&] { return path; }, [&] { return ReadData(*document, expected); });
}

std::shared_ptr<Asset> Assets::Decode(const std::string& path, const TypeInfo& expected) {
    if (!expected.decodeAsset) throw ContentError("expected a .json file, not '{}'", path);
    // A file that failed is not tried again, so its error is logged once and not at each request.
    if (undecodable_.contains(path)) return nullptr;
    try {
        return expected.decodeAsset(folders_.Locate(path));
    } catch (const std::exception& error) {
        Log::Error("Cannot load '{}': {}", path, error.what());
        undecodable_.insert(path);
        return nullptr;
    }
}

std::shared_ptr<Asset> Assets::ReadData(const Json& json, const TypeInfo& expected) {
    const TypeInfo& type = DataTypeOf(json, expected);
    std::shared_ptr<Asset> asset = type.newAsset();
    // Casting to void gives the start of the complete object, whatever its place relative to the
    // Asset base.
    void* instance = dynamic_cast<void*>(asset.get());
    asset->dataType_ = &type;

    FieldReader(nullptr).ReadFields(json, type, instance, "type");
    // Comes before OnLoaded, which can thus rely on the required fields.
    if (const auto missing = FirstMissingField(type, instance))
        throw ContentError("field '{}': is required", *missing);
    try {
        asset->OnLoaded();
    } catch (const std::exception& error) {
        throw ContentError("{}: {}", type.name, error.what());
    }
    return asset;
}

}  // namespace Engine
