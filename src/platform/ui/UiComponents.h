#pragma once

namespace Engine {

// Registers the interface components and their template fields with the
// component registry. Idempotent; called at start-up and by tests.
class UiComponents {
public:
    static void Register();
};

} // namespace Engine
