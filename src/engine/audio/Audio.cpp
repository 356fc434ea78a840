/*
 * Loads the list of clips and owns the output device. Whatever stops all voices also raises
 * `m_resetCount`, by which a source can tell that its voice is gone.
 */
#include "engine/audio/Audio.h"

#include <sstream>
#include <stdexcept>

#include "engine/Application.h"

namespace engine {

Audio::Audio(Application& application) {
    const std::filesystem::path folder = application.GetHost().resourceFolder / "Audio";
    std::istringstream list(application.ReadResource("Audio/clips.txt").value_or(""));
    // An entry reads like `name|1.5`, and `ws` skips the line break before the next name. A
    // complete list is read to its end, hence the test of `eof` below.
    for (AudioClip clip; std::getline(list >> std::ws, clip.name, '|') && list >> clip.length && clip.length > 0;) {
        clip.file = folder / (clip.name + ".ogg");
        m_clips.push_back(clip);
    }
    if (m_clips.empty() || !list.eof()) {
        throw std::runtime_error("The game's sounds are missing or damaged: " + folder.string());
    }
    if (application.GetHost().isAudible) m_device = platform::CreateAudioDevice();
}

void Audio::SetDevice(std::unique_ptr<platform::AudioDevice> device) {
    m_device = std::move(device);
    // Counted before the signal, so that sounds started by its listeners belong to the new device.
    ++m_resetCount;
    configurationChanged(false);
}

void Audio::Reset(int bufferSize) {
    m_bufferSize = bufferSize;
    if (m_device) m_device->Reset(bufferSize);
    ++m_resetCount;
}

void Audio::Step() {
    if (!m_device) return;
    if (m_device->HasChanged()) {
        // Reopens with the size last asked for, before listeners are told.
        Reset(m_bufferSize);
        configurationChanged(true);
    }
    m_device->Update();
}

void Audio::SetPaused(bool paused) {
    if (m_device) m_device->SetPaused(paused);
}

}  // namespace engine
