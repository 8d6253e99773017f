#include "platform/store/StoreAutomation.h"

#include "platform/automation/CommandRegistry.h"
#include "platform/store/PrefsStore.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Engine {

namespace {

// Floats are shown with the shortest text that reads back as the same
// 32-bit value.
std::string ValueText(const PrefValue& value) {
    switch (KindOf(value)) {
    case PrefKind::Int: return std::to_string(std::get<int32_t>(value));
    case PrefKind::Float: return fmt::format("{}", std::get<float>(value));
    case PrefKind::String: return std::get<std::string>(value);
    }
    return {};
}

} // namespace

std::string StoreAutomation::DumpJson(const PrefsStore& store) {
    // Written entry by entry: the store already visits its keys in order,
    // and an ordered JSON object would search its members on every insert,
    // which made a large store take seconds.
    // Keys and strings come from the save and may hold any bytes; replace
    // what is not UTF-8 rather than failing the dump.
    constexpr auto kReplace = nlohmann::json::error_handler_t::replace;
    std::string out = "{";
    store.ForEach([&](const std::string& key, const PrefValue& value) {
        if (out.size() > 1) out += ',';
        out += nlohmann::json(key).dump(-1, ' ', false, kReplace);
        out += ":{\"kind\":\"";
        out += PrefKindName(KindOf(value));
        out += "\",\"value\":";
        switch (KindOf(value)) {
        case PrefKind::Int: out += std::to_string(std::get<int32_t>(value)); break;
        case PrefKind::Float: out += nlohmann::json(std::get<float>(value)).dump(); break;
        case PrefKind::String: out += nlohmann::json(std::get<std::string>(value)).dump(-1, ' ', false, kReplace); break;
        }
        out += '}';
    });
    out += '}';
    return out;
}

void StoreAutomation::Register() {
    auto& registry = CommandRegistry::Instance();
    registry.AddValue("pref", "KEY", [](const std::vector<std::string>& args) -> std::optional<std::string> {
        if (args.size() != 1) return std::nullopt;
        auto value = PrefsStore::Current().Get(args[0]);
        if (!value) return "absent";
        return std::string(PrefKindName(KindOf(*value))) + " " + ValueText(*value);
    });
    registry.AddCommand("prefs", "", [](const std::vector<std::string>& args) {
        if (!args.empty()) return CommandReply::Error("prefs takes no arguments");
        return CommandReply::Ok(DumpJson(PrefsStore::Current()));
    });
}

} // namespace Engine
