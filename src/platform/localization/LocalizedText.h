#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace Engine {

// Shows a term in the Text of its own object and follows language changes
// while active. For fixed labels of templates; texts that carry numbers are
// set by their views through the game's SetText instead.
class LocalizedText final : public Component {
public:
    std::string term;

    // Writes the term's text in the current language now.
    void Apply();

    void OnEnable() override;
    void OnDisable() override;

private:
    int mToken = 0;
};

} // namespace Engine
