// Reloads of the play scene in one headless process, as retry and next level do them: the
// game started (engine, services, start scene, play scene), then RELOADS reloads that each
// destroy the play scene, build it again and run it to its first physics step. Paired with
// floor_reload.
//   reload_loop [RELOADS]   default 1
#include <cstdio>
#include <cstdlib>

#include "../HeadlessGame.h"
#include "platform/physics/PhysicsWorld.h"

int main(int argc, char** argv) {
    const long reloads = argc > 1 ? std::atol(argv[1]) : 1;
    HeadlessGame game;
    game.ToPlayScene();
    for (long i = 0; i < reloads; ++i) game.Reload();
    std::printf("%zu objects, %zu collision objects\n", game.Engine().LiveObjectCount(),
                game.Engine().Service<eng::PhysicsWorld>().CollisionObjectCount());
    return 0;
}
