/*
 * Keeps named commands and named value getters in two maps and runs text lines against them.
 * Execute splits a line with Tokenize, takes the first word as the name and passes the rest on:
 * "get" goes to Get and the value map, any other name to the command map. Bad input comes back as
 * an error reply that Line flattens to one line of text. Registrations live in one shared instance
 * until they are removed, replaced or cleared.
 */
#include "platform/automation/CommandRegistry.h"

#include "platform/Log.h"

namespace Engine {

std::string CommandReply::Line() const {
    std::string line = ok ? "ok" : "error";
    if (!text.empty()) {
        line += ' ';
        line += text;
    }
    // One reply is one line, whatever a value holds.
    for (char& c : line) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    return line;
}

CommandRegistry& CommandRegistry::Instance() {
    static CommandRegistry registry;
    return registry;
}

// Every feature registers its own words; two features taking the same word
// silently would leave one of them unreachable, so a word registered again
// with another usage is reported. The same registration again (a second
// session in one process) is quiet.
void CommandRegistry::AddCommand(const std::string& name, std::string usage, Command command) {
    auto it = mCommands.find(name);
    if (it != mCommands.end() && it->second.usage != usage)
        Log::Error("automation command {} registered twice: \"{}\" replaces \"{}\"", name, usage, it->second.usage);
    // The usage is moved only here, after the comparison and the log call have read it.
    mCommands[name] = CommandEntry{std::move(usage), std::move(command)};
}

void CommandRegistry::AddValue(const std::string& name, std::string usage, Value value) {
    auto it = mValues.find(name);
    if (it != mValues.end() && it->second.usage != usage)
        Log::Error("automation value {} registered twice: \"{}\" replaces \"{}\"", name, usage, it->second.usage);
    mValues[name] = ValueEntry{std::move(usage), std::move(value)};
}

// Erasing a name that was not registered does nothing, so removal needs no check first.
void CommandRegistry::RemoveCommand(const std::string& name) { mCommands.erase(name); }
void CommandRegistry::RemoveValue(const std::string& name) { mValues.erase(name); }
bool CommandRegistry::HasCommand(const std::string& name) const { return mCommands.count(name) > 0; }
bool CommandRegistry::HasValue(const std::string& name) const { return mValues.count(name) > 0; }

void CommandRegistry::Clear() {
    mCommands.clear();
    mValues.clear();
}

// Walks the line once with two flags: quoted means inside double quotes, inWord means a word has
// begun even if it has no characters yet. Quotes may start in the middle of a word, so a"b c"d
// gives the single word ab cd.
std::optional<std::vector<std::string>> CommandRegistry::Tokenize(std::string_view line) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (quoted) {
            if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
                word += line[++i];
            } else if (c == '"') {
                quoted = false;
            } else {
                word += c;
            }
        } else if (c == '"') {
            quoted = true;
            // Marks a word as begun although nothing was added, so that "" yields an empty
            // argument instead of vanishing.
            inWord = true;
        } else if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            if (inWord) words.push_back(std::move(word));
            // A moved-from string has unspecified content, so it is cleared before the next word
            // is collected.
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (quoted) return std::nullopt;
    if (inWord) words.push_back(std::move(word));
    return words;
}

CommandReply CommandRegistry::Get(const std::vector<std::string>& args) {
    if (args.empty()) return CommandReply::Error("get needs a value name (try: help)");
    auto it = mValues.find(args[0]);
    if (it == mValues.end()) return CommandReply::Error("unknown value " + args[0]);
    std::vector<std::string> rest(args.begin() + 1, args.end());
    auto v = it->second.value(rest);
    if (!v) return CommandReply::Error("no such " + args[0] + (it->second.usage.empty() ? "" : " (usage: get " + args[0] + " " + it->second.usage + ")"));
    return CommandReply::Ok(*v);
}

std::optional<CommandReply> CommandRegistry::Execute(std::string_view line) {
    auto words = Tokenize(line);
    // An open quote becomes an error reply, whereas an empty result from this method means that
    // the line wants no answer.
    if (!words) return CommandReply::Error("unterminated quote");
    // The first word can be empty when the line starts with ""; index 0 of an empty string reads
    // the terminating zero, so the line goes on to the unknown command reply.
    if (words->empty() || (*words)[0][0] == '#') return std::nullopt;
    const std::string& name = (*words)[0];
    std::vector<std::string> args(words->begin() + 1, words->end());
    // Tested before the map lookup, so a command registered under the name get is not reached from
    // here.
    if (name == "get") return Get(args);
    auto it = mCommands.find(name);
    if (it == mCommands.end()) return CommandReply::Error("unknown command " + name + " (try: help)");
    // Copy: a command may re-register itself while it runs.
    Command command = it->second.command;
    return command(args);
}

std::vector<std::string> CommandRegistry::CommandList() const {
    std::vector<std::string> out;
    for (const auto& [name, e] : mCommands) out.push_back(e.usage.empty() ? name : name + " " + e.usage);
    return out;
}

std::vector<std::string> CommandRegistry::ValueList() const {
    std::vector<std::string> out;
    for (const auto& [name, e] : mValues) out.push_back(e.usage.empty() ? name : name + " " + e.usage);
    return out;
}

} // namespace Engine
