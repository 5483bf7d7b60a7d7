#include "camera/Coin.h"

#include "flow/Names.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "services/RaceCues.h"

void Coin::OnTriggerEnter(eng::Collider& other) {
    if (other.Owner().tag != G::PLAYER) return;
    eng::GameObject& coin = Owner();
    if (fx) {
        eng::GameObject* burst = eng::Instantiate(*fx, coin.Parent());
        burst->SetPosition(coin.Position());
        // The template is kept switched off in the scene; its copy is what shows.
        burst->SetActive(true);
    }
    RaceCues::CoinBurst();
    eng::Destroy(&coin);
}
