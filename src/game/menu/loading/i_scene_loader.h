/*
 * Declares an interface for loading a scene by name or index and asking whether a load runs.
 */
#pragma once

#include <string>

namespace Velmora::UI {

class ISceneLoader {
public:
    virtual ~ISceneLoader() = default;

    virtual void LoadScene(const std::string& sceneName) = 0;
    virtual void LoadScene(int sceneIndex) = 0;
    virtual bool IsLoading() const = 0;
};

}  // namespace Velmora::UI
