#pragma once

namespace Engine {

// Settings the game asks of the application as a whole; the windowed loop
// reads them every frame, the headless loop ignores them.
class Application {
public:
    // Frames per second the windowed loop aims for; 0 or less means the
    // display's own rate.
    static int targetFrameRate() { return sTargetFrameRate; }
    static void targetFrameRate(int fps) { sTargetFrameRate = fps; }

    // Whether the screen may dim and lock while the game runs.
    static bool screenMaySleep() { return sScreenMaySleep; }
    static void screenMaySleep(bool value) { sScreenMaySleep = value; }

private:
    static inline int sTargetFrameRate = 60;
    static inline bool sScreenMaySleep = true;
};

} // namespace Engine
