#include "launch/Init.h"

#include "framework/events/EventManager.h"

#include "platform/Log.h"
#include "platform/Random.h"

namespace Kiln {

void Init::OnBeforeSceneLoadRuntimeMethod() {
    Engine::Log::Info("Init Start");
    // Every run draws the same engine random sequence from the same start.
    Engine::Random::InitState(kRandomSeed);
    // A game hears only its own managers. Listeners left by an earlier game
    // in this process belong to managers it retired, whose table rows have
    // since been reloaded under them.
    Tallow::EventManager::Clear();
    Engine::Log::Info("Init End");
}

} // namespace Kiln
