/*
 * Lists, for each controller button, the on-screen controls it stands for, in order, since the
 * vectors are compared element by element. A button with several names serves different screens,
 * and one with no use gives an empty list.
 */
#include <gtest/gtest.h>

#include "platform/input/ControllerButtons.h"

namespace eng::test {
namespace {

TEST(ControllerButtons, TheGearsFollowTheGateAndTheRestTheirButtons) {
    using Names = std::vector<std::string>;
    const std::pair<const char*, Names> cases[] = {
        {"dpup", {"gear1"}},
        {"dpdown", {"gear2"}},
        {"dpleft", {"gear0"}},
        {"dpright", {"gear0"}},
        {"x", {"gear3"}},
        {"a", {"gear4"}},
        {"y", {"gear5"}},
        {"b", {"gear6"}},
        {"rightshoulder", {"nitro"}},
        {"righttrigger", {"nitro"}},
        {"leftshoulder", {"nitro", "double"}},
        {"lefttrigger", {"nitro", "double"}},
        {"start", {"resume", "start", "next", "retry"}},
        {"back", {"resume", "settings_close", "settings"}},
        {"guide", {}},
        {"leftstick", {}},
    };
    for (const auto& [button, names] : cases) EXPECT_EQ(ControllerControls(button), names) << button;
}

}  // namespace
}  // namespace eng::test
