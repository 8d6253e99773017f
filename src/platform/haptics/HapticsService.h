#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Engine {

enum class HapticPreset : int32_t { LightImpact = 0, MediumImpact = 1, HeavyImpact = 2 };

// The one name table of HapticPreset; the log line uses these names.
inline constexpr std::array<std::pair<HapticPreset, std::string_view>, 3> kHapticPresetNames{{
    {HapticPreset::LightImpact, "LightImpact"},
    {HapticPreset::MediumImpact, "MediumImpact"},
    {HapticPreset::HeavyImpact, "HeavyImpact"},
}};

std::string_view HapticPresetName(HapticPreset preset);

// Vibration presets. A desktop has no motor: each impact is one log line
// "Haptics <PresetName>", which is also what tests observe. Whether the
// player wants vibration is the caller's setting, not decided here.
class HapticsService {
public:
    static HapticsService& Instance();

    // Logs once per process that haptics are simulated; playing before Init
    // is allowed and behaves the same.
    void Init();
    bool IsInited() const { return mInited; }

    void Play(HapticPreset preset);

private:
    bool mInited = false;
};

} // namespace Engine
