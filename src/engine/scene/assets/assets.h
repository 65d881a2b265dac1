#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/module.h"
#include "engine/scene/assets/asset.h"
#include "engine/scene/assets/asset_folders.h"
#include "engine/scene/files/json.h"
#include "engine/scene/types/type.h"

namespace Engine {

/// Reads each asset once, and keeps it for as long as some scene uses it.
class Assets : public Module<Assets> {
public:
    /// Logs an error and gives nothing for an asset that is missing or malformed.
    template <class T>
    static AssetRef<T> Load(std::string_view path) {
        return std::static_pointer_cast<const T>(Current().ReadOrLog(path, TypeOf<T>()));
    }

    /// The data asset of that name in the resources folder. It is no error to have none.
    template <class T>
    static AssetRef<T> LoadResource(std::string_view name) {
        const std::string path = "resources/" + std::string(name) + ".json";
        return Folders().Contains(path) ? Load<T>(path) : nullptr;
    }

    static const AssetFolders& Folders() { return Current().folders_; }

    explicit Assets(AssetFolders folders) : folders_(std::move(folders)) {}

    /// Throws a ContentError for a bad template or data asset. The game can do without a picture,
    /// model or clip: a bad one is logged, once, and gives nothing.
    AssetRef<Asset> Read(std::string_view path, const TypeInfo& expected);

    /// A data asset written out in a field. Equal texts give the same asset.
    AssetRef<Asset> ReadInPlace(const Json& json, const TypeInfo& expected);

    void DropUnused();

private:
    AssetRef<Asset> ReadOrLog(std::string_view path, const TypeInfo& expected);
    std::shared_ptr<Asset> ReadDocument(const std::string& path, const TypeInfo& expected);
    std::shared_ptr<Asset> Decode(const std::string& path, const TypeInfo& expected);
    static std::shared_ptr<Asset> ReadData(const Json& json, const TypeInfo& expected);

    AssetFolders folders_;
    std::map<std::string, AssetRef<Asset>> loaded_;
    std::set<std::string> beingRead_;
    std::set<std::string> undecodable_;
};

}  // namespace Engine
