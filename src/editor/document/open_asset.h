#pragma once

#include <memory>
#include <string>

#include "editor/document/drafts.h"
#include "engine/scene/assets/asset.h"

namespace Editor {

/// A data asset being edited. It is a copy: scenes see the edits when they are next opened or played.
class OpenAsset {
public:
    /// Makes a file in assets/data under the type's default name, numbered if that is taken.
    static OpenAsset Create(Drafts& drafts, const Engine::TypeInfo& type);

    /// The data assets of the kinds that the asset menu offers.
    static std::vector<std::string> List(const Drafts& drafts);

    /// Throws a ContentError unless the file is a data asset.
    OpenAsset(Drafts& drafts, std::string file);

    const std::string& File() const { return file_; }
    const Engine::TypeInfo& Type() const { return *type_; }
    Engine::Json Fields() const;

    /// Throws a ContentError, and changes nothing, for a value that does not suit.
    void SetField(const std::string& field, const Engine::Json& value);

private:
    Drafts* drafts_;
    std::string file_;
    const Engine::TypeInfo* type_;
    std::shared_ptr<Engine::Asset> copy_;
};

}  // namespace Editor
