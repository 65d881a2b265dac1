/*
 * Keeps unsaved edits as complete copies of the edited files in an overlay folder, which Save
 * moves into the project one by one. The folder is wiped on construction and destruction, so it
 * must hold nothing else.
 */
#include "editor/document/drafts.h"

#include "engine/core/files.h"
#include "engine/core/log.h"

namespace Editor {

using namespace Engine;

Drafts::Drafts(AssetFolders assets, std::filesystem::path folder)
    : folders_(std::move(assets)), folder_(std::move(folder)) {
    folders_.roots.insert(folders_.roots.begin(), folder_);
    std::filesystem::remove_all(folder_);
}

Drafts::~Drafts() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

void Drafts::Apply(const std::string& file, std::span<const Change> changes) {
    if (changes.empty()) return;
    // Locate goes through the overlay too, so a second edit builds on the earlier draft.
    std::string text = ReadFile(folders_.Locate(file));
    for (const Change& change : changes) text = WithValue(std::move(text), change.path, change.value);
    ReplaceFile(folder_ / file, text);
    files_.insert(file);
}

void Drafts::Save() {
    while (!files_.empty()) {
        const std::string& file = *files_.begin();
        ReplaceFile(folders_.project / file, ReadFile(folder_ / file));
        std::filesystem::remove(folder_ / file);
        Log::Info("Saved {}", file);
        // Erased last: `file` refers into the set, and a throw above leaves the name listed for
        // another Save.
        files_.erase(files_.begin());
    }
}

}  // namespace Editor
