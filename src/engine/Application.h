#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/Math.h"
#include "engine/Random.h"
#include "platform/Clock.h"
#include "platform/Event.h"

namespace platform {
class Preferences;
class Renderer;
class Settings;
class Window;
}  // namespace platform

namespace engine {

class Audio;
class Input;
class Scene;

/// What the application is given by whoever runs it: the desktop program, the play-test harness or a test.
/// The objects referred to outlive the application.
struct Host {
    const platform::Settings& settings;
    platform::Preferences& preferences;
    const platform::Clock& clock;
    std::filesystem::path resourceFolder;
    /// Where the player's files go; empty when nothing is to be kept.
    std::filesystem::path dataFolder;
    /// Null when the game runs without a display.
    platform::Window* window = nullptr;
    /// Pixels.
    Vec2 screenSize{540, 960};
    std::uint64_t seed = 0;
    /// Whether sounds go to the audio device.
    bool isAudible = false;
    bool isNetworkReachable = false;
    /// Stands in for the time server; when empty, the server of the settings is asked.
    std::function<std::optional<platform::UtcTime>()> networkTime;
    /// Opens a web or mail link; when empty, links lead nowhere.
    std::function<void(const std::string&)> openLink;
};

/// One run of the game: its clock, input, resources and the loaded scene. It owns no window and no loop; its host
/// posts events, steps it and has it draw. There is one at a time, and another can be made when it has gone.
class Application {
public:
    /// Throws `std::runtime_error` when the resources are missing.
    explicit Application(Host host);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    const Host& GetHost() const { return m_host; }
    const platform::Settings& Settings() const { return m_host.settings; }
    platform::Preferences& Preferences() const { return m_host.preferences; }
    const platform::Clock& Clock() const { return m_host.clock; }
    Vec2 ScreenSize() const { return m_host.screenSize; }

    /// The bytes of a file of the resource folder; nothing when there is none.
    std::optional<std::string> ReadResource(const std::string& path) const;
    void OpenLink(const std::string& link) const;

    /// The application's one `T`, made on first use (from the application, if it takes one) and destroyed after the
    /// last scene. For what outlives scenes: caches, devices, outside services. The lookup is not for inner loops.
    template <class T>
    T& Service() {
        if (void* found = FindService(typeid(T))) return *static_cast<T*>(found);
        std::shared_ptr<T> service;
        if constexpr (std::is_constructible_v<T, Application&>) {
            service = std::make_shared<T>(*this);
        } else {
            service = std::make_shared<T>();
        }
        m_services.emplace_back(typeid(T), service);
        return *service;
    }

    void RegisterScene(std::string name, std::function<void(Scene&)> build);
    /// Replaces the loaded scene: at the end of the step under way, or at once between steps.
    void LoadScene(const std::string& name);

    /// Queues an event for the next step. Going to the background, returning and quitting take effect at once.
    void Post(const platform::Event& event);
    /// Moves the game on by one sixtieth of a second.
    void Step();
    /// Draws the scene as it stands. It is always the same renderer, which outlives the application.
    void Draw(platform::Renderer& renderer);

    /// Tells the scene that the application has gone to the background or has returned, as a host's event does.
    void SetPaused(bool paused);
    /// Something of another's, such as a full-screen ad, lies over the game. The scene is told that it is paused, as in
    /// the background, but the host goes on stepping it, since it draws that too.
    void SetCovered(bool covered);
    bool IsInBackground() const { return m_isInBackground; }
    /// In the background or covered.
    bool IsPaused() const { return m_isPaused; }
    /// Tells the scene and writes the preferences: at the end of the step under way, or at once between steps.
    void Quit();
    bool HasQuit() const { return m_hasQuit; }

private:
    friend Scene& CurrentScene();
    friend Input& GetInput();
    friend Random& RulesRandom();
    friend Random& LooksRandom();
    friend std::int64_t FrameCount();

    void* FindService(std::type_index type) const;
    void UnloadScene();
    void AnnouncePause();
    /// Carries out the scene change or the quit that was asked for, unless a step is under way.
    void CarryOutRequests();

    Host m_host;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> m_services;
    std::map<std::string, std::function<void(Scene&)>> m_sceneBuilders;
    std::unique_ptr<Scene> m_scene;
    std::unique_ptr<Input> m_input;
    Audio* m_audio = nullptr;  ///< One of the services.
    std::vector<platform::Event> m_events;
    Random m_rulesRandom;
    Random m_looksRandom;
    std::int64_t m_frame = 0;
    std::optional<std::string> m_nextScene;
    bool m_isStepping = false;
    bool m_isInBackground = false;
    bool m_isCovered = false;
    bool m_isPaused = false;  ///< As the scene was last told.
    bool m_isAnnouncingPause = false;
    bool m_wantsToQuit = false;
    bool m_hasQuit = false;
};

/// The running application.
Application& App();

}  // namespace engine
