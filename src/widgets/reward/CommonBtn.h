#pragma once

#include "widgets/reward/FreeBtn.h"

namespace Kiln {

// A FreeBtn with a second line of text that its owner writes.
class CommonBtn final : public FreeBtn {
public:
    Engine::Text* txtSubDesc = nullptr;
};

} // namespace Kiln
