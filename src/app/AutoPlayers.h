#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/AutoPlayer.h"

namespace app {

// The built-in players by their --autoplay names.
class AutoPlayers {
public:
    // perfect, early, late, hold, double.
    static const std::vector<std::string>& Names();
    // Null for a name that is not one of Names().
    static std::unique_ptr<AutoPlayer> Make(const std::string& name);
};

}  // namespace app
