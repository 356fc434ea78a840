#pragma once

#include <vector>

#include "frame/windows/BaseWindow.h"

class Animal;
struct Stage;

/// Opens a stage: it shows the goals, offers extra moves for a video, and slides away by itself. Play begins when it
/// has gone.
class MissionWindow final : public BackBaseWindow {
public:
    Text* m_title = nullptr;
    Text* m_missionTxt = nullptr;
    /// The goal slots, each with an image and a text.
    std::vector<Node*> m_mission;
    Node* m_adObject = nullptr;
    /// The parent of the animal.
    Node* m_mask = nullptr;

    void MissioninfoSetting(const Stage& stage);
    void Click_MissionPop() { Close(); }
    /// The video for extra moves. The window then stays until the reward comes or the player closes it.
    void AdView();
    /// For the end of the closing animation.
    void Mission_Pop();

    void OnInit() override;
    void BackButtonClick() override { Close(); }
    void OnEnable() override;

private:
    void SetAnimal(int stage);
    Routine CloseByItself();

    Handle<Animal> m_animal;
    engine::RoutineHandle m_autoClose;
    bool m_isReward = false;  ///< The video has been watched.
};
