/*
 * Steps frames until a count or time target is met or a quit is requested.
 */
#include "app/GameControl.h"

#include "platform/Time.h"

namespace Kiln::App {

void GameControl::RunFrames(int count) {
    for (int i = 0; i < count && !QuitRequested(); ++i) StepFrame();
}

int GameControl::RunSeconds(double seconds) {
    int frames = 0;
    // The tiny slack keeps rounding in the summed time from costing an extra frame.
    const double target = Engine::Time::unscaledTimeAsDouble() + seconds - 1e-9;
    while (Engine::Time::unscaledTimeAsDouble() < target && !QuitRequested()) {
        StepFrame();
        ++frames;
    }
    return frames;
}

} // namespace Kiln::App
