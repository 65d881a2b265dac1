/*
 * Puts a page's opacity group into the shown or hidden state for the transitions, and supplies the
 * group where a page has none.
 */
#include "ledrin/transitions/page_flags.h"

#include "engine/core/log.h"

namespace Ledrin::Transitions {

using namespace Engine;

void ApplyPageFlags(OpacityGroup& group, bool isShown, const Core::ITransitionSettings& settings) {
    if (settings.ManageAlpha()) group.opacity = isShown ? 1.0f : 0.0f;
    if (settings.ManageInteractable()) group.interactable = isShown;
    if (settings.ManageBlocksRaycasts()) group.blocksRaycasts = isShown;
    // Later siblings are drawn on top, so a shown page goes last and a hidden one first.
    if (settings.ManageSiblingOrder())
        isShown ? group.Object().MakeLastSibling() : group.Object().SetSiblingIndex(0);
}

OpacityGroup& ExpectOpacityGroup(SceneObject& page) {
    // This lookup serves the warning alone, since GetOrAdd below covers both cases.
    if (!page.Get<OpacityGroup>())
        Log::Warning("Ledrin: The OpacityGroup of page '{}' is missing and is added automatically.",
                     page.name);
    return page.GetOrAdd<OpacityGroup>();
}

}  // namespace Ledrin::Transitions
