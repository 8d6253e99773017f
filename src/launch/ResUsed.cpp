/*
 * Reads the window template list from a JSON resource and turns template paths into window names.
 * A bad list gives an empty result and a bad entry is skipped, both with a log line instead of an
 * exception.
 */
#include "launch/ResUsed.h"

#include "platform/Log.h"
#include "platform/ResourceStore.h"

#include <nlohmann/json.hpp>

namespace Kiln {

std::vector<std::string> ResUsed::WindowTemplates(const std::string& resourcePath) {
    auto text = Engine::ResourceStore::Instance().ReadText(resourcePath, Engine::ResourceKind::Template);
    if (!text) {
        Engine::Log::Warning("ResUsed {} missing: no window templates registered", resourcePath);
        return {};
    }
    // The false argument turns exceptions off: broken text comes back as a discarded value, tested
    // below.
    auto json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("windows") || !json["windows"].is_array()) {
        Engine::Log::Error("ResUsed {}: expected {{\"windows\": [\"UI/Win_Name\", ...]}}", resourcePath);
        return {};
    }
    std::vector<std::string> out;
    for (const auto& entry : json["windows"]) {
        if (entry.is_string()) out.push_back(entry.get<std::string>());
        else Engine::Log::Error("ResUsed {}: a window entry is not a text: {}", resourcePath, entry.dump());
    }
    return out;
}

std::string ResUsed::WindowName(const std::string& templatePath) {
    std::string name = templatePath.substr(templatePath.find_last_of('/') + 1);
    // Each search restarts at the front, so a "Win_" formed by an earlier removal goes too.
    for (size_t at; (at = name.find("Win_")) != std::string::npos;) name.erase(at, 4);
    return name;
}

} // namespace Kiln
