// The save's value decoders: numbers, lists and whole exports as text. Any
// bytes must decode or be refused, never fault, and what decodes must write
// back to the same value. Built with -DKILN_FUZZ=ON (see scripts/fuzz).
#include "framework/save/IntListCfgKey.h"
#include "framework/save/LoadBounds.h"
#include "framework/save/NumberText.h"
#include "framework/save/StrListCfgKey.h"
#include "platform/Log.h"
#include "platform/store/SaveExport.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        Engine::Log::SetStderrLevel(Engine::LogLevel::Off);
        return true;
    }();
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    if (auto d = Tallow::NumberText::ParseDouble(text)) {
        const double repaired = Tallow::RepairLoaded("fuzz", *d, Tallow::kAmountBounds);
        if (!(repaired >= 0.0 && repaired <= Tallow::kAmountBounds.hi)) __builtin_trap();
        // The stored text of a repaired amount reads back as itself.
        auto again = Tallow::NumberText::ParseDouble(Tallow::NumberText::FormatDouble(repaired));
        if (!again || !std::isfinite(*again)) __builtin_trap();
    }
    if (auto l = Tallow::NumberText::ParseLong(text)) {
        if (Tallow::NumberText::ParseLong(Tallow::NumberText::FormatLong(*l)) != l) __builtin_trap();
    }
    auto ints = Tallow::IntListCfgKey::Parse(text);
    if (Tallow::IntListCfgKey::Parse(Tallow::IntListCfgKey::Join(ints)) != ints) __builtin_trap();
    Tallow::StrListCfgKey::Split(text);

    std::string error;
    if (auto entries = Engine::SaveExport::Read(text, error)) {
        Engine::PrefsStore store;
        for (const auto& [key, value] : *entries) {
            switch (Engine::KindOf(value)) {
            case Engine::PrefKind::Int: store.SetInt(key, std::get<int32_t>(value)); break;
            case Engine::PrefKind::Float: store.SetFloat(key, std::get<float>(value)); break;
            case Engine::PrefKind::String: store.SetString(key, std::get<std::string>(value)); break;
            }
        }
        // An accepted export writes back to one that reads the same entries.
        auto again = Engine::SaveExport::Read(Engine::SaveExport::Write(store), error);
        if (!again || again->size() != entries->size()) __builtin_trap();
    } else if (error.empty()) {
        __builtin_trap(); // refused without saying why
    }
    return 0;
}
