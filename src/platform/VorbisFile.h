#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

struct stb_vorbis;

namespace platform {

/// An Ogg Vorbis file, decoded piece by piece into interleaved 16-bit stereo.
class VorbisFile {
public:
    static constexpr int kChannels = 2;

    /// Null when the file is missing or is not Vorbis.
    static std::unique_ptr<VorbisFile> Open(const std::filesystem::path& path);
    ~VorbisFile();
    VorbisFile(const VorbisFile&) = delete;
    VorbisFile& operator=(const VorbisFile&) = delete;

    /// Frames a second; a frame is one sample for each channel.
    int Rate() const { return m_rate; }
    int Frames() const { return m_frames; }

    void Seek(float seconds);
    /// The next `frames` frames. At the end of the file it returns fewer or, with `loop`, goes on from the start.
    std::vector<std::int16_t> Read(int frames, bool loop);

private:
    explicit VorbisFile(stb_vorbis* decoder);

    stb_vorbis* m_decoder;
    int m_rate;
    int m_frames;
};

}  // namespace platform
