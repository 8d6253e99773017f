/*
 * Turns single text words into range-checked integers, finite doubles and booleans. Each reader
 * has to consume the whole word, then returns either the value with an empty error, or no value
 * and a sentence that quotes the word as it was typed, sign included. No state is kept between
 * calls.
 */
#include "platform/automation/CommandArgs.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace Engine {

namespace {

std::string_view WithoutPlus(std::string_view word) {
    // from_chars takes "-" but not "+"; "+-1" must stay refused.
    if (word.size() > 1 && word[0] == '+' && word[1] != '-') word.remove_prefix(1);
    return word;
}

} // namespace

std::string CommandArgs::RangeText(double value) { return fmt::format("{}", value); }

ArgValue<int64_t> CommandArgs::Int(std::string_view name, std::string_view word, int64_t lo, int64_t hi) {
    std::string_view digits = WithoutPlus(word);
    int64_t value = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // For "1e9" the parse reads 1 and stops at the e, so end falls short and the word is refused.
    // A number too big for int64_t sets ec. Both bounds are inclusive.
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() || value < lo || value > hi)
        return {std::nullopt, fmt::format("{} must be a whole number from {} to {}: {}", name, lo, hi, word)};
    return {value, {}};
}

ArgValue<double> CommandArgs::Number(std::string_view name, std::string_view word, double lo, double hi) {
    std::string_view text = WithoutPlus(word);
    double value = 0.0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // The words "inf" and "nan" parse without an error, so finiteness needs its own test.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value) ||
        !(value >= lo && value <= hi))
        return {std::nullopt,
                fmt::format("{} must be a number from {} to {}: {}", name, RangeText(lo), RangeText(hi), word)};
    return {value, {}};
}

ArgValue<bool> CommandArgs::Bool(std::string_view name, std::string_view word) {
    if (word == "true") return {true, {}};
    if (word == "false") return {false, {}};
    return {std::nullopt, fmt::format("{} must be true or false: {}", name, word)};
}

} // namespace Engine
