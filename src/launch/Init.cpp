#include "launch/Init.h"

#include "platform/Log.h"
#include "platform/Random.h"

namespace Kiln {

void Init::OnBeforeSceneLoadRuntimeMethod() {
    Engine::Log::Info("Init Start");
    // Every run draws the same engine random sequence from the same start.
    Engine::Random::InitState(kRandomSeed);
    Engine::Log::Info("Init End");
}

} // namespace Kiln
