#pragma once

#include "match/layers/Panel.h"

class EffectManager;

/// A layer that loses one `Defence` with every hit and shows how many are left.
/// Every hit counts for its goal, not only the last.
class WearingPanel : public Panel {
public:
    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    void Brust(Board* arroundRoot, Answer Complete) override;
    void MissionApply() override;

protected:
    /// What tells one such layer from another.
    struct Traits {
        void (EffectManager::*effect)(Vec3, int) = nullptr;
        const char* sound = nullptr;
        MissionType goalType{};
        MissionKind goalKind{};
        bool shakes = false;
        bool isSafeInBottle = false;  ///< Takes no hits while its cell has a bottle cage.
    };

    explicit WearingPanel(const Traits& traits) : m_traits(traits) {}

    /// Takes one hit, with its picture, effect and sound.
    void Wear();
    /// After a hit, before the cell is answered.
    virtual void OnHit() {}

private:
    Traits m_traits;
};

/// A block that fills its cell until matches beside it have worn it away.
class BreadPanel final : public WearingPanel {
public:
    BreadPanel();
};

/// Holds its piece in place. The piece still matches, and then the cage takes the hit for it.
class LollyCagePanel final : public WearingPanel {
public:
    LollyCagePanel();
};

/// Keeps its piece out of play until matches beside it have broken it.
class IceCagePanel final : public WearingPanel {
public:
    IceCagePanel();
};

/// A floor that the pieces bursting on it wear away.
class WaferPanel final : public WearingPanel {
public:
    WaferPanel();
};
