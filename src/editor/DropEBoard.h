#pragma once

#include <vector>

#include "frame/Engine.h"
#include "match/MatchTypes.h"

class DropComp;

/// The arrows of one editor cell. A direction names the side that pieces come from, so its arrow points the other way.
class DropEBoard final : public Component {
public:
    /// The directions shown, in the order in which stage files list them; `U` when there is none.
    std::vector<DROP_DIR> DropComps() const;
    void SetDropImage(const DropComp& comp);
    void DeleteDropImage();

    Node* Drop_U = nullptr;
    Node* Drop_D = nullptr;
    Node* Drop_L = nullptr;
    Node* Drop_R = nullptr;
    Node* Drop_Last = nullptr;
};
