/*
 * Wraps an stb_vorbis decoder, which the object owns from opening to destruction. Seeking and
 * reading both move the decoder's one position, so each read goes on where the last call left off.
 */
#include "platform/VorbisFile.h"

#include <algorithm>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace platform {

std::unique_ptr<VorbisFile> VorbisFile::Open(const std::filesystem::path& path) {
    int error = 0;
    stb_vorbis* decoder = stb_vorbis_open_filename(path.c_str(), &error, nullptr);
    return std::unique_ptr<VorbisFile>(decoder ? new VorbisFile(decoder) : nullptr);
}

// Takes over the decoder, which must not be null. The length is counted in frames, not in single
// samples.
VorbisFile::VorbisFile(stb_vorbis* decoder)
    : m_decoder(decoder),
      m_rate(static_cast<int>(stb_vorbis_get_info(decoder).sample_rate)),
      m_frames(static_cast<int>(stb_vorbis_stream_length_in_samples(decoder))) {}

VorbisFile::~VorbisFile() {
    stb_vorbis_close(m_decoder);
}

void VorbisFile::Seek(float seconds) {
    // A time past the end lands on the last frame. At 44,100 frames a second, 1.5 seconds is frame
    // 66,150.
    const int frame = std::min(static_cast<int>(seconds * static_cast<float>(m_rate)), m_frames - 1);
    // Zero, a negative time, an empty file and a failed seek all lead to the start.
    if (frame <= 0 || !stb_vorbis_seek(m_decoder, frame)) stb_vorbis_seek_start(m_decoder);
}

std::vector<std::int16_t> VorbisFile::Read(int frames, bool loop) {
    std::vector<std::int16_t> samples(static_cast<size_t>(frames) * kChannels);
    int filled = 0;
    bool justRewound = false;  // a file without samples must not loop for ever
    while (filled < frames) {
        // The decoder is told the room left in single values but returns the number of frames.
        const int read = stb_vorbis_get_samples_short_interleaved(m_decoder, kChannels, &samples[filled * kChannels],
                                                                  (frames - filled) * kChannels);
        filled += read;
        // Two empty reads in a row, with a rewind between them, mean that there is nothing to loop
        // over.
        if (read == 0 && (!loop || justRewound)) break;
        justRewound = read == 0;
        if (justRewound) stb_vorbis_seek_start(m_decoder);
    }
    samples.resize(static_cast<size_t>(filled) * kChannels);
    return samples;
}

}  // namespace platform
