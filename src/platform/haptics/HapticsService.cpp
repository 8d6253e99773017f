/*
 * Simulates vibration by writing a log line for each impact, with the preset's name looked up in
 * the header's table; Init only adds a one-time notice.
 */
#include "platform/haptics/HapticsService.h"

#include "platform/Log.h"

namespace Engine {

std::string_view HapticPresetName(HapticPreset preset) {
    for (const auto& [value, name] : kHapticPresetNames) {
        if (value == preset) return name;
    }
    // Reached by a value cast from a number outside the table.
    return "Unknown";
}

HapticsService& HapticsService::Instance() {
    static HapticsService instance;
    return instance;
}

void HapticsService::Init() {
    if (mInited) return;
    mInited = true;
    Log::Info("Haptics Init (simulated: impacts are logged)");
}

void HapticsService::Play(HapticPreset preset) { Log::Info("Haptics {}", HapticPresetName(preset)); }

} // namespace Engine
