#pragma once
#include "platform/core/Component.h"

namespace eng {
class Text;
}

// The panel every race ends with: the victory content when the car ran to the end of its path,
// the fail content with a ten-second countdown to a retry of the same level when the engine
// blew up. The victory content's buttons are bound by the scene to the flow controller.
class SettlementPanel : public eng::Component {
public:
    static constexpr int COUNTDOWN_FROM = 9;

    eng::Ref<eng::GameObject> panel;  // the frame
    eng::Ref<eng::GameObject> victroyPanel;
    eng::Ref<eng::GameObject> failPanel;
    eng::Ref<eng::GameObject> bg;  // behind the frame
    eng::Ref<eng::Text> timeText;  // the fail countdown

    void ShowPanel();
    void ShowVictroyPanel();
    void ShowFailPanel();
    // Shows 9, 8, … 0 a second each, then reloads the level.
    eng::Routine TimeText();

private:
    void ShowContent(eng::GameObject* content, bool won);
};
