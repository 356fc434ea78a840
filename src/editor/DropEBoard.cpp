/*
 * Keeps the drop directions of an editor cell as nothing but the active state of its arrow nodes.
 * One table pairs a direction with its node; showing, clearing and reading back all walk it, so
 * its order is also that of the returned list.
 */
#include "editor/DropEBoard.h"

#include "editor/Comp.h"

namespace {

constexpr struct {
    DROP_DIR dir;
    Node* DropEBoard::*image;
} kArrows[] = {
    {DROP_DIR::D, &DropEBoard::Drop_U}, {DROP_DIR::U, &DropEBoard::Drop_D},       {DROP_DIR::R, &DropEBoard::Drop_L},
    {DROP_DIR::L, &DropEBoard::Drop_R}, {DROP_DIR::List, &DropEBoard::Drop_Last},
};

}  // namespace

std::vector<DROP_DIR> DropEBoard::DropComps() const {
    std::vector<DROP_DIR> shown;
    for (const auto& arrow : kArrows) {
        if ((this->*arrow.image)->IsActive()) shown.push_back(arrow.dir);
    }
    if (shown.empty()) shown.push_back(DROP_DIR::U);
    return shown;
}

// Adds to the arrows already shown, since a cell may have several directions.
void DropEBoard::SetDropImage(const DropComp& comp) {
    for (const auto& arrow : kArrows) {
        if (arrow.dir == comp.m_DropDir) (this->*arrow.image)->SetActive(true);
    }
}

void DropEBoard::DeleteDropImage() {
    for (const auto& arrow : kArrows) (this->*arrow.image)->SetActive(false);
}
