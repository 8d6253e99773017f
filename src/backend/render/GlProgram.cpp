/*
 * Turns a pair of GLSL sources into a linked program, taking the driver's stored binary when there
 * is one and compiling otherwise. Build decides once whether the cache can be used, and that
 * answer governs the lookup, the hint before linking and the store afterwards. Cache trouble never
 * fails a build; only a compile or link error does. Everything here needs a current GL context.
 */
#include "backend/render/GlProgram.h"

#include "backend/render/DiskCache.h"

#include <epoxy/gl.h>

#include <string>

namespace Engine {

namespace {

// The caller owns the returned shader. On failure the result is 0 and the driver's log goes to
// *log, which must not be null.
GLuint Compile(GLenum type, const char* source, std::string* log) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // GL's length counts the closing null and is 0 when there is no log, so one byte is kept at
    // least; assigning through c_str() then drops the padding.
    std::string text(static_cast<size_t>(length > 0 ? length : 1), '\0');
    glGetShaderInfoLog(shader, length, nullptr, text.data());
    *log = text.c_str();
    glDeleteShader(shader);
    return 0;
}

// Having the entry points is not enough: a driver may offer them and still report zero formats,
// and then it has no binary to give or take.
bool ProgramBinaries() {
    if (epoxy_gl_version() < 41 && !epoxy_has_gl_extension("GL_ARB_get_program_binary")) return false;
    GLint formats = 0;
    glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
    return formats > 0;
}

// glGetString returns null on an error, and a string_view must not be built from null.
std::string_view GlString(GLenum name) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text ? text : "";
}

// A program from the cache, or 0 when it has none the driver accepts.
GLuint FromCache(const DiskCache& cache, uint64_t key) {
    const auto binary = cache.Load(key);
    if (!binary) return 0;
    GLuint program = glCreateProgram();
    // Loading a binary sets the link status just as glLinkProgram does, so the same query tells
    // whether it was accepted.
    glProgramBinary(program, binary->format, binary->bytes.data(), static_cast<GLsizei>(binary->bytes.size()));
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok == GL_TRUE) return program;
    glDeleteProgram(program);
    // A refused binary (another driver build) leaves an error behind that
    // would read as a failure of whatever is checked next.
    while (glGetError() != GL_NO_ERROR) {
    }
    return 0;
}

// Best effort: whatever goes wrong here, the program stays usable and the next run simply compiles
// again.
void ToCache(const DiskCache& cache, uint64_t key, GLuint program) {
    GLint length = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
    if (length <= 0) return;
    DiskCache::Binary binary;
    binary.bytes.resize(static_cast<size_t>(length));
    GLenum format = 0;
    GLsizei written = 0;
    glGetProgramBinary(program, length, &written, &format, binary.bytes.data());
    if (written <= 0) return;
    binary.bytes.resize(static_cast<size_t>(written));
    binary.format = format;
    cache.Store(key, binary);
}

} // namespace

uint32_t GlProgram::Build(const char* name, const char* vertexSource, const char* fragmentSource,
                          std::string* error) {
    const DiskCache& cache = DiskCache::Programs();
    const bool cached = cache.Enabled() && ProgramBinaries();
    // The driver's strings are part of the key: its binaries suit only itself.
    const uint64_t key = cached ? DiskCache::Key({vertexSource, fragmentSource, GlString(GL_VENDOR),
                                                       GlString(GL_RENDERER), GlString(GL_VERSION)})
                                : 0;
    // A miss or a refused binary falls through to the compiler, and the fresh result is stored
    // under the same key.
    if (cached)
        if (GLuint program = FromCache(cache, key)) return program;

    std::string log;
    GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, &log);
    if (!vs) {
        if (error) *error = std::string("shader '") + name + "' vertex stage: " + log;
        return 0;
    }
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, &log);
    if (!fs) {
        glDeleteShader(vs);
        if (error) *error = std::string("shader '") + name + "' fragment stage: " + log;
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    // Must come before glLinkProgram, since the hint takes effect at the next link.
    if (cached) glProgramParameteri(program, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
    glLinkProgram(program);
    // An attached shader is only marked for deletion here; GL frees it together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        GLint length = 0;
        glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
        std::string text(static_cast<size_t>(length > 0 ? length : 1), '\0');
        glGetProgramInfoLog(program, length, nullptr, text.data());
        if (error) *error = std::string("shader '") + name + "' link: " + text.c_str();
        glDeleteProgram(program);
        return 0;
    }
    if (cached) ToCache(cache, key, program);
    return program;
}

void GlProgram::ReleaseCompiler() {
    // The call exists only from GL 4.1 or with this extension; elsewhere this does nothing.
    if (epoxy_gl_version() >= 41 || epoxy_has_gl_extension("GL_ARB_ES2_compatibility")) glReleaseShaderCompiler();
}

} // namespace Engine
