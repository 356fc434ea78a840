/*
 * Drives one run of the game from the calls its host makes: events are queued, a step hands them
 * to the input and then moves the scene on, and drawing reads the scene as it stands. Scene
 * changes and quitting are requests kept in fields and carried out by one method, which does
 * nothing while a step is under way, so a component can ask for either without its scene being
 * destroyed beneath it. The free functions reach the single instance through a pointer that the
 * constructor sets and the destructor clears. Stepping and drawing need a loaded scene.
 */
#include "engine/Application.h"

#include <cassert>
#include <stdexcept>

#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/audio/Audio.h"
#include "engine/draw/SceneDrawer.h"
#include "engine/draw/SpriteAtlas.h"
#include "platform/About.h"
#include "platform/Files.h"
#include "platform/Preferences.h"

namespace engine {
namespace {

Application* running = nullptr;

}  // namespace

Application& App() {
    assert(running);
    return *running;
}

Scene& CurrentScene() {
    return *App().m_scene;
}

Input& GetInput() {
    return *App().m_input;
}

Random& RulesRandom() {
    return App().m_rulesRandom;
}

Random& LooksRandom() {
    return App().m_looksRandom;
}

std::int64_t FrameCount() {
    return App().m_frame;
}

// One seed fixes both generators, yet they never start alike: the second takes the complement, so
// 0 becomes 0xFFFFFFFFFFFFFFFF.
Application::Application(Host host)
    : m_host(std::move(host)),
      m_input(std::make_unique<Input>()),
      m_rulesRandom(m_host.seed),
      m_looksRandom(~m_host.seed) {
    assert(!running);
    Service<SpriteAtlas>();
    m_audio = &Service<Audio>();
    // Set last, so a service made above cannot reach the application through `App()`, only through
    // its constructor argument.
    running = this;
}

Application::~Application() {
    // The scene goes before the services its components may use. Services then go newest first,
    // and the pointer is cleared last so that all of them can still call `App()`.
    UnloadScene();
    while (!m_services.empty()) m_services.pop_back();
    running = nullptr;
}

std::optional<std::string> Application::ReadResource(const std::string& path) const {
    return platform::ReadFile(m_host.resourceFolder / path);
}

void Application::OpenLink(const std::string& link) const {
    if (m_host.openLink) m_host.openLink(platform::DesktopLink(link, m_host.settings));
}

void* Application::FindService(std::type_index type) const {
    for (const auto& [serviceType, service] : m_services) {
        if (serviceType == type) return service.get();
    }
    return nullptr;
}

void Application::RegisterScene(std::string name, std::function<void(Scene&)> build) {
    m_sceneBuilders[std::move(name)] = std::move(build);
}

// An unknown name throws before anything is recorded. During a step the name only waits, and a
// later call in the same step replaces it.
void Application::LoadScene(const std::string& name) {
    if (!m_sceneBuilders.contains(name)) throw std::invalid_argument("There is no scene named " + name);
    m_nextScene = name;
    CarryOutRequests();
}

void Application::UnloadScene() {
    if (m_scene) m_scene->Unload();
    m_scene.reset();
    ResetOnUnload::RunAll();
}

void Application::Post(const platform::Event& event) {
    switch (event.type) {
        case platform::Event::Type::Background: SetPaused(true); break;
        case platform::Event::Type::Foreground: SetPaused(false); break;
        case platform::Event::Type::Quit: Quit(); break;
        default: m_events.push_back(event); break;
    }
}

void Application::Step() {
    if (m_hasQuit) return;
    ++m_frame;
    m_isStepping = true;
    m_audio->Step();
    m_input->BeginStep();
    // The queue is emptied before it is walked, so an event posted by a handler waits for the next
    // step instead of growing the vector under the loop.
    for (const platform::Event& event : std::exchange(m_events, {})) {
        if (event.type == platform::Event::Type::Resize) {
            // A size of 0 by 0 becomes 1 by 1, which keeps the cameras from dividing by zero.
            m_host.screenSize = glm::max(Vec2(event.x, event.y), 1.f);
            m_scene->SetScreenSize(m_host.screenSize);
        } else {
            m_input->Process(event, *m_scene);
        }
    }
    m_scene->Step();
    m_isStepping = false;
    CarryOutRequests();
}

void Application::Draw(platform::Renderer& renderer) {
    auto& drawer = Service<SceneDrawer>();
    drawer.Build(*m_scene);
    drawer.Submit(renderer);
    Service<SpriteAtlas>().ReleaseIdlePages();
}

void Application::SetPaused(bool paused) {
    m_isInBackground = paused;
    AnnouncePause();
}

void Application::SetCovered(bool covered) {
    m_isCovered = covered;
    AnnouncePause();
}

void Application::AnnouncePause() {
    // A component may answer a return by covering the game. All must hear of the return before they hear of that.
    if (std::exchange(m_isAnnouncingPause, true)) return;
    // A nested call only changes the flags. If a component covers the game while a return is
    // announced, this pass still tells everyone false, then the condition holds again and a second
    // pass tells everyone true.
    while (m_isPaused != (m_isInBackground || m_isCovered)) {
        m_isPaused = !m_isPaused;
        if (m_isPaused) m_input->Cancel();
        m_audio->SetPaused(m_isPaused);
        m_scene->ForEachRunning([this](Component& component) { component.OnApplicationPause(m_isPaused); });
        // After the components have been told, so that what they store on a pause is written too.
        if (m_isPaused) m_host.preferences.Save();
    }
    m_isAnnouncingPause = false;
}

void Application::Quit() {
    m_wantsToQuit = true;
    CarryOutRequests();
}

void Application::CarryOutRequests() {
    if (m_isStepping || m_hasQuit) return;
    if (m_wantsToQuit) {
        // Set before the hooks run, so that a hook asking to quit or to load a scene starts
        // nothing further.
        m_hasQuit = true;
        if (m_scene) m_scene->ForEachRunning([](Component& component) { component.OnApplicationQuit(); });
        m_host.preferences.Save();
    } else if (const auto name = std::exchange(m_nextScene, std::nullopt)) {
        // The old scene is gone and the statics are reset before the next is built, so the resets
        // cannot wipe what the new scene sets.
        UnloadScene();
        m_scene = std::make_unique<Scene>(*name, m_host.screenSize);
        m_sceneBuilders.at (*name)(*m_scene);
        m_scene->Awaken();
    }
}

}  // namespace engine
