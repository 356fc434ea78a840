/*
 * Draws a bent line between two nodes and redraws it at intervals until the run time is spent.
 * SetInfo stores the ends and makes the first drawing. OnUpdate counts down two clocks, one to the
 * next redraw and one to the end, where it clears the line and runs the callback.
 */
#include "abilities/effects/RainbowConvertEffect.h"

#include "engine/effects/LineRenderer.h"
#include "engine/effects/ParticleSystem.h"

void RainbowConvertEffect::SetInfo(Node& start, Node& end, float time, float range, int options, Action onComplete) {
    CompleteAction = std::move(onComplete);
    Start = &start;
    End = &end;
    RunTime = time;
    LineRange = range;
    if (Vibration != 0) {
        LineRangePos = LooksRandom().Range(-range, range);
        LineRangeLen = LineRange * Vibration;
    }
    PlayOptions = options;
    StartPosition = start.Position();
    EndPosition = end.Position();
    GetNode().SetPosition(StartPosition + Vec3(0, 0, -0.15f));
    SetRestoreTime(time + 0.3f);
    Play();
}

void RainbowConvertEffect::Play() {
    if (PlayOptions & Play_WorldModule) {
        WorldModule->GetNode().SetPosition(EndPosition + Vec3(0, 0, -0.5f));
        if (!WorldModule->IsPlaying()) WorldModule->Play();
    }
    Frame = StartFrame;
    GenerateLine();
}

void RainbowConvertEffect::OnUpdate() {
    if (RunTime > 0) {
        RunTime -= kDeltaTime;
        if (timer <= 0) GenerateLine();
        timer -= kDeltaTime;
    } else if (CompleteAction) {
        // The call comes last: it may end the stage and have this copy taken for another bolt.
        LineRenderer->SetPoints({});
        WorldModule->Stop();
        RunOnce(CompleteAction);
    }
}

void RainbowConvertEffect::GenerateLine() {
    const bool follows = PlayOptions & Follow_Object;
    if (follows && Start) StartPosition = Start->Position();
    if (follows && End) EndPosition = End->Position();

    const Vec2 from = StartPosition;
    const Vec2 to = EndPosition;
    const Vec2 direction = engine::Normalized(to - from);
    // The middle point is pushed sideways from halfway: between (0, 0) and (4, 0) a bend of 0.5
    // puts it at (2, 0.5).
    LineRenderer->SetPoints({from, (from + to) / 2.f + NextBend() * Vec2(-direction.y, direction.x), to});
    // Behind the pieces that it follows, otherwise in front.
    LineRenderer->GetNode().SetPosition({from, (StartPosition.z + EndPosition.z) / 2 + (follows ? 1.f : -1.f)});
    ShowNextFrame();
    timer = Duration;
}

float RainbowConvertEffect::NextBend() {
    if (Vibration == 0) return LineRangePos = LooksRandom().Range(-LineRange, LineRange);
    // With a range of 0.5 and a step of 0.2, a bend of 0.4 goes to 0.6, is held at 0.5 and turns
    // the step round, so the next is 0.3.
    const float bend = LineRangePos + LineRangeLen;
    if (std::abs(bend) > LineRange) LineRangeLen = -LineRangeLen;
    return LineRangePos = std::clamp(bend, -LineRange, LineRange);
}

void RainbowConvertEffect::ShowNextFrame() {
    const int count = LineRow * LineCol;
    if (count < 2) return;
    // The sequence wraps to 0, not to StartFrame: of 4 frames from 2 on it shows 2, 3, 0, 1.
    if (Frame >= count) Frame = 0;
    const int frame = StartFrame < 0 ? LooksRandom().Range(0, count) : Frame++;
    const Vec2 LineSize = 1.f / Vec2(LineCol, LineRow);
    // Frames run row by row: on 4 columns and 2 rows, frame 5 is column 1 of row 1, with its
    // offset at (0.25, 0.5).
    const Vec2 LineOffset = Vec2(frame % LineCol, frame / LineCol) * LineSize;
    LineRenderer->SetFrame({LineOffset, LineOffset + LineSize});
}
