#include "hud/ResultUI.h"

#include "flow/GameManager.h"
#include "services/AudioManager.h"

void ResultUI::ShowResult() { Owner().SetActive(true); }

void ResultUI::Retry() {
    AudioManager::TapIfPresent();
    if (GameManager* game = GameManager::instance.get()) game->ReloadLevel();
}
