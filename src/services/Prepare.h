#pragma once
#include "platform/core/Component.h"

// The start-up scene's one component: stamps the login times, starts the social SDK and
// moves on to the play scene.
class Prepare : public eng::Component {
public:
    void Start() override;

    // Stamps "first_login_time" unless it is already there.
    void FirstLoginMark();
    // Stamps "login_time", overwriting.
    void LoginMark();
};
