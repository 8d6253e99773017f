#pragma once

namespace Engine {

// The confirm action of keyboard or controller navigation on a control.
class ISubmitHandler {
public:
    virtual ~ISubmitHandler() = default;
    virtual void OnSubmit() = 0;
};

} // namespace Engine
