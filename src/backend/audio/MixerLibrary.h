#pragma once

#include <SDL_mixer.h>

#include <string>

namespace Engine {

// The SDL_mixer calls the audio service makes, looked up when audio is first
// wanted. SDL_mixer pulls in a long tail of decoders and sound servers
// (FluidSynth, JACK, PulseAudio, GLib, ...): linked into the executable they
// were all mapped before main, and made every symbol lookup of the GL
// driver's own load walk past them. Loaded here, they stay out of its way,
// and a window can load them on a thread while it builds its renderer.
struct MixerLibrary {
    decltype(&Mix_Init) init = nullptr;
    decltype(&Mix_Quit) quit = nullptr;
    decltype(&Mix_OpenAudio) openAudio = nullptr;
    decltype(&Mix_CloseAudio) closeAudio = nullptr;
    decltype(&Mix_AllocateChannels) allocateChannels = nullptr;
    decltype(&Mix_LoadWAV_RW) loadWavRw = nullptr;
    decltype(&Mix_FreeChunk) freeChunk = nullptr;
    decltype(&Mix_PlayChannel) playChannel = nullptr;
    decltype(&Mix_HaltChannel) haltChannel = nullptr;
    decltype(&Mix_Volume) volume = nullptr;
    decltype(&Mix_LoadMUS_RW) loadMusicRw = nullptr;
    decltype(&Mix_FreeMusic) freeMusic = nullptr;
    decltype(&Mix_PlayMusic) playMusic = nullptr;
    decltype(&Mix_HaltMusic) haltMusic = nullptr;
    decltype(&Mix_VolumeMusic) volumeMusic = nullptr;
    decltype(&Mix_PlayingMusic) playingMusic = nullptr;

    // Loaded once per process and kept (several threads may ask at once: one
    // loads, the others wait for it); null when the library or one of the
    // calls is missing, with the reason in *error (every time it is asked).
    static const MixerLibrary* Get(std::string* error = nullptr);
};

} // namespace Engine
