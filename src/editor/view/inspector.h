/*
 * Draws the fields of an object or asset for editing.
 */
#pragma once

#include "editor/document/open_asset.h"
#include "editor/workspace.h"

namespace Editor {

void Inspect(Workspace& workspace, Engine::SceneObject& object);
void Inspect(OpenAsset& asset);

}  // namespace Editor
