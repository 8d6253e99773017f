// The animation clip loader: any bytes must give either a refused clip with
// errors or a clip that samples at any time without a fault. Built with
// -DKILN_FUZZ=ON (see scripts/fuzz).
#include "platform/Log.h"
#include "platform/motion/AnimationClipLoader.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        Engine::Log::SetStderrLevel(Engine::LogLevel::Off);
        return true;
    }();
    (void)quiet;
    std::vector<std::string> errors;
    auto clip = Engine::AnimationClipLoader::FromText(std::string_view(reinterpret_cast<const char*>(data), size),
                                                      "fuzz.json", &errors);
    if (!clip && errors.empty()) __builtin_trap(); // refused without saying why
    if (!clip) return 0;
    const float d = clip->DurationSecs();
    for (float t : {-1.0f, 0.0f, d * 0.5f, d, d + 1.0f}) {
        for (const auto& track : clip->Tracks()) {
            Engine::AnimationClip::Sample(track.position, t);
            Engine::AnimationClip::Sample(track.rotation, t);
            Engine::AnimationClip::Sample(track.scale, t);
        }
        for (const auto& flags : clip->FlagTracks()) Engine::AnimationClip::Sample(flags.keys, t);
    }
    return 0;
}
