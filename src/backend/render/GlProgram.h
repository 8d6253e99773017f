#pragma once

#include <cstdint>
#include <string>

namespace Engine {

// Compiles and links a GLSL program from vertex and fragment sources, or
// takes the linked program from DiskCache::Programs() when an earlier
// run left it there.
class GlProgram {
public:
    // 0 on failure with the compiler's log in *error.
    static uint32_t Build(const char* name, const char* vertexSource, const char* fragmentSource,
                          std::string* error);
    // Tells the driver no more compiling is due soon: Mesa then frees the
    // GLSL built-in library a compile from source loaded (several MB kept
    // for the context's life otherwise); a later compile loads it again.
    static void ReleaseCompiler();
};

} // namespace Engine
