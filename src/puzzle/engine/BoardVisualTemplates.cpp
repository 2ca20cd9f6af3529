/*
 * Builds a list of named templates, each with a function that makes one visual under a given
 * parent. Three sources feed it in turn: skeleton visuals, animator visuals and a fixed list of
 * single-sprite visuals. The asset loader is used only inside those functions, so assets are
 * requested when a visual is made, from the loader current at that moment.
 */
#include "puzzle/engine/BoardVisualTemplates.h"

#include "assets/AssetNames.h"
#include "runtime/GameObject.h"
#include "runtime/animation/Animator.h"
#include "runtime/animation/SkeletonAnimation.h"
#include "runtime/assets/AssetLoader.h"
#include "runtime/render/SkeletonRenderer.h"
#include "runtime/render/SpriteRenderer.h"

std::vector<Brimlet::Template> BoardVisualTemplates::Make() {
    std::vector<Brimlet::Template> out;
    for (const assets::AnimatedVisual& visual : assets::SkeletonVisuals()) {
        const std::string name = visual.name;
        // The name is captured by copy, since the function outlives this pass of the loop.
        out.emplace_back(name, [name](rt::Transform* parent) {
            rt::GameObject* go = rt::GameObject::Create(name, parent);
            auto* skeleton = go->AddComponent<rt::SkeletonAnimation>();
            skeleton->SetSkeletonData(rt::AssetLoader::Current().LoadSkeleton(name));
            go->AddComponent<rt::SkeletonRenderer>();
            return go;
        });
    }
    for (const assets::AnimatedVisual& visual : assets::AnimatorVisuals()) {
        const std::string name = visual.name;
        // Resolved once here and captured, so making an object needs no further lookup of the
        // sprite name.
        const std::string sprite = assets::AnimatorSprite(name);
        out.emplace_back(name, [name, sprite](rt::Transform* parent) {
            rt::GameObject* go = rt::GameObject::Create(name, parent);
            go->AddComponent<rt::SpriteRenderer>()->sprite = rt::AssetLoader::Current().LoadSprite(sprite);
            go->AddComponent<rt::Animator>()->SetController(rt::AssetLoader::Current().LoadAnimator(name));
            return go;
        });
    }
    for (const char* name : {"OUTLINE", "REDPOP", "YELLOWPOP", "GREENPOP", "BLUEPOP", "PURPLEPOP", "PINKPOP", "BELT_BODY",
                             "BELT_CORNER", "GENERATORACTION",
                             // effects shown as one sprite for their time
                             "PLANEFINALPOP", "WILDTARGETPOP", "WILDORIGINPOP", "HIDDENTILEPOP", "ROPELAYEREDPOP", "FENCEPOP",
                             "COLORBOMBPOP", "WOODBOX_WOODPOP", "WOODBOX_CHAINPOP", "ICEPOP", "JELLYPOP_1", "JELLYPOP_2",
                             "JELLYPOP_3", "BOMBEFFECT", "BONUSBOMBEFFECT", "TRUCKREADY", "WILDWILDBACK", "WILDWILDPOINT",
                             "WILDBACK", "WILDPOINT", "WILDTARGETBACK", "WILDTARGETPOINT", "WILDTARGETLASER", "PLANETARGETLASER",
                             // the selection cursor and the swap effects
                             "SELECTOR", "SWAPEFFECT_GO", "SWAPEFFECT_BACK"}) {
        // Wrapping the name in a string compares characters, where two plain pointers would
        // compare addresses. OUTLINE alone shows a sprite of another name; SELECTOR, for one,
        // loads SELECTOR.
        const std::string sprite = std::string(name) == "OUTLINE" ? "OUTLINE_LINE" : name;
        // Here the name is captured as a pointer, which stays valid because it points to a string
        // literal.
        out.emplace_back(name, [name, sprite](rt::Transform* parent) {
            rt::GameObject* go = rt::GameObject::Create(name, parent);
            go->AddComponent<rt::SpriteRenderer>()->sprite = rt::AssetLoader::Current().LoadSprite(sprite);
            return go;
        });
    }
    return out;
}
