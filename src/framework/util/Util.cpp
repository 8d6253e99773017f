/*
 * Turns numbers, durations, byte sizes and dates into display text, and adds small helpers for
 * random draws and geometry. The short number formats first round to a whole count of the last
 * shown digit, then place the decimal point with integer arithmetic, so no binary fraction reaches
 * the text. Values too large for that, and plain floating-point arguments, go through GeneralText.
 * Text for the UI ends in Assign, which copies it into the component. The power and suffix tables
 * are built on first use and then only read.
 */
#include "framework/util/Util.h"

#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/localization/Localization.h"
#include "platform/ui/Text.h"
#include "platform/Random.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <ostream>
#include <random>

namespace Tallow {

// Defined here because the header sees only forward declarations of the streams.
std::ostream& operator<<(std::ostream& out, const ShortText& text) { return out << text.View(); }

namespace {

// Correctly rounded powers of ten, parsed once rather than computed with pow
// on every call.
struct PowersOfTen {
    // Exponents 0 to 308 cover every whole power of ten from 1 up that a finite double can hold.
    std::array<double, 309> value{};
    PowersOfTen() {
        for (int k = 0; k < 309; ++k) {
            char text[8];
            text[0] = '1';
            text[1] = 'e';
            auto res = std::to_chars(text + 2, text + sizeof text, k);
            std::from_chars(text, res.ptr, value[k]);
        }
    }
};

// A function-local static is built once, on the first call, even with several threads, and does
// not depend on the initialization order of other globals.
const PowersOfTen& Pow10() {
    static const PowersOfTen table;
    return table;
}

void AppendInt(ShortText& out, int64_t v) {
    char buf[24];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    out.Append(std::string_view(buf, static_cast<size_t>(res.ptr - buf)));
}

// Writes k / 10^decimals exactly, without trailing zeros. The caller keeps
// |k| below 10^15, where this is what the 15-digit general text would give.
void AppendScaled(ShortText& out, int64_t k, int decimals) {
    if (k < 0) {
        out.Append('-');
        k = -k;
    }
    // Each dropped zero also takes one decimal place, so the value stays the same: 1230 with 2
    // decimals becomes 123 with 1, shown as "12.3". Zero ends as a plain "0".
    while (decimals > 0 && k % 10 == 0) {
        k /= 10;
        --decimals;
    }
    char buf[24];
    auto res = std::to_chars(buf, buf + sizeof buf, k);
    std::string_view digits(buf, static_cast<size_t>(res.ptr - buf));
    if (decimals == 0) {
        out.Append(digits);
        return;
    }
    // With no digit left for the integer part, zeros fill the gap after the point: k = 5 with 2
    // decimals gives "0.05".
    if (static_cast<int>(digits.size()) <= decimals) {
        out.Append("0.");
        for (int z = static_cast<int>(digits.size()); z < decimals; ++z) out.Append('0');
        out.Append(digits);
        return;
    }
    size_t intLen = digits.size() - static_cast<size_t>(decimals);
    out.Append(digits.substr(0, intLen));
    out.Append('.');
    out.Append(digits.substr(intLen));
}

// General text with `precision` significant digits (see Util::DoubleText).
ShortText GeneralText(double value, int precision) {
    ShortText out;
    if (std::isnan(value)) return ShortText("NaN");
    if (std::isinf(value)) return ShortText(value > 0 ? "Infinity" : "-Infinity");
    if (value == 0.0) return ShortText("0"); // negative zero too
    if (value < 0) out.Append('-');
    char buf[40];
    // Scientific output has one digit before the point, hence precision - 1 after it. Rounding
    // happens here, so the exponent read below already includes a carry into the next power of
    // ten.
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, precision - 1);
    std::string_view sci(buf, static_cast<size_t>(res.ptr - buf));
    size_t ePos = sci.find('e');
    int exponent = 0;
    // from_chars rejects a leading plus sign but accepts a minus, so only the plus is skipped.
    std::from_chars(sci.data() + ePos + (sci[ePos + 1] == '+' ? 2 : 1), sci.data() + sci.size(), exponent);
    char digits[24];
    size_t n = 0;
    for (size_t i = 0; i < ePos; ++i) {
        if (sci[i] != '.') digits[n++] = sci[i];
    }
    while (n > 1 && digits[n - 1] == '0') --n;
    std::string_view d(digits, n);

    // Fixed notation, with the exponent placing the point. 1234.5 has digits "12345" and exponent
    // 3, so four digits go before the point; 0.05 has digit "5" and exponent -2, so one zero
    // follows "0.".
    if (exponent > -5 && exponent < precision) {
        if (exponent >= 0) {
            size_t intLen = static_cast<size_t>(exponent) + 1;
            if (n <= intLen) {
                out.Append(d);
                for (size_t z = n; z < intLen; ++z) out.Append('0');
            } else {
                out.Append(d.substr(0, intLen));
                out.Append('.');
                out.Append(d.substr(intLen));
            }
        } else {
            out.Append("0.");
            for (int z = -1; z > exponent; --z) out.Append('0');
            out.Append(d);
        }
        return out;
    }
    out.Append(d.substr(0, 1));
    if (n > 1) {
        out.Append('.');
        out.Append(d.substr(1));
    }
    out.Append('E');
    out.Append(exponent < 0 ? '-' : '+');
    int mag = exponent < 0 ? -exponent : exponent;
    // The exponent has at least two digits: the float 1e7 reaches the limit of 7 significant
    // digits and reads "1E+07".
    if (mag < 10) out.Append('0');
    AppendInt(out, mag);
    return out;
}

// Formats a rounded value, taking the exact integer route when it can.
void AppendRounded(ShortText& out, double scaledInteger, int decimals, double value) {
    // Doubles hold every integer of this size exactly, so the cast loses nothing. NaN fails the
    // comparison and takes the text route, which keeps it away from the integer cast.
    if (std::fabs(scaledInteger) < 1e15) {
        AppendScaled(out, static_cast<int64_t>(scaledInteger), decimals);
    } else {
        out.Append(GeneralText(value, 15).View());
    }
}

std::array<std::string_view, 161> BuildSymbols() {
    // Storage for the two-letter suffixes; the views point into it.
    static char letters[156][2];
    // Five fixed entries plus 6 x 26 letter pairs make 161. Index 5 is "aa", 30 is "az" and 31 is
    // "ba"; a change to the first letters must also change both array sizes.
    std::array<std::string_view, 161> table{};
    table[0] = "";
    table[1] = "K";
    table[2] = "M";
    table[3] = "B";
    table[4] = "T";
    const char firsts[] = {'a', 'b', 'c', 'd', 'f', 'g'};
    size_t i = 0;
    for (char first : firsts) {
        for (char second = 'a'; second <= 'z'; ++second) {
            letters[i][0] = first;
            letters[i][1] = second;
            // The pairs have no terminating zero, so the length is given explicitly and the views
            // must not be read as C strings.
            table[5 + i] = std::string_view(letters[i], 2);
            ++i;
        }
    }
    return table;
}

} // namespace

const std::array<std::string_view, 161>& Util::symbols() {
    static const std::array<std::string_view, 161> table = BuildSymbols();
    return table;
}

const std::array<std::string_view, 6>& Util::suffixes() {
    static const std::array<std::string_view, 6> table{" B", " KB", " MB", " GB", " TB", " PB"};
    return table;
}

ShortText Util::DoubleText(double value) { return GeneralText(value, 15); }

ShortText Util::FloatText(float value) { return GeneralText(static_cast<double>(value), 7); }

// Negative numbers of any size take the branch below 1000 and get no suffix. From 1000 up
// showDecimal has no effect.
ShortText Util::ShortStr(double num, bool showDecimal) {
    if (std::isinf(num)) return ShortText("inf");
    if (std::isnan(num)) return ShortText("NaN");
    ShortText out;
    if (num < 1000.0) {
        if (showDecimal) {
            // Counts hundredths, with ties going to the even count: 0.125 becomes 12 and reads
            // "0.12".
            double k = std::nearbyint(num * 100.0);
            AppendRounded(out, k, 2, k / 100.0);
        } else {
            // Without decimals a fraction rounds up, so 12.1 reads "13".
            double c = std::ceil(num);
            AppendRounded(out, c, 0, c);
        }
        return out;
    }
    const auto& pow10 = Pow10().value;
    // e is the decimal exponent, i the thousands group and d the decimals left for three
    // significant digits. For 12345 they are 4, 1 and 1: scaled is 12.345, k is 123 and the text
    // is "12.3K". The largest double gives i = 102, well inside the suffix table.
    int e = static_cast<int>(std::log10(num));
    int i = e / 3;
    double scaled = num / pow10[static_cast<size_t>(3 * i)];
    int d = 2 - e % 3;
    // scaled lies in [1, 1000), so k has at most four digits.
    double k = std::nearbyint(scaled * pow10[static_cast<size_t>(d)]);
    AppendScaled(out, static_cast<int64_t>(k), d);
    out.Append(symbols()[static_cast<size_t>(i)]);
    return out;
}

namespace {

// num >= 1000 and finite: three significant digits over a power of ten whose
// exponent is a multiple of step (1 scientific, 3 engineering).
ShortText ExponentStr(double num, int step) {
    const auto& pow10 = Pow10().value;
    int e = static_cast<int>(std::floor(std::log10(num)));
    // log10 can land on the wrong side of an exact power.
    if (e < 308 && num >= pow10[static_cast<size_t>(e + 1)]) ++e;
    if (num < pow10[static_cast<size_t>(e)]) --e;
    // g is the exponent to print, e rounded down to a multiple of step. The divisor exponent g - d
    // always equals e - 2, so it is at least 1 here and k starts with three integer digits.
    int g = e - e % step;
    int d = 2 - (e - g);
    // One division, so a decimal tie (999500 -> 999.5) is exact and rounds
    // half to even like the letters do.
    double k = std::nearbyint(num / pow10[static_cast<size_t>(g - d)]);
    // Rounded up to a whole next group: one digit over the next exponent.
    if (k >= pow10[static_cast<size_t>(step + d)]) {
        g += step;
        d = 2;
        k = 100.0;
    }
    ShortText out;
    AppendScaled(out, static_cast<int64_t>(k), d);
    out.Append('e');
    AppendInt(out, g);
    return out;
}

} // namespace

ShortText Util::ScientificStr(double num, bool showDecimal) {
    // The negated comparison also catches NaN, which ExponentStr could not turn into an exponent.
    if (!(num >= 1000.0) || std::isinf(num)) return ShortStr(num, showDecimal);
    return ExponentStr(num, 1);
}

ShortText Util::EngineeringStr(double num, bool showDecimal) {
    if (!(num >= 1000.0) || std::isinf(num)) return ShortStr(num, showDecimal);
    return ExponentStr(num, 3);
}

ShortText Util::PercentStr(double num) {
    ShortText out;
    // Rounding comes before the infinity test, so a finite input whose product overflows also
    // reads "inf%". NaN passes on and reads "NaN%".
    double v = std::nearbyint(num * 100.0);
    if (std::isinf(v)) {
        out.Append("inf");
    } else {
        AppendRounded(out, v, 0, v);
    }
    out.Append('%');
    return out;
}

// Only an exact zero can give the dashes; a negative time reads "00:00" whatever containZero says.
// Fractions of a second are cut off.
ShortText Util::GetTimeDesc(float seconds, bool containZero) {
    if (seconds == 0.0f && !containZero) return ShortText("--:--");
    // A countdown past its end (or a NaN) shows zero; huge values saturate
    // instead of overflowing the integer.
    int64_t s = 0;
    if (seconds > 0.0f) {
        s = seconds >= 2147483647.0f ? 2147483647 : static_cast<int64_t>(seconds);
    }
    int64_t mm = (s % 3600) / 60;
    int64_t ss = s % 60;
    ShortText out;
    auto two = [&out](int64_t v) {
        if (v < 10) out.Append('0');
        AppendInt(out, v);
    };
    // Hours are unpadded while minutes and seconds have two digits: 90061 seconds is one day, one
    // hour, one minute and one second, "1D 1:01:01".
    if (s >= 86400) {
        int64_t days = s / 86400;
        AppendInt(out, days);
        out.Append("D ");
        AppendInt(out, s / 3600 - days * 24);
        out.Append(':');
    } else if (s >= 3600) {
        AppendInt(out, s / 3600);
        out.Append(':');
    }
    two(mm);
    out.Append(':');
    two(ss);
    return out;
}

std::string Util::BytesToReadableValue(int64_t number) {
    double value = static_cast<double>(number);
    double unit = 1.0;
    for (size_t i = 0; i < 6; ++i) {
        // Picks the first unit whose next larger one would give less than 1. 1536 fails for bytes
        // at 1.5, then passes for KB and reads "1.50 KB". Negative numbers pass at once and stay
        // in bytes.
        if (value / (unit * 1024.0) < 1.0) {
            // Two decimals with "," grouping, as the "n2" number format.
            char buf[400];
            auto res = std::to_chars(buf, buf + sizeof buf, value / unit, std::chars_format::fixed, 2);
            std::string_view text(buf, static_cast<size_t>(res.ptr - buf));
            bool negative = !text.empty() && text.front() == '-';
            if (negative) text.remove_prefix(1);
            size_t intLen = text.find('.');
            std::string out = negative ? "-" : "";
            for (size_t c = 0; c < intLen; ++c) {
                // A comma goes in where the integer digits still to come are a multiple of three:
                // 1023 reads "1,023.00 B".
                if (c > 0 && (intLen - c) % 3 == 0) out.push_back(',');
                out.push_back(text[c]);
            }
            out.append(text.substr(intLen));
            out.append(suffixes()[i]);
            return out;
        }
        unit *= 1024.0;
    }
    // Reached from 1024^6 upwards, where even PB would need a larger unit.
    return std::to_string(number);
}

int64_t Util::CurrentSeconds() { return Engine::Clock::NowSeconds(); }

double Util::CurrentSecondsOfDouble() { return Engine::Clock::NowSecondsDouble(); }

std::string Util::DateText(int year, int month, int day) { return fmt::format("{}-{}-{}", year, month, day); }

void Util::SetText(Engine::Text* text, float value) {
    // The number's text goes straight to Assign, without the localization lookup that the format
    // overloads make.
    if (text) Assign(text, FloatText(value).View());
}

void Util::SetText(Engine::Text* text, int year, int month, int day) {
    if (text) {
        const std::string date = DateText(year, month, day);
        Assign(text, date);
    }
}

std::string_view Util::Translate(std::string_view key) { return Engine::Localization::Instance().GetTermTranslation(key); }

void Util::Assign(Engine::Text* text, std::string_view value) {
    // There is no null check here: the SetText overloads make it before calling.
    if (text->text != value) text->text.assign(value.data(), value.size());
}

std::string_view Util::VFormatShown(std::string_view format, fmt::format_args args) {
    // clear() keeps the capacity, so later calls reuse the memory. The result points into this
    // buffer, or on a bad format into the caller's own format text, and must be copied before
    // either changes.
    thread_local fmt::memory_buffer buffer;
    buffer.clear();
    try {
        fmt::vformat_to(fmt::appender(buffer), format, args);
    } catch (const fmt::format_error& error) {
        Engine::Log::Error("Util.Format bad format \"{}\": {}", format, error.what());
        return format;
    }
    return {buffer.data(), buffer.size()};
}

int Util::RangeWithMax(int min, int max) {
    // The distribution requires min <= max. An equal pair returns here too, without advancing the
    // shared generator.
    if (max <= min) return min;
    std::uniform_int_distribution<int> dist(min, max);
    return dist(Engine::Random::Generator());
}

glm::vec3 Util::GetBezierPoint(const glm::vec3& start, const glm::vec3& end, const glm::vec3& center, float t) {
    float u = 1.0f - t;
    // The weights add up to 1: t = 0 gives start, t = 1 gives end, and t = 0.5 takes a quarter of
    // each plus half of center.
    return start * (u * u) + center * (2.0f * t * u) + end * (t * t);
}

// A positive angle turns X towards Z, or X towards Y: at 90 degrees an offset of one along X
// becomes one along the other axis.
glm::vec3 Util::GetRotPos(const glm::vec3& pos, const glm::vec3& center, float angle, bool yAxis) {
    float rad = angle * kDegToRad;
    float c = std::cos(rad);
    float s = std::sin(rad);
    float dx = pos.x - center.x;
    if (yAxis) {
        float dz = pos.z - center.z;
        return {center.x + dx * c - dz * s, center.y, center.z + dz * c + dx * s};
    }
    float dy = pos.y - center.y;
    return {center.x + dx * c - dy * s, center.y + dy * c + dx * s, center.z};
}

} // namespace Tallow
