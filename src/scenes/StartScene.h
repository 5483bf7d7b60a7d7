#pragma once

namespace eng {
class Scene;
}

namespace scenes {

// The application's first scene: only the start-up component.
void BuildStartScene(eng::Scene& scene);

}  // namespace scenes
