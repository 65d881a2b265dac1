#include "game/menu/save_warning_ui.h"

#include "engine/ui/label.h"
#include "game/player/save/data_manager.h"

using namespace Engine;

void SaveWarningUI::Describe(Type<SaveWarningUI>& type) {
    type.Heading("UI References");
    type.Field("warningText", &SaveWarningUI::warningText);
}

// The store that could not be read is tried again at each scene load, and what could not be saved every
// few seconds, so the line goes as soon as either succeeds.
void SaveWarningUI::OnFrame() {
    if (!warningText) return;
    const auto data = DataManager::Instance();
    const bool cannotSave = data && (data->IsDeviceOutOfReach());
    warningText->SetText(cannotSave ? "Progress cannot be saved on this device" : "");
}
