#include "game/menu/quit_notice_ui.h"

#include "game/player/save/data_manager.h"

using namespace Engine;

void QuitNoticeUI::Describe(Type<QuitNoticeUI>& type) {
    type.Heading("UI References");
    type.Field("notice", &QuitNoticeUI::notice);
    type.Heading("Settings");
    type.Field("readingSeconds", &QuitNoticeUI::readingSeconds);
}

void QuitNoticeUI::OnCreated() {
    Singleton::OnCreated();
    World::OnQuitRequested().Subscribe(this, &QuitNoticeUI::HandleQuitRequested);
}

// The save is tried again every few seconds, also while the notice stands: once it is stored, the notice
// would say what is no longer true.
void QuitNoticeUI::OnFrame() {
    const auto data = DataManager::Instance();
    if (!notice || !notice->IsActive() || (data && data->HasUnstoredChanges())) return;
    notice->SetActive(false);
    World::HoldQuit(0.0f);
}

// The save's last try before the window goes waits for a locked store, as a load does. What it cannot
// store is lost with the game.
void QuitNoticeUI::HandleQuitRequested() {
    const auto data = DataManager::Instance();
    if (!data || !data->HasUnstoredChanges() || data->SaveData()) return;
    if (notice) notice->SetActive(true);
    World::HoldQuit(readingSeconds);
}
