#pragma once

#include "framework/util/SceneUtil.h"
#include "framework/util/ShortText.h"

#include <fmt/format.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include <glm/vec3.hpp>

namespace Engine {
class Text;
}

namespace Tallow {

// The small static helpers every part of the game shares: the short money
// text, percent and duration texts, the wall clock of stored timestamps,
// composite "{0}" formatting, random draws and the effect geometry.
class Util : public SceneUtil {
public:
    // Magnitude suffixes by number of thousands groups: "", K, M, B, T, then
    // "aa".."gz" with no first letter e. 161 entries.
    static const std::array<std::string_view, 161>& symbols();
    // Byte size units for BytesToReadableValue, each with its leading space.
    static const std::array<std::string_view, 6>& suffixes();

    // At most three significant digits and a suffix: 1234 -> "1.23K".
    static ShortText ShortStr(double num, bool showDecimal);
    static ShortText ShortStr(float num, bool showDecimal) { return ShortStr(static_cast<double>(num), showDecimal); }

    // Three significant digits with a power of ten: 1234 -> "1.23e3", and
    // with an exponent that is a multiple of three: 12345 -> "12.3e3". A
    // mantissa that rounds up to the next power moves the exponent on
    // (999500 -> "1e6"). Below 1000 both read as ShortStr.
    static ShortText ScientificStr(double num, bool showDecimal);
    static ShortText EngineeringStr(double num, bool showDecimal);

    // num x 100 rounded half to even, then "%": 0.135 -> "14%".
    static ShortText PercentStr(double num);
    static ShortText PercentStr(float num) { return PercentStr(static_cast<double>(num)); }

    // "--:--", "05:07", "1:05:07" or "2D 3:04:05".
    static ShortText GetTimeDesc(float seconds, bool containZero);

    // "1.50 KB" style text; the plain number once no unit fits.
    static std::string BytesToReadableValue(int64_t number);

    // Local wall-clock seconds since 0001-01-01: the unit of every stored
    // timestamp. Both read the engine clock, so tests can move them.
    static int64_t CurrentSeconds();
    static double CurrentSecondsOfDouble();

    // The general text of a double with 15 significant digits: trailing
    // zeros dropped, fixed notation for decimal exponents from -4 to 14,
    // otherwise "1.5E+20" / "1E-05". "NaN", "Infinity", "-Infinity".
    static ShortText DoubleText(double value);
    // The same for a float with 7 significant digits ("1E+07").
    static ShortText FloatText(float value);
    // "{0}-{1}-{2}" with year, month and day, unpadded.
    static std::string DateText(int year, int month, int day);

    // Composite formatting with "{0}" placeholders. Floating-point, boolean
    // and short-text arguments are written the way the game shows them
    // (DoubleText, "True"/"False"). A malformed format is logged and comes
    // back unchanged instead of throwing into game code; a null format gives "".
    template <typename... Args>
    static std::string Format(const char* format, const Args&... args) {
        if (format == nullptr) return {};
        return Format(std::string_view(format), args...);
    }
    template <typename... Args>
    static std::string Format(std::string_view format, const Args&... args) {
        return std::string(FormatShown(format, Shown(args)...));
    }

    // Sets a shown text: format is looked up as a localization term first
    // (a fixed text that is no term stands for itself), then formatted like
    // Format. A null text is skipped, a null format sets "".
    template <typename... Args>
    static void SetText(Engine::Text* text, const char* format, const Args&... args) {
        if (!text) return;
        if (format == nullptr) return Assign(text, std::string_view{});
        SetText(text, std::string_view(format), args...);
    }
    template <typename... Args>
    static void SetText(Engine::Text* text, std::string_view format, const Args&... args) {
        if (!text) return;
        if constexpr (sizeof...(Args) == 0) {
            Assign(text, Translate(format));
        } else {
            Assign(text, FormatShown(Translate(format), Shown(args)...));
        }
    }
    template <typename... Args>
    static void SetText(Engine::Text* text, const std::string& format, const Args&... args) {
        SetText(text, std::string_view(format), args...);
    }
    // The float's own text ("1.5", "1E+07").
    static void SetText(Engine::Text* text, float value);
    // "{0}-{1}-{2}": year, month and day, unpadded.
    static void SetText(Engine::Text* text, int year, int month, int day);
    // A term's text in the current language (the key when no language has it).
    static std::string_view Translate(std::string_view key);

    // Uniform integer from min to max, both included, from the engine's
    // shared generator. min >= max gives min.
    static int RangeWithMax(int min, int max);
    static int SelectMax(int one, int two) { return one > two ? one : two; }
    static int SelectMin(int one, int two) { return one < two ? one : two; }

    // Quadratic Bezier through start and end with control point center; t is
    // not clamped.
    static glm::vec3 GetBezierPoint(const glm::vec3& start, const glm::vec3& end, const glm::vec3& center, float t);
    // Rotates pos about center by angle degrees, in the X-Z plane (yAxis) or
    // the X-Y plane; the off-plane coordinate is taken from center.
    static glm::vec3 GetRotPos(const glm::vec3& pos, const glm::vec3& center, float angle, bool yAxis);

    static constexpr float kDegToRad = 0.017453292f;

private:
    // Formats into a buffer kept between calls (per thread): the view is
    // valid until the next format on this thread. A text refreshed every
    // half second then allocates nothing once the buffer has grown.
    static std::string_view VFormatShown(std::string_view format, fmt::format_args args);
    template <typename... Shown>
    static std::string_view FormatShown(std::string_view format, const Shown&... shown) {
        auto views = std::make_tuple(ViewOf(shown)...);
        return std::apply([&](auto&... v) { return VFormatShown(format, fmt::make_format_args(v...)); }, views);
    }
    // Writes only on change, into the text's own storage, so a refresh that
    // shows the same text again costs a comparison, and a new one of no
    // greater length no allocation.
    static void Assign(Engine::Text* text, std::string_view value);

    // An argument as the game shows it, in a form that needs no heap.
    template <typename T>
    static auto Shown(const T& arg) {
        if constexpr (std::is_same_v<T, bool>) {
            return std::string_view(arg ? "True" : "False");
        } else if constexpr (std::is_same_v<T, float>) {
            return FloatText(arg);
        } else if constexpr (std::is_floating_point_v<T>) {
            return DoubleText(static_cast<double>(arg));
        } else if constexpr (std::is_same_v<T, ShortText>) {
            return arg;
        } else if constexpr (std::is_enum_v<T>) {
            return static_cast<std::underlying_type_t<T>>(arg);
        } else if constexpr (std::is_pointer_v<T> && std::is_convertible_v<T, const char*>) {
            return arg ? std::string_view(arg) : std::string_view();
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string_view(arg);
        } else {
            return arg;
        }
    }
    template <typename T>
    static auto ViewOf(const T& shown) {
        if constexpr (std::is_same_v<T, ShortText>) {
            return shown.View();
        } else {
            return shown;
        }
    }
};

} // namespace Tallow
