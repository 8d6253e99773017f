#pragma once

// Names the world's components for templates and its stair clip's
// animation-event entry points.
class WorldComponents {
public:
    static void Register();
};
