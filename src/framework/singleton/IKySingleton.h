#pragma once

namespace Tallow {

// Marks a class as a plain process-wide singleton; carries no behaviour.
class IKySingleton {
public:
    virtual ~IKySingleton() = default;
};

} // namespace Tallow
