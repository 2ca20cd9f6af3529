// The board's pooled visuals as the window makes them, over the skeletons and animators that
// the content pipeline builds from content/anim, and a check that reads from them what the
// board draws: every piece at rest on a cell must have a visual of its own, active, posed and
// placed where the piece is.
#pragma once

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "AnimationData.h"
#include "BoardTestSupport.h"
#include "Recipe.h"
#include "foundation/Format.h"
#include "puzzle/engine/BoardVisualTemplates.h"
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

/// Why pieces at rest on the board are not seen, one line per piece; empty when all are drawn.
/// Pieces popping, merging, held by a skill or leaving may hide on purpose.
inline std::string UnseenPieces(const Board& board) {
    std::string out;
    std::map<const rt::GameObject*, const BlockBase*> owners;
    for (const auto& cell : board.GetListBoardCells()) {
        const BlockBase* block = cell->isUsing ? cell->block : nullptr;
        if (!block || block->boardcell != cell.get()) continue;
        const E_BlockState state = block->GetState();
        if (state != E_BlockState::STABLE && state != E_BlockState::INVINCIBLE) continue;
        std::string why;
        const rt::GameObject* skin = block->Skin();
        const auto* skeleton = skin ? skin->GetComponent<rt::SkeletonAnimation>() : nullptr;
        const auto* renderer = skin ? skin->GetComponent<rt::Renderer>() : nullptr;
        const auto* sprite = skin ? skin->GetComponent<rt::SpriteRenderer>() : nullptr;
        if (!skin) why = "no visual";
        else if (!owners.emplace(skin, block).second) why = "a visual shared with another piece";
        else if (!block->visible() || !skin->activeInHierarchy()) why = "an inactive visual";
        else if (!renderer || !renderer->enabled()) why = "no renderer";
        else if (skeleton && skeleton->drawList().empty()) why = "a skeleton that shows nothing";
        else if (sprite && !sprite->sprite) why = "a sprite renderer without a sprite";
        else if (std::fabs(skin->transform()->localPosition().x - block->x()) > 0.5f ||
                 std::fabs(skin->transform()->localPosition().y - block->y()) > 0.5f)
            why = "a visual away from its piece";
        if (!why.empty())
            out += Brimlet::Format("({0},{1}) kind {2}: {3}\n", cell->Col(), cell->Row(), static_cast<int>(block->type), why);
    }
    return out;
}

/// The engine fixture over the content's visuals.
class ContentVisualsFixture : public EngineFixture {
protected:
    std::vector<Brimlet::Template> VisualTemplates() override {
        WriteContentAnimations(rt::AssetLoader::Current().contentDir());
        return BoardVisualTemplates::Make();
    }
};

}  // namespace boardtest
