/*
 * Switches the owner on for the result, and answers a retry with the tap sound and then a reload,
 * skipped when no flow controller is found.
 */
#include "hud/ResultUI.h"

#include "flow/GameManager.h"
#include "flow/Reach.h"
#include "services/AudioManager.h"

void ResultUI::ShowResult() { Owner().SetActive(true); }

void ResultUI::Retry() {
    AudioManager::TapIfPresent();
    if (GameManager* flow = Reach::Flow()) flow->ReloadLevel();
}
