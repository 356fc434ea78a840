#pragma once

#include <vector>

#include "abilities/effects/BaseRestore.h"

class ArchedText;

/// The praise for a long cascade: one of its captions shows for a second and then fades.
class ComboText final : public BaseRestore {
public:
    /// Each on a node of its own.
    std::vector<ArchedText*> text_ArchedText;

    /// An index that has no caption gives the object straight back.
    void Play(int index);
};
