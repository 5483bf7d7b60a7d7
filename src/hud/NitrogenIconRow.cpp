/*
 * Each frame spaces the active children evenly about the container's centre.
 */
#include "hud/NitrogenIconRow.h"

#include <vector>

#include "platform/ui/RectTransform.h"

void NitrogenIconRow::LateUpdate() {
    std::vector<eng::RectTransform*> icons;
    for (const auto& child : Owner().Children())
        if (auto* rect = child->GetComponent<eng::RectTransform>(); rect && child->ActiveSelf()) icons.push_back(rect);
    // Three icons 120 apart stand at -120, 0 and 120; the empty check keeps the unsigned size() -
    // 1 from wrapping.
    const float first = -0.5f * spacing * static_cast<float>(icons.empty() ? 0 : icons.size() - 1);
    for (size_t i = 0; i < icons.size(); ++i)
        icons[i]->SetAnchoredPosition(eng::Vec2(first + spacing * static_cast<float>(i), 0.0f));
}
