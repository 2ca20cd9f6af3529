// The board's pooled visuals as the window makes them, over the skeletons and animators that
// the content pipeline builds from content/anim, and a check that reads from them what the
// board draws: every piece at rest on a cell must have a visual of its own, active, posed and
// placed where the piece is.
#pragma once

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "AnimationData.h"
#include "BoardTestSupport.h"
#include "Recipe.h"
#include "foundation/Format.h"
#include "puzzle/engine/BoardVisualTemplates.h"
#include "puzzle/pieces/TileBase.h"
#include "runtime/render/Camera.h"
#include "runtime/render/DrawList.h"
#include "runtime/render/Renderer.h"
#include "runtime/render/SpriteRenderer.h"

namespace boardtest {

/// Writes the skeletons and animators of content/anim into the engine's content folder.
inline void WriteContentAnimations(const std::filesystem::path& contentDir) {
    namespace fs = std::filesystem;
    const fs::path source = fs::path(BRIM_LEVEL_SOURCES).parent_path() / "anim";
    for (const char* folder : {"skeletons", "animators"}) fs::create_directories(contentDir / folder);
    for (const auto& entry : fs::directory_iterator(source)) {
        if (entry.path().extension() != ".anim") continue;
        const auto statements = contentgen::ReadRecipeFile(entry.path(), entry.path().filename().string());
        for (const contentgen::AnimationFile& file : contentgen::BuildAnimations(statements)) {
            std::ofstream out(contentDir / (file.skeleton ? "skeletons" : "animators") / (file.name + ".json"));
            out << file.json;
        }
    }
}

/// What one frame drew of each object on the screen: the span of its commands in draw order,
/// the most opaque of its vertices and the largest area it covered.
struct DrawnObject {
    size_t first = 0, last = 0;
    float alpha = 0;
    float area = 0;
    rt::Rect bounds;
    std::optional<rt::Rect> clip;
};

/// Keyed by the drawn object's id.
inline uint64_t Key(rt::ObjectId id) { return (static_cast<uint64_t>(id.generation) << 32) | id.index; }

inline std::map<uint64_t, DrawnObject> DrawnObjects(const rt::DrawList& frame) {
    std::map<uint64_t, DrawnObject> out;
    size_t order = 0;
    for (const rt::DrawPass& pass : frame.passes) {
        if (pass.target) continue;
        for (const rt::DrawCommand& c : pass.commands) {
            const auto [it, added] = out.try_emplace(Key(c.source));
            DrawnObject& d = it->second;
            if (added) d.first = order;
            d.last = order++;
            for (uint32_t i = c.firstIndex; i < c.firstIndex + c.indexCount; ++i)
                d.alpha = std::max(d.alpha, pass.vertices[pass.indices[i]].color.a);
            if (c.bounds.width * c.bounds.height > d.area) {
                d.area = c.bounds.width * c.bounds.height;
                d.bounds = c.bounds;
                d.clip = c.clip;
            }
        }
    }
    return out;
}

/// Why pieces at rest on the board are not seen, one line per piece; empty when all are drawn.
/// Pieces popping, merging, held by a skill or leaving may hide on purpose. Each must be drawn in
/// the frame over its floor, opaque at rest and, once settled, about a cell large and inside the view.
inline std::string UnseenPieces(const Board& board, const rt::DrawList& frame) {
    std::string out;
    std::map<const rt::GameObject*, const BlockBase*> owners;
    const std::map<uint64_t, DrawnObject> drawn = DrawnObjects(frame);
    const auto find = [&drawn](const rt::GameObject* go) -> const DrawnObject* {
        const auto it = go ? drawn.find(Key(go->InstanceId())) : drawn.end();
        return it == drawn.end() ? nullptr : &it->second;
    };
    for (const auto& cell : board.GetListBoardCells()) {
        const BlockBase* block = cell->isUsing ? cell->block : nullptr;
        if (!block || block->boardcell != cell.get()) continue;
        const E_BlockState state = block->GetState();
        if (state != E_BlockState::STABLE && state != E_BlockState::INVINCIBLE) continue;
        // Fading in as it falls from above, growing in as it is made, or thrown off by a blast
        // is no fault.
        const bool resting = block->GetMovingState() == E_BlockMovingState::IDLE;
        const bool settled = resting && !block->IsStateAnimationPlaying();
        std::string why;
        const rt::GameObject* skin = block->Skin();
        const auto* skeleton = skin ? skin->GetComponent<rt::SkeletonAnimation>() : nullptr;
        const auto* renderer = skin ? skin->GetComponent<rt::Renderer>() : nullptr;
        const auto* sprite = skin ? skin->GetComponent<rt::SpriteRenderer>() : nullptr;
        const DrawnObject* shown = find(skin);
        const DrawnObject* floor = cell->tile && cell->tile->type != E_Tiletype::PIPE ? find(cell->tile->Skin()) : nullptr;
        if (!skin) why = "no visual";
        else if (!owners.emplace(skin, block).second) why = "a visual shared with another piece";
        else if (!block->visible() || !skin->activeInHierarchy()) why = "an inactive visual";
        else if (!renderer || !renderer->enabled()) why = "no renderer";
        else if (skeleton && skeleton->drawList().empty()) why = "a skeleton that shows nothing";
        else if (sprite && !sprite->sprite) why = "a sprite renderer without a sprite";
        else if (std::fabs(skin->transform()->localPosition().x - block->x()) > 0.5f ||
                 std::fabs(skin->transform()->localPosition().y - block->y()) > 0.5f)
            why = "a visual away from its piece";
        else if (!shown) why = "not drawn in the frame";
        else if (resting && shown->alpha < 0.5f) why = Brimlet::Format("drawn see-through (alpha {0})", shown->alpha);
        else if (floor && shown->area < floor->area * 0.3f && settled) why = "drawn shrunk";
        else if (settled && shown->clip && !shown->clip->Contains(shown->bounds.center())) why = Brimlet::Format("drawn outside the view, at ({0},{1}) px", shown->bounds.center().x, shown->bounds.center().y);
        else if (floor && floor->last > shown->first) why = "drawn under its floor";
        if (!why.empty())
            out += Brimlet::Format("({0},{1}) kind {2}: {3}\n", cell->Col(), cell->Row(), static_cast<int>(block->type), why);
    }
    return out;
}

/// The engine fixture over the content's visuals.
class ContentVisualsFixture : public EngineFixture {
protected:
    /// A portrait screen and the board camera of the window, so each frame draws the board.
    void SetUp() override {
        EngineFixture::SetUp();
        SetScreen(1080, 1920);
        rt::GameObject* go = rt::GameObject::Create("BoardCamera");
        camera = go->AddComponent<rt::Camera>();
        camera->orthographicSize = 750;
        go->transform()->SetLocalPosition({0, 0, -10});
        engine->gameCamera = camera;
    }

    const rt::DrawList& frame() { return brimtest::HeadlessFixture::engine().graphics().drawList(); }

    std::vector<Brimlet::Template> VisualTemplates() override {
        WriteContentAnimations(rt::AssetLoader::Current().contentDir());
        return BoardVisualTemplates::Make();
    }

    rt::Camera* camera = nullptr;
};

}  // namespace boardtest
