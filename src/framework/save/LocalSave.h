#pragma once

#include "framework/save/EnumNames.h"

#include <fmt/format.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Tallow {

// Direct access to the current preferences store, with the encodings the
// persistent keys use. Writes reach the disk with the next Flush().
class LocalSave {
public:
    LocalSave() = delete;

    static void DeleteAll();
    static void DeleteKey(std::string_view key);
    static bool HasKey(std::string_view key);
    // Writes every pending change to disk; false when that failed (logged).
    static bool Flush();

    static int32_t GetInt(std::string_view key, int32_t defaultValue);
    static void SetInt(std::string_view key, int32_t value);
    static float GetFloat(std::string_view key, float defaultValue);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue);
    static void SetString(std::string_view key, std::string_view value);
    // The string entry, or nothing when the key is absent or holds another kind.
    static std::optional<std::string> FindString(std::string_view key);

    // Integer 1 or 0; reads true exactly when the integer is 1.
    static bool GetBool(std::string_view key, bool defaultValue);
    static void SetBool(std::string_view key, bool value);

    // A string in the double text format (NumberText). An absent key reads
    // the default rounded to 15 significant digits; text that does not parse
    // reads 0.
    static double GetDouble(std::string_view key, double val);
    static void SetDouble(std::string_view key, double val);
    // A string of decimal digits; text that does not parse reads 0.
    static int64_t GetLong(std::string_view key, int64_t val);
    static void SetLong(std::string_view key, int64_t val);

    // The same integer entry, keyed by an object's text form (see ObjectKey).
    template <typename O>
        requires(!std::is_convertible_v<const O&, std::string_view>)
    static int32_t GetInt(const O& obj, int32_t defaultValue) {
        return GetInt(ObjectKey(obj), defaultValue);
    }
    template <typename O>
        requires(!std::is_convertible_v<const O&, std::string_view>)
    static void SetInt(const O& obj, int32_t value) {
        SetInt(ObjectKey(obj), value);
    }

    // An object's text form: a named enumeration's member name, "True" or
    // "False", an integer in decimal, else whatever fmt prints for it.
    template <typename O>
    static std::string ObjectKey(const O& obj) {
        if constexpr (NamedEnum<O>) return EnumToText(obj);
        else if constexpr (std::is_same_v<O, bool>) return obj ? "True" : "False";
        else return fmt::format("{}", obj);
    }
};

} // namespace Tallow
