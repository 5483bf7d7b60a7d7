/*
 * Runs the start-up steps in order, with the scene change requested last, after both stamps are in
 * the settings store and the SDK's start has been called.
 */
#include "services/Prepare.h"

#include <chrono>

#include "flow/Names.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/SettingsStore.h"
#include "services/LoginStamp.h"
#include "services/SDKManager.h"

void Prepare::Start() {
    FirstLoginMark();
    LoginMark();
    SDKManager::FBInit();
    eng::SceneManager::LoadScene(Scenes::PLAY_SCENE);
}

void Prepare::FirstLoginMark() {
    eng::SettingsStore& store = eng::SettingsStore::Current();
    // The key's presence decides, not its value, so later starts leave the first stamp alone.
    if (store.HasKey(G::FIRST_LOGIN_TIME)) return;
    const auto now = std::chrono::system_clock::now();
    store.SetString(G::FIRST_LOGIN_TIME, LoginStamp::Stamp(now));
    eng::Log("Saving first login time:" + LoginStamp::LocalText(now));
}

void Prepare::LoginMark() {
    const auto now = std::chrono::system_clock::now();
    eng::SettingsStore::Current().SetString(G::LOGIN_TIME, LoginStamp::Stamp(now));
    eng::Log("Saving login time:" + LoginStamp::LocalText(now));
}
