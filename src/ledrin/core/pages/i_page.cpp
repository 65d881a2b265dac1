/*
 * Names a page after its host object, for logs and notifications.
 */
#include "ledrin/core/pages/i_page.h"

#include "engine/scene/scene_object.h"

namespace Ledrin::Core {

std::string PageName(PageRef page) {
    return page ? page->PageHost().name : "None";
}

}  // namespace Ledrin::Core
