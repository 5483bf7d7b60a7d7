/*
 * Starts the application by giving a lone object the Prepare component.
 */
#include "scenes/StartScene.h"

#include "platform/core/Scene.h"
#include "services/Prepare.h"

namespace scenes {

void BuildStartScene(eng::Scene& scene) { scene.CreateObject("Prepare")->AddComponent<Prepare>(); }

}  // namespace scenes
