#pragma once

#include "engine/Input.h"
#include "frame/Engine.h"
#include "match/MatchTypes.h"

enum class CompType { Item = 0, Panel = 1, Drop = 2, Etc = 3 };
enum class EtcType { Focus = 0 };

/// An entry of the editor's palette: something to paint with, and the picture that a cell shows for it.
class Comp : public Component, public engine::PointerHandler {
public:
    virtual void Init();
    /// Gives the image this entry's sprite and tint, and shows it.
    void ShowOn(Image& image) const;
    /// Whether the picture's colour only stands in for one that the game will draw at random.
    virtual bool HasRandomColor() const { return false; }

    /// The entry's group handles it.
    void OnPointerClick(const engine::PointerEvent& event) override;

    const CompType m_CompType;
    Image* m_Image = nullptr;  ///< That of the entry's own node unless set.

protected:
    explicit Comp(CompType type) : m_CompType(type) {}
};

/// A piece of one kind and colour.
class ItemComp final : public Comp {
public:
    ItemComp(ItemType type, ColorType color) : Comp(CompType::Item), m_ItemType(type), m_ColorType(color) {}

    /// The plain piece has a picture of its own for that.
    bool HasRandomColor() const override { return m_ColorType == ColorType::Rnd && m_ItemType != ItemType::Normal; }

    const ItemType m_ItemType;
    const ColorType m_ColorType;
};

/// A layer of one kind and strength.
class PanelComp final : public Comp {
public:
    PanelComp(PanelType type, int defence) : Comp(CompType::Panel), m_PanelType(type), Defence(defence) {}

    /// Also writes the name that stage files use for the kind on a child "Text".
    void Init() override;
    bool HasRandomColor() const override;

    const PanelType m_PanelType;
    const int Defence;  ///< As in `PanelData`; -1 for a layer that counts no hits.
};

/// A side from which pieces fall into a cell.
class DropComp final : public Comp {
public:
    explicit DropComp(DROP_DIR dir) : Comp(CompType::Drop), m_DropDir(dir) {}

    const DROP_DIR m_DropDir;
};

/// A mark on a cell.
class EtcComp final : public Comp {
public:
    explicit EtcComp(EtcType type) : Comp(CompType::Etc), m_EtcType(type) {}

    const EtcType m_EtcType;
};
