#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Signal.h"
#include "platform/AudioDevice.h"

namespace engine {

class Application;

struct AudioClip {
    std::string name;
    float length = 0;  ///< Seconds.
    std::filesystem::path file;
};

/// The application's sound clips, and the device that its `AudioSource`s are heard on, if there is one.
class Audio {
public:
    /// Throws `std::runtime_error` when the list of clips is missing or damaged.
    explicit Audio(Application& application);

    /// They stay where they are for the life of the application.
    const std::vector<AudioClip>& Clips() const { return m_clips; }

    /// Null when the game runs silent.
    platform::AudioDevice* Device() const { return m_device.get(); }
    /// Stops every source and has the next ones heard on that device.
    void SetDevice(std::unique_ptr<platform::AudioDevice> device);
    /// Stops every source and opens the output anew, with a buffer of that many samples.
    void Reset(int bufferSize);
    /// Goes up whenever every source is stopped.
    int ResetCount() const { return m_resetCount; }

    /// Raised when the output has changed, which stops every source. The argument says that it is another device.
    Signal<bool> configurationChanged;

    void Step();
    void SetPaused(bool paused);

private:
    std::vector<AudioClip> m_clips;
    std::unique_ptr<platform::AudioDevice> m_device;
    int m_bufferSize = platform::AudioDevice::kDefaultBufferSize;
    int m_resetCount = 0;
};

}  // namespace engine
