#pragma once

#include <memory>
#include <string>

namespace Engine {

struct TypeInfo;

/// Something read from the assets folder, and shared unchanged by all who name it.
///
/// A data asset has a Describe, and is read from a .json file or written in place in a field.
/// Pictures, models and clips have `static std::shared_ptr<T> Decode(const std::filesystem::path&)`,
/// which throws for a file it cannot read.
class Asset {
public:
    virtual ~Asset() = default;

    /// Below the assets folder, as in "maps/Level1.json"; empty unless it has a file of its own.
    const std::string& Path() const { return path_; }

    /// Null unless it is a data asset that was read.
    const TypeInfo* DataType() const { return dataType_; }

    /// Runs once a data asset's fields are set. Throwing refuses the asset with that message.
    virtual void OnLoaded() {}

private:
    friend class Assets;

    std::string path_;
    const TypeInfo* dataType_ = nullptr;
};

template <class T>
using AssetRef = std::shared_ptr<const T>;

}  // namespace Engine
