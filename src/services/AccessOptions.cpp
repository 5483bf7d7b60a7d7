#include "services/AccessOptions.h"

#include "platform/core/Engine.h"
#include "platform/store/SettingsStore.h"

// A world without a settings store (a test of one piece) plays with every option off.
bool AccessOptions::IsOn(const char* key) {
    const eng::Engine* engine = eng::Engine::TryCurrent();
    const eng::SettingsStore* store = engine ? engine->TryService<eng::SettingsStore>() : nullptr;
    return store && store->GetInt(key, 0) == 1;
}
