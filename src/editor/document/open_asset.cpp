/*
 * Edits a data asset through an instance of its own, built from the file by way of the type that
 * the file names. An edit goes to that instance first; the difference between its fields before
 * and after then goes to Drafts as changes to the file. Readers and writers get a null object
 * here, since an asset has no place in a scene from which to resolve references.
 */
#include "editor/document/open_asset.h"

#include "editor/document/field_writer.h"
#include "editor/document/set_field.h"
#include "engine/core/files.h"
#include "engine/scene/files/content_error.h"
#include "engine/scene/files/field_reader.h"
#include "engine/scene/types/type_registry.h"

namespace Editor {

using namespace Engine;

namespace {

/// Null for a scene, a template or a file that cannot be read.
const TypeInfo* AssetTypeOf(const AssetFolders& folders, const std::string& file) {
    try {
        const auto json = ReadJsonFile(folders, file);
        const TypeInfo* type =
            json->contains("type") ? TypeRegistry::Find(AsText(json->at("type"))) : nullptr;
        // A registered type that cannot create an asset counts as no data asset.
        return type && type->newAsset ? type : nullptr;
    } catch (const ContentError&) {
        return nullptr;
    }
}

}  // namespace

OpenAsset OpenAsset::Create(Drafts& drafts, const TypeInfo& type) {
    const std::filesystem::path& project = drafts.Folders().project;
    // Written straight into the project, not as a draft, so the file exists without a Save. The
    // path is taken from the result, as the name may have been numbered.
    const auto file = WriteNewFile(project / "data" / (type.defaultFileName + ".json"),
                                   fmt::format("{{\n  \"type\": \"{}\"\n}}\n", type.name));
    return {drafts, file.lexically_relative(project).generic_string()};
}

std::vector<std::string> OpenAsset::List(const Drafts& drafts) {
    std::vector<std::string> files = drafts.Folders().List("");
    std::erase_if(files, [&](const std::string& file) {
        // Each JSON file is opened to learn its type, so the cost grows with the number of files.
        const TypeInfo* type = file.ends_with(".json") ? AssetTypeOf(drafts.Folders(), file) : nullptr;
        return !type || type->menuPath.empty();
    });
    return files;
}

OpenAsset::OpenAsset(Drafts& drafts, std::string file)
    : drafts_(&drafts), file_(std::move(file)), type_(AssetTypeOf(drafts.Folders(), file_)) {
    if (!type_) throw ContentError("'{}' is not a data asset", file_);
    copy_ = type_->newAsset();
    FieldReader(nullptr).ReadFields(*ReadJsonFile(drafts.Folders(), file_), *type_,
                                    dynamic_cast<void*>(copy_.get()), "type");
}

Json OpenAsset::Fields() const {
    return FieldWriter(nullptr).WriteFields(*type_, dynamic_cast<void*>(copy_.get()));
}

void OpenAsset::SetField(const std::string& field, const Json& value) {
    // Must be taken before the edit. If SetField throws, no draft is touched; if the value is the
    // same as before, the list stays empty and Apply writes nothing.
    const Json before = Fields();
    Editor::SetField(nullptr, *type_, dynamic_cast<void*>(copy_.get()), field, value);
    std::vector<Change> changes;
    AddChanges(*type_, before, Fields(), {}, changes);
    drafts_->Apply(file_, changes);
}

}  // namespace Editor
