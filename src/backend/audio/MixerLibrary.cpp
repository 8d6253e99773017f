#include "backend/audio/MixerLibrary.h"

#include <dlfcn.h>

namespace Engine {

namespace {

// The runtime name of the library the build compiled against.
constexpr const char* kLibraryName = "libSDL2_mixer-2.0.so.0";

struct Loaded {
    MixerLibrary calls;
    bool ok = false;
    std::string error;
};

template <typename Fn>
bool Resolve(void* library, const char* name, Fn& out, std::string& error) {
    out = reinterpret_cast<Fn>(dlsym(library, name));
    if (!out && error.empty()) error = std::string(kLibraryName) + " has no " + name;
    return out != nullptr;
}

Loaded Load() {
    Loaded loaded;
    // Its own SDL references bind to the SDL the executable already has.
    void* library = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* why = dlerror();
        loaded.error = std::string("cannot load ") + kLibraryName + (why ? std::string(": ") + why : std::string());
        return loaded;
    }
    MixerLibrary& c = loaded.calls;
    std::string& e = loaded.error;
    bool ok = Resolve(library, "Mix_Init", c.init, e);
    ok = Resolve(library, "Mix_Quit", c.quit, e) && ok;
    ok = Resolve(library, "Mix_OpenAudio", c.openAudio, e) && ok;
    ok = Resolve(library, "Mix_CloseAudio", c.closeAudio, e) && ok;
    ok = Resolve(library, "Mix_AllocateChannels", c.allocateChannels, e) && ok;
    ok = Resolve(library, "Mix_LoadWAV_RW", c.loadWavRw, e) && ok;
    ok = Resolve(library, "Mix_FreeChunk", c.freeChunk, e) && ok;
    ok = Resolve(library, "Mix_PlayChannel", c.playChannel, e) && ok;
    ok = Resolve(library, "Mix_HaltChannel", c.haltChannel, e) && ok;
    ok = Resolve(library, "Mix_Volume", c.volume, e) && ok;
    ok = Resolve(library, "Mix_LoadMUS_RW", c.loadMusicRw, e) && ok;
    ok = Resolve(library, "Mix_FreeMusic", c.freeMusic, e) && ok;
    ok = Resolve(library, "Mix_PlayMusic", c.playMusic, e) && ok;
    ok = Resolve(library, "Mix_HaltMusic", c.haltMusic, e) && ok;
    ok = Resolve(library, "Mix_VolumeMusic", c.volumeMusic, e) && ok;
    ok = Resolve(library, "Mix_PlayingMusic", c.playingMusic, e) && ok;
    // The library stays loaded for the rest of the run: a later window's
    // audio finds it ready.
    loaded.ok = ok;
    return loaded;
}

} // namespace

const MixerLibrary* MixerLibrary::Get(std::string* error) {
    static const Loaded loaded = Load();
    if (!loaded.ok) {
        if (error) *error = loaded.error;
        return nullptr;
    }
    return &loaded.calls;
}

} // namespace Engine
