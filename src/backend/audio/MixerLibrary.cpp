/*
 * Fills a table of SDL_mixer function pointers by symbol name and shares that one table with the
 * whole process. Load runs inside the first Get, and its outcome, good or bad, is what later calls
 * see.
 */
#include "backend/audio/MixerLibrary.h"

#include "backend/loader/SharedLibrary.h"

namespace Engine {

namespace {

LoadedCalls<MixerLibrary> Load() {
    LoadedCalls<MixerLibrary> loaded;
    // The runtime name of the library the build compiled against; its own
    // SDL references bind to the SDL the executable already has.
    SharedLibrary library("libSDL2_mixer-2.0.so.0");
    MixerLibrary& c = loaded.calls;
    // The compiler can't check a name against its field: each string must name the very function
    // the field's type is taken from, or calls go through the wrong signature.
    library.Resolve("Mix_Init", c.init);
    library.Resolve("Mix_Quit", c.quit);
    library.Resolve("Mix_OpenAudio", c.openAudio);
    library.Resolve("Mix_CloseAudio", c.closeAudio);
    library.Resolve("Mix_AllocateChannels", c.allocateChannels);
    library.Resolve("Mix_LoadWAV_RW", c.loadWavRw);
    library.Resolve("Mix_FreeChunk", c.freeChunk);
    library.Resolve("Mix_PlayChannel", c.playChannel);
    library.Resolve("Mix_HaltChannel", c.haltChannel);
    library.Resolve("Mix_Volume", c.volume);
    library.Resolve("Mix_LoadMUS_RW", c.loadMusicRw);
    library.Resolve("Mix_FreeMusic", c.freeMusic);
    library.Resolve("Mix_PlayMusic", c.playMusic);
    library.Resolve("Mix_HaltMusic", c.haltMusic);
    library.Resolve("Mix_VolumeMusic", c.volumeMusic);
    library.Resolve("Mix_PlayingMusic", c.playingMusic);
    loaded.Take(library);
    return loaded;
}

} // namespace

const MixerLibrary* MixerLibrary::Get(std::string* error) {
    // The static's initialisation runs once, and threads arriving meanwhile block until it ends.
    static const LoadedCalls<MixerLibrary> loaded = Load();
    return loaded.Get(error);
}

} // namespace Engine
