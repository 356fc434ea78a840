#pragma once

#include <filesystem>
#include <string>

#include "engine/Application.h"
#include "engine/Scene.h"
#include "frame/GameManager.h"
#include "platform/Files.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"

/// An application with no more in it than the saved game and the data loaders need. Nothing of it starts up.
class DataApp {
public:
    static std::filesystem::path ShippedResources() { return platform::ExecutableFolder() / "resources"; }

    /// Links the shipped resources, but for the tables and stages, into an empty folder, and gives that folder.
    static std::filesystem::path ResourcesWithoutData(const std::filesystem::path& folder) {
        for (const auto& entry : std::filesystem::directory_iterator(ShippedResources())) {
            const std::filesystem::path name = entry.path().filename();
            if (name != "Table" && name != "Data") std::filesystem::create_symlink(entry, folder / name);
        }
        return folder;
    }

    /// Without a data folder the store is in memory only.
    explicit DataApp(const std::filesystem::path& dataFolder = {},
                     const std::filesystem::path& resources = ShippedResources())
        : preferences(dataFolder.empty() ? platform::Preferences() : platform::Preferences(dataFolder)),
          m_app({settings, preferences, m_clock, resources, dataFolder}) {
        m_app.RegisterScene("Data", [this](engine::Scene& scene) {
            engine::Node& node = scene.World().AddChild("GameManager");
            node.SetActive(false);
            node.Add<GameManager>().m_zipCode = settings.Text("zipCode");
        });
        m_app.LoadScene("Data");
    }

    platform::Settings settings = platform::Settings::Load(ShippedResources() / "settings.json");
    platform::Preferences preferences;

private:
    platform::ManualClock m_clock;
    engine::Application m_app;
};
