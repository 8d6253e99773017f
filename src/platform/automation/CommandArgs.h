#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Engine {

// The value of one argument word, or the one sentence saying why not.
template <typename T>
struct ArgValue {
    std::optional<T> value;
    std::string error;

    explicit operator bool() const { return value.has_value(); }
    const T& operator*() const { return *value; }
};

// Readers of command words and command-line values, so that every command
// and option reads numbers, switches and names alike and says alike what it
// wanted. Each takes the argument's name as the usage line shows it ("N",
// "--dt") and a stated range; anything else is refused:
//   N must be a whole number from 0 to 100000: 1e9
//   --dt must be a number from 0.0001 to 10: 1e-300
//   focus must be true or false: yes
//   buff must be one of boost, auto, profit: speed
class CommandArgs {
public:
    // Decimal digits with an optional sign, the whole word.
    static ArgValue<int64_t> Int(std::string_view name, std::string_view word, int64_t lo, int64_t hi);
    // A finite decimal number (optional sign and exponent), the whole word.
    static ArgValue<double> Number(std::string_view name, std::string_view word, double lo, double hi);
    // "true" or "false".
    static ArgValue<bool> Bool(std::string_view name, std::string_view word);
    // One of the names, exactly.
    template <typename E>
    static ArgValue<E> Enum(std::string_view name, std::string_view word,
                            std::initializer_list<std::pair<std::string_view, E>> names) {
        std::string list;
        for (const auto& [text, value] : names) {
            if (text == word) return {value, {}};
            list += (list.empty() ? "" : ", ") + std::string(text);
        }
        return {std::nullopt, std::string(name) + " must be one of " + list + ": " + std::string(word)};
    }

    // The shortest text of a range end, as the error sentences show it.
    static std::string RangeText(double value);
};

} // namespace Engine
