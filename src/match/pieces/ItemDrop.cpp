/*
 * Moves a piece from cell to cell, one coroutine run for each step. The speed, its growth and the
 * two flags live in the object rather than in the coroutine, so the next step picks up where the
 * last one ended. Each frame gains speed, moves the piece and tests for arrival; the end of the
 * step then either resets that state or keeps it for the next cell.
 */
#include "match/pieces/ItemDrop.h"

#include <numbers>

#include "frame/sound/SoundManager.h"
#include "match/Board.h"
#include "match/pieces/Item.h"
#include "match/pieces/ItemManager.h"

void ItemDrop::Init() {
    const ItemManager& tuning = *ItemManager::Instance();
    C_Speed = tuning.CreateStartSpeed;
    E_Speed = tuning.ExistStartSpeed;
    Accel = 0;
    CreateDrop = false;
    FirstBoardDrop = true;
}

// Only the axis of the direction is compared. For `U` the piece comes from above, so with `des.y`
// at 2 it has arrived once its own y is 2 or less.
bool ItemDrop::Arrive(DROP_DIR drop_Dir, const Item* item, Vec3 des) {
    const Vec3 position = item->GetNode().Position();
    switch (drop_Dir) {
        case DROP_DIR::U: return des.y >= position.y;
        case DROP_DIR::D: return des.y <= position.y;
        case DROP_DIR::L: return des.x <= position.x;
        case DROP_DIR::R: return des.x >= position.x;
        default: return false;
    }
}

Routine ItemDrop::Co_ItemDrop(Item* item, Vec3 des, bool Create, bool side, Board* bd, Action onComplete,
                              DROP_DIR drop_Dir) {
    // Only set here, never cleared: later steps passed false keep the spawned speed until `Init`.
    if (Create) CreateDrop = true;
    item->Stretch(drop_Dir);

    Node& node = item->GetNode();
    const Vec3 path = des - node.Position();
    const Vec3 heading = engine::Normalized(path);
    // Counting the way down also ends a step that runs across its direction, where `Arrive` might never hold.
    float wayLeft = glm::length(path) - (bd ? 0 : 0.01f);
    while (true) {
        const float stride = Accelerate(side) * kDeltaTime;
        node.SetPosition(node.Position() + heading * stride);
        wayLeft -= stride;
        if (wayLeft <= 0 || Arrive(drop_Dir, item, des)) break;
        co_await NextFrame();
    }

    // The last stride can overshoot, and a step without a cell ends a little short, so the piece
    // is put exactly on the target.
    node.SetPosition(des);
    // The state is settled before the callback, which may start the next step and must not have
    // its state reset afterwards.
    EndStep(*item, bd, drop_Dir);
    if (onComplete) onComplete();
}

float ItemDrop::Accelerate(bool side) {
    const ItemManager& tuning = *ItemManager::Instance();
    // A reference, so that the new speed stays in the member for the next frame and step.
    float& speed = CreateDrop ? C_Speed : E_Speed;
    float gain = CreateDrop ? tuning.CreateAccel : tuning.ExistAccel;
    if (tuning.AccelSpeed || FirstBoardDrop) {
        Accel += side ? gain * std::numbers::sqrt2_v<float> : gain;
        gain = Accel;
    }
    speed = std::min(speed + gain, tuning.MaxSpeed);
    return speed;
}

void ItemDrop::EndStep(Item& item, const Board* bd, DROP_DIR drop_Dir) {
    if (!bd) {
        Init();
    } else if (bd->CheckLastDrop()) {
        SoundManager::Instance()->PlayEffect("drop");
        item.ListDropAnim(drop_Dir);
        Init();
    } else {
        FirstBoardDrop = false;
        // This also sets `FirstBoardDrop` again: the next step starts from rest, with the speeds
        // of a piece already on the board.
        if (CreateDrop && bd->GravityReferenceItemExist()) Init();
        // The waiting cell may yet be filled from another side, which would leave this piece stretched for good.
        item.RelaxUnlessFalling();
    }
}
