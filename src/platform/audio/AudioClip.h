#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// A sound file found through the resource store. WAV files (8 or 16-bit
// integer PCM, or 32-bit float) are decoded to 16-bit interleaved samples so
// the length is known without an audio device; other formats keep only
// their file for the backend, with length 0.
class AudioClip {
public:
    // Null with a reason in error when the file cannot be read or decoded.
    static std::shared_ptr<const AudioClip> FromFile(const std::filesystem::path& file, std::string resourcePath,
                                                     std::string* error = nullptr);
    // Decodes WAV bytes already in memory.
    static std::shared_ptr<const AudioClip> FromWavBytes(const std::vector<uint8_t>& bytes, std::string resourcePath,
                                                         std::string* error = nullptr);

    const std::string& resourcePath() const { return mResourcePath; }
    const std::filesystem::path& file() const { return mFile; }
    int sampleRate() const { return mSampleRate; }
    int channels() const { return mChannels; }
    const std::vector<int16_t>& samples() const { return mSamples; }
    // Seconds.
    float length() const;

private:
    std::string mResourcePath;
    std::filesystem::path mFile;
    int mSampleRate = 0;
    int mChannels = 0;
    std::vector<int16_t> mSamples;
};

} // namespace Engine
