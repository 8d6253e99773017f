/*
 * Turns WAV bytes into 16-bit samples and wraps other sound files by their path alone. FromFile
 * chooses by extension and hands .wav content to FromWavBytes, which first walks the chunks to
 * find the format and the data, then converts, because the sample layout must be known first.
 * Failures return null and leave the reason in error when the caller passed one.
 */
#include "platform/audio/AudioClip.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace Engine {

namespace {

// WAV numbers are little-endian; building them byte by byte works on any host and at unaligned
// addresses. The top byte is widened first so that its shift cannot run into the sign bit of an
// int.
uint32_t U32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

bool Fail(std::string* error, const char* why) {
    if (error) *error = why;
    return false;
}

} // namespace

float AudioClip::length() const {
    if (mSampleRate <= 0 || mChannels <= 0) return 0.0f;
    // mSamples counts the samples of all channels together: 88200 samples in 2 channels at 44100
    // Hz last 1 second.
    return static_cast<float>(static_cast<double>(mSamples.size()) / mChannels / mSampleRate);
}

std::shared_ptr<const AudioClip> AudioClip::FromWavBytes(const std::vector<uint8_t>& bytes, std::string resourcePath,
                                                         std::string* error) {
    const size_t n = bytes.size();
    const uint8_t* b = bytes.data();
    if (n < 12 || std::memcmp(b, "RIFF", 4) != 0 || std::memcmp(b + 8, "WAVE", 4) != 0) {
        Fail(error, "not a WAV file");
        return nullptr;
    }
    uint16_t format = 0, channels = 0, bits = 0;
    uint32_t rate = 0;
    const uint8_t* data = nullptr;
    size_t dataSize = 0;
    // Chunks are walked with every size checked against the bytes left.
    size_t pos = 12;
    while (pos + 8 <= n) {
        const uint32_t size = U32(b + pos + 4);
        const size_t body = pos + 8;
        // The loop condition keeps n - body from going below zero, and subtracting avoids a body +
        // size that could wrap.
        if (size > n - body) {
            Fail(error, "truncated WAV chunk");
            return nullptr;
        }
        // The fields read below end at byte 16. A shorter format chunk is skipped, which leaves
        // channels at 0 and is refused after the walk.
        if (std::memcmp(b + pos, "fmt ", 4) == 0 && size >= 16) {
            format = U16(b + body);
            channels = U16(b + body + 2);
            rate = U32(b + body + 4);
            bits = U16(b + body + 14);
        } else if (std::memcmp(b + pos, "data", 4) == 0) {
            data = b + body;
            dataSize = size;
        }
        // Chunks are padded to an even length, so a size of 5 advances by 6. A missing last pad
        // byte puts pos just past n and simply ends the loop.
        pos = body + size + (size & 1u);
    }
    if (!data || channels == 0 || rate == 0 || rate > 384000 || channels > 8) {
        Fail(error, "WAV file without a usable format or data chunk");
        return nullptr;
    }
    auto clip = std::shared_ptr<AudioClip>(new AudioClip());
    clip->mResourcePath = std::move(resourcePath);
    clip->mSampleRate = static_cast<int>(rate);
    clip->mChannels = channels;
    if (format == 1 && bits == 16) {
        // The division drops an incomplete sample at the end.
        clip->mSamples.resize(dataSize / 2);
        for (size_t i = 0; i < clip->mSamples.size(); ++i) clip->mSamples[i] = static_cast<int16_t>(U16(data + i * 2));
    } else if (format == 1 && bits == 8) {
        clip->mSamples.resize(dataSize);
        // 8-bit samples are unsigned with silence at 128: 0 becomes -32768, 128 becomes 0 and 255
        // becomes 32512.
        for (size_t i = 0; i < dataSize; ++i) clip->mSamples[i] = static_cast<int16_t>((data[i] - 128) * 256);
    } else if (format == 3 && bits == 32) {
        clip->mSamples.resize(dataSize / 4);
        for (size_t i = 0; i < clip->mSamples.size(); ++i) {
            const uint32_t raw = U32(data + i * 4);
            float f;
            std::memcpy(&f, &raw, sizeof f);
            // Clamped because converting a float outside the int16_t range is undefined; 0.5
            // becomes 16383 and -1.0 becomes -32767.
            if (!(f >= -1.0f)) f = -1.0f; // NaN too
            if (f > 1.0f) f = 1.0f;
            clip->mSamples[i] = static_cast<int16_t>(f * 32767.0f);
        }
    } else {
        Fail(error, "unsupported WAV sample format");
        return nullptr;
    }
    return clip;
}

std::shared_ptr<const AudioClip> AudioClip::FromFile(const std::filesystem::path& file, std::string resourcePath,
                                                     std::string* error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Fail(error, "cannot open the file");
        return nullptr;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string ext = file.extension().string();
    // Lower-cased in ASCII so that ".WAV" is decoded as well.
    for (auto& c : ext) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (ext != ".wav") {
        // The backend decodes other formats itself.
        auto clip = std::shared_ptr<AudioClip>(new AudioClip());
        clip->mResourcePath = std::move(resourcePath);
        clip->mFile = file;
        return clip;
    }
    auto decoded = FromWavBytes(bytes, std::move(resourcePath), error);
    if (!decoded) return nullptr;
    // Casting const away is allowed here: the clip was created non-const and nobody else holds it
    // yet.
    auto clip = std::const_pointer_cast<AudioClip>(decoded);
    clip->mFile = file;
    return clip;
}

} // namespace Engine
