#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Engine {

struct RenderDemoOptions {
    // When set, frame `frames` is written there as PNG and the demo exits.
    std::string screenshotPath;
    int frames = 1;
    int width = 540;
    int height = 960;
    bool fullscreen = false;
};

// Reads "--screenshot FILE --frames N --width W --height H --fullscreen";
// nothing, with the reason in *error, for anything it does not understand.
std::optional<RenderDemoOptions> ParseRenderDemoArgs(const std::vector<std::string>& args, std::string* error);

// Opens the window and draws the sample factory until the window closes (or,
// with a screenshot path, until that frame is written). Returns the process
// exit code: 0 on success, 1 when the window, GL or the file fails.
int RunRenderDemo(const RenderDemoOptions& options);

} // namespace Engine
