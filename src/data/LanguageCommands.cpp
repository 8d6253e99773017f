/*
 * Registers two automation entries, one that switches the language and one that reads a translated
 * text. The switch checks the name against the localization service and then goes through DataMgr,
 * which must already be initialised. The read asks the localization service directly and formats
 * the text for a one-line reply.
 */
#include "data/LanguageCommands.h"

#include "data/DataMgr.h"
#include "platform/automation/CommandRegistry.h"
#include "platform/localization/Localization.h"

#include <optional>
#include <string>
#include <vector>

namespace Kiln {

namespace {

using Args = std::vector<std::string>;

std::string Joined(const Args& args) {
    std::string out;
    for (const auto& a : args) {
        // The separator goes between words only, so "Not" and "enough" give the key "Not enough"
        // with no stray space.
        if (!out.empty()) out += ' ';
        out += a;
    }
    return out;
}

} // namespace

void LanguageCommands::Register(Engine::CommandRegistry& registry) {
    registry.AddCommand("language", "NAME", [](const Args& args) {
        auto& loc = Engine::Localization::Instance();
        if (args.size() != 1) return Engine::CommandReply::Error("usage: language NAME");
        const Engine::LanguageInfo* lang = loc.FindLanguage(args[0]);
        // A disabled language is refused like an unknown one, and the error lists the enabled
        // names.
        if (!lang || !lang->enabled) {
            std::string names;
            for (const auto& l : loc.EnabledLanguages()) names += (names.empty() ? "" : ", ") + l.name;
            return Engine::CommandReply::Error("unknown language " + args[0] + " (languages: " + names + ")");
        }
        // Tested after the name, so a wrong name is reported as such even before the game has
        // started.
        if (!DataMgr::HasInstance() || !DataMgr::Instance()->inited)
            return Engine::CommandReply::Error("the game has not started yet");
        DataMgr::Instance()->mLaungue(args[0]);
        // Reads the language back from the service instead of echoing the argument, so the reply
        // shows what is in force.
        return Engine::CommandReply::Ok(loc.CurrentLanguage());
    });
    // Keys with spaces are fixed texts standing as their own key, so the
    // words are joined again.
    registry.AddValue("term", "KEY", [](const Args& args) -> std::optional<std::string> {
        if (args.empty()) return std::nullopt;
        const std::string key = Joined(args);
        // One reply is one line: line breaks of a text come back as "\n".
        std::string out;
        for (char c : Engine::Localization::Instance().GetTermTranslation(key)) {
            if (c == '\n') out += "\\n";
            else out += c;
        }
        return out;
    });
}

} // namespace Kiln
