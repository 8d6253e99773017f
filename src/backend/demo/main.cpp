/*
 * Passes the arguments after the program name to the parser and runs the demo; a parse failure
 * prints the usage and exits with 2, not the demo's 1.
 */
#include "backend/demo/RenderDemo.h"

#include <cstdio>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    const auto options = Engine::ParseRenderDemoArgs(args, &error);
    if (!options) {
        std::fprintf(stderr, "kiln_render_demo: %s\n"
                             "usage: kiln_render_demo [--screenshot FILE [--frames N]] [--width W] [--height H] "
                             "[--fullscreen]\n",
                     error.c_str());
        return 2;
    }
    return Engine::RunRenderDemo(*options);
}
