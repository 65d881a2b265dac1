#pragma once

#include "engine/scene/assets/asset.h"
#include "engine/services/answer.h"

namespace Engine {

class Picture;

/// Is given null when there is no picture.
using PictureAnswer = Answer<AssetRef<Picture>>;

}  // namespace Engine
