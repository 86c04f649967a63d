/*
 * Prepares what the later scenes read, the tables first and then the texts in the device's
 * language, and hands over to the consent scene without waiting for input.
 */
#include "app/version_check_manager.h"

#include "app/hand_over.h"
#include "constants/constant.h"
#include "foundation/db_mgr.h"
#include "foundation/enum_names.h"
#include "platform/links.h"
#include "player/player_mgr.h"
#include "runtime/scene_mgr.h"
#include "runtime/sound_mgr.h"
#include "widgets/text_table.h"

namespace ruvenhall {

void VersionCheckManager::OnCreate() {
    RescaleRoot(Owner());
}

void VersionCheckManager::OnStart() {
    DBMgr::Instance().Initialize();
    DBMgr::Instance().LoadDataBase();
    TextTable::Load();
    TextTable::SetLanguage(NameOf(CheckLanguage()));
    StartNext();
}

Language VersionCheckManager::CheckLanguage() {
    return PlayerMgr::CheckLanguage();
}

void VersionCheckManager::StartNext() {
    // The scene manager is initialized first, as `HandOver` at once asks it to load.
    SceneMgr::Instance().Initialize();
    StartRoutine(Owner(), HandOver(SceneType::GDPR));
}

void VersionCheckManager::OnClickSprite(Object& obj) {
    SoundMgr::Instance().Play_Button_Touch();
    // Other sprites make the touch sound and do nothing more.
    if (obj.name != "Yes Sprite")
        return;
    Links::Open(Constant::StorePageUrl);
    SceneMgr::Instance().StartQuit(false);
}

} // namespace ruvenhall
