/*
 * Flattens the node trees into lists of drawing components and masks, lets each component draw
 * into the painter, and later passes the batches to a renderer. `Collect` must finish a whole tree
 * before anything in it is drawn, as a mask may come after the nodes it hides. `Build` fills the
 * painter and `Submit` only reads it, so a built frame can be submitted again.
 */
#include "engine/draw/SceneDrawer.h"

#include <algorithm>
#include <future>
#include <ranges>
#include <typeinfo>

#include "engine/Scene.h"
#include "engine/draw/Mask.h"

namespace engine {
namespace {

/// New pages are decoded side by side for as long as together they take no more memory than the largest page alone.
constexpr std::size_t kDecodedTogether = std::size_t{4} * 4096 * 2048;

}  // namespace

void SceneDrawer::Build(Scene& scene) {
    m_screenSize = scene.UiCamera().ScreenSize();
    m_painter.Clear();
    BuildTree(scene.World(), scene.WorldCamera(), true);
    BuildTree(scene.Canvas(), scene.UiCamera(), false);
}

void SceneDrawer::BuildTree(const Node& root, const Camera& camera, bool isWorld) {
    const Affine projection = camera.Projection();
    m_entries.clear();
    m_masks.clear();
    Collect(root, {.clip = {Vec2(0), m_screenSize}}, projection);

    m_order.clear();
    // Ascending order of negated depth puts the farthest first, and the index keeps hierarchy
    // order among equals: depths 5, 1, 5 are drawn as entries 0, 2, 1.
    for (const Entry& entry : m_entries) m_order.emplace_back(-entry.state.depth, static_cast<int>(m_order.size()));
    if (isWorld) std::ranges::sort(m_order);

    for (const auto& place : m_order) {
        const auto& [component, state] = m_entries[place.second];
        m_masksInFront.clear();
        if (state.isMaskable) {
            for (const PlacedMask& mask : m_masks) {
                const float behind = state.depth - mask.depth;
                // A mask at depth 2 with reach 3 hides what lies deeper than 2, down to and
                // including 5; something at exactly 2 still shows.
                if (!isWorld || (behind > 0 && behind <= mask.reach)) m_masksInFront.push_back(mask.area);
            }
        }
        m_painter.Begin(
            {state.toWorld, projection, isWorld ? kWorldArtUnit : 1, state.opacity, state.clip, m_masksInFront});
        component->Draw(m_painter);
    }
}

// The state is taken by value, so what a node changes reaches its own components and its children
// but not its siblings. A node that is not live or is fully transparent drops its whole subtree,
// masks included.
void SceneDrawer::Collect(const Node& node, Inherited state, const Affine& projection) {
    if (!node.m_isLive || node.m_opacity <= 0) return;
    state.toWorld = state.toWorld * node.LocalToParent();
    state.depth += node.m_position.z;
    state.opacity *= node.m_opacity;
    state.isMaskable |= node.m_isMaskable;
    // The clip is an upright rectangle, so a rotated node clips to its bounding box on the screen.
    if (node.m_isClipping) state.clip = state.clip.Intersection((projection * state.toWorld).Bounds(node.LocalRect()));

    for (const auto& owned : node.m_components) {
        Component& component = *owned;
        if (!component.m_isRunning) continue;
        if (component.m_draws) {
            m_entries.push_back({&component, state});
        } else if (typeid(component) == typeid(Mask)) {
            const auto& mask = static_cast<const Mask&>(component);
            m_masks.push_back(
                {(projection * state.toWorld).Bounds(mask.Area()), state.depth + mask.Depth(), mask.Reach()});
        }
    }
    for (const auto& child : node.m_children) Collect(*child, state, projection);
}

void SceneDrawer::MakeTextures(platform::Renderer& renderer) const {
    std::vector<Page*> group;
    std::size_t groupBytes = 0;
    const auto decodeGroup = [&] {
        // If a decode throws, the futures still wait for their threads on destruction, so none
        // outlives this call.
        std::vector<std::future<void>> others;
        for (Page* page : group | std::views::drop(1)) {
            others.push_back(std::async(std::launch::async, [page] { page->Decode(); }));
        }
        group.front()->Decode();
        for (auto& other : others) other.get();
        // Each goes to the renderer at once, so that its pixels are let go before the next group is decoded.
        for (Page* page : group) page->GetTexture(renderer);
        group.clear();
        groupBytes = 0;
    };
    for (const Painter::Batch& batch : m_painter.Batches()) {
        const std::size_t bytes = batch.page ? batch.page->PendingBytes() : 0;
        // A page can be in several batches; listing it once keeps two threads from decoding the
        // same page.
        if (bytes == 0 || std::ranges::find(group, batch.page) != group.end()) continue;
        // A page larger than the limit still gets through, in a group of its own.
        if (!group.empty() && groupBytes + bytes > kDecodedTogether) decodeGroup();
        group.push_back(batch.page);
        groupBytes += bytes;
    }
    if (!group.empty()) decodeGroup();
}

void SceneDrawer::Submit(platform::Renderer& renderer) const {
    // Without this the pages would be decoded one after another by `GetTexture` in the loop below.
    MakeTextures(renderer);
    renderer.Begin(static_cast<int>(m_screenSize.x), static_cast<int>(m_screenSize.y));
    for (const Painter::Batch& batch : m_painter.Batches()) {
        renderer.Draw(batch.page ? &batch.page->GetTexture(renderer) : nullptr,
                      std::span(m_painter.Vertices()).subspan(batch.firstVertex, batch.vertexCount),
                      std::span(m_painter.Indices()).subspan(batch.firstIndex, batch.indexCount));
    }
}

}  // namespace engine
