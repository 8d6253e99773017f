#pragma once

namespace Engine {

// Whether anybody can see what the scene looks like. A headless game draws
// no frame, so work that only feeds pictures (a spinning coin, an earn text
// rising and fading, a button's tint) may stand still there; whatever the
// game does with the result (timers, earnings, saves, automation values)
// runs either way. A windowed game and every test see the pictures.
class Pictures {
public:
    static bool Seen() { return sSeen; }
    static void Seen(bool value) { sSeen = value; }

private:
    static inline bool sSeen = true;
};

} // namespace Engine
