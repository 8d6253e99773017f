#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The answer to one automation line: "ok <text>" or "error <text>".
struct CommandReply {
    bool ok = true;
    std::string text;

    static CommandReply Ok(std::string text = {}) { return {true, std::move(text)}; }
    static CommandReply Error(std::string reason) { return {false, std::move(reason)}; }
    std::string Line() const;
};

// Commands and readable values by name, shared by every layer: the engine,
// the game and the app register what they offer, the automation driver looks
// them up. A command gets the words after its name; a value getter gets the
// words after "get NAME" and returns nothing when they name nothing.
class CommandRegistry {
public:
    using Command = std::function<CommandReply(const std::vector<std::string>& args)>;
    using Value = std::function<std::optional<std::string>(const std::vector<std::string>& args)>;

    static CommandRegistry& Instance();

    // A later registration under the same name replaces the earlier one, so
    // a rebuilt manager can register again; under another usage it is
    // logged as an error, since two features then share one word.
    void AddCommand(const std::string& name, std::string usage, Command command);
    void AddValue(const std::string& name, std::string usage, Value value);
    void RemoveCommand(const std::string& name);
    void RemoveValue(const std::string& name);
    bool HasCommand(const std::string& name) const;
    bool HasValue(const std::string& name) const;

    // Runs one line. Empty lines and lines starting with '#' answer nothing.
    std::optional<CommandReply> Execute(std::string_view line);
    CommandReply Get(const std::vector<std::string>& args);

    // "name usage" lines, sorted, for "help".
    std::vector<std::string> CommandList() const;
    std::vector<std::string> ValueList() const;

    void Clear();

    // Splits a line into words; double quotes group words, \" and \\ escape.
    // Nothing when a quote is left open.
    static std::optional<std::vector<std::string>> Tokenize(std::string_view line);

private:
    struct CommandEntry {
        std::string usage;
        Command command;
    };
    struct ValueEntry {
        std::string usage;
        Value value;
    };
    std::map<std::string, CommandEntry> mCommands;
    std::map<std::string, ValueEntry> mValues;
};

} // namespace Engine
