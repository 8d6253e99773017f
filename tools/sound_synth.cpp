// Build-time tool: turns the sound recipes (assets/sound/*.txt) into 16-bit
// mono WAV files. Usage: sound_synth RECIPE.txt OUT.wav
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Reads a recipe line by line into a list of tones plus a global rate, length and volume, then
// adds every tone into one buffer of doubles and writes that buffer as PCM samples. Parsing
// finishes before any rendering, so settings may stand before or after the tones they affect. A
// bad recipe line ends the run before the output file is opened. Levels are settled last, since
// the peak is known only once all tones are summed.
struct Tone {
    double start = 0.0, dur = 0.1, freq = 440.0, to = -1.0, gain = 0.5, attack = 0.005, release = 0.05;
    std::string wave = "sine";
};

// Succeeds only if the number fills the whole text: "12x" fails because parsing stops before the
// x, and empty text fails too.
bool ParseDouble(std::string_view text, double& out) {
    auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

// Only the fractional part of phase counts, so one cycle spans 0 to 1; triangle, for example,
// gives 1 at 0, 0 at 0.25 and -1 at 0.5. Noise ignores phase and draws from the shared generator,
// so reordering noise tones changes the output.
double Wave(const std::string& kind, double phase, std::mt19937& noise) {
    const double x = phase - std::floor(phase);
    if (kind == "square") return x < 0.5 ? 1.0 : -1.0;
    if (kind == "triangle") return 4.0 * std::abs(x - 0.5) - 1.0;
    if (kind == "saw") return 2.0 * x - 1.0;
    if (kind == "noise") return std::uniform_real_distribution<double>(-1.0, 1.0)(noise);
    return std::sin(2.0 * M_PI * x);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: sound_synth RECIPE.txt OUT.wav\n");
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::fprintf(stderr, "%s: cannot open\n", argv[1]);
        return 1;
    }
    double rate = 22050.0, length = 1.0, volume = 0.8;
    std::vector<Tone> tones;
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string head;
        if (!(words >> head)) continue;
        auto fail = [&](const std::string& why) {
            std::fprintf(stderr, "%s:%d: %s\n", argv[1], lineNo, why.c_str());
            return 1;
        };
        if (head == "rate" || head == "length" || head == "volume") {
            std::string value;
            double v = 0.0;
            if (!(words >> value) || !ParseDouble(value, v) || v <= 0.0) return fail("expected a positive number");
            (head == "rate" ? rate : head == "length" ? length : volume) = v;
        } else if (head == "tone") {
            Tone t;
            std::string pair;
            while (words >> pair) {
                const auto eq = pair.find('=');
                if (eq == std::string::npos) return fail("expected key=value, got " + pair);
                const std::string key = pair.substr(0, eq), value = pair.substr(eq + 1);
                if (key == "wave") {
                    if (value != "sine" && value != "square" && value != "triangle" && value != "saw" && value != "noise")
                        return fail("unknown wave " + value);
                    t.wave = value;
                    continue;
                }
                double v = 0.0;
                if (!ParseDouble(value, v)) return fail("not a number: " + pair);
                if (key == "start") t.start = v;
                else if (key == "dur") t.dur = v;
                else if (key == "freq") t.freq = v;
                else if (key == "to") t.to = v;
                else if (key == "gain") t.gain = v;
                else if (key == "attack") t.attack = v;
                else if (key == "release") t.release = v;
                else return fail("unknown key " + key);
            }
            tones.push_back(t);
        } else {
            return fail("unknown line " + head);
        }
    }
    // Checked before the buffer is sized from these values; at the limits it holds 192000 * 60 =
    // 11,520,000 samples.
    if (rate > 192000.0 || length > 60.0) {
        std::fprintf(stderr, "%s: rate or length too large\n", argv[1]);
        return 1;
    }
    const size_t count = static_cast<size_t>(rate * length);
    std::vector<double> mix(count, 0.0);
    std::mt19937 noise(7); // fixed: the same recipe always gives the same file
    for (const Tone& t : tones) {
        const size_t first = static_cast<size_t>(std::max(0.0, t.start) * rate);
        // A tone running past the end is cut off there, and one starting beyond it gets an empty
        // range.
        const size_t last = std::min(count, static_cast<size_t>((t.start + t.dur) * rate));
        // Without a positive target the pitch stays at freq.
        const double to = t.to > 0.0 ? t.to : t.freq;
        double phase = 0.0;
        for (size_t i = first; i < last; ++i) {
            const double local = static_cast<double>(i - first) / rate;
            const double frac = t.dur > 0.0 ? local / t.dur : 0.0;
            // Exponential glide sounds even across octaves.
            const double freq = t.freq * std::pow(to / t.freq, frac);
            // Phase is accumulated step by step because freq changes during a glide; this keeps
            // the wave continuous.
            phase += freq / rate;
            double env = 1.0;
            if (t.attack > 0.0 && local < t.attack) env = local / t.attack;
            const double left = t.dur - local;
            // Taking the smaller ramp lets attack and release overlap in short tones. With the
            // defaults, the level is 0.5 at 0.0025 s and again at 0.075 s.
            if (t.release > 0.0 && left < t.release) env = std::min(env, left / t.release);
            mix[i] += t.gain * env * Wave(t.wave, phase, noise);
        }
    }
    double peak = 0.0;
    for (double s : mix) peak = std::max(peak, std::abs(s));
    // Only mixes peaking above 1 are scaled down: at volume 0.8, a peak of 2 ends at 0.8, while a
    // peak of 0.5 ends at 0.4.
    const double scale = peak > 0.0 ? volume / std::max(1.0, peak) : 0.0;

    std::ofstream out(argv[2], std::ios::binary);
    // Bytes go out lowest first, as WAV requires, whatever the host's byte order.
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff)); };
    auto u16 = [&](uint16_t v) { out.put(static_cast<char>(v & 0xff)); out.put(static_cast<char>(v >> 8)); };
    const uint32_t r = static_cast<uint32_t>(rate);
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36, plus two bytes per sample.
    out.write("RIFF", 4); u32(static_cast<uint32_t>(36 + count * 2)); out.write("WAVE", 4);
    out.write("fmt ", 4); u32(16); u16(1); u16(1); u32(r); u32(r * 2); u16(2); u16(16);
    out.write("data", 4); u32(static_cast<uint32_t>(count * 2));
    // The clamp keeps a volume above 1 from overflowing 16 bits.
    for (double s : mix) u16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(std::clamp(s * scale, -1.0, 1.0) * 32767.0))));
    if (!out) {
        std::fprintf(stderr, "%s: cannot write\n", argv[2]);
        return 1;
    }
    return 0;
}
