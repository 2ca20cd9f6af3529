/*
 * Builds the object of one household task from its description and registers a template for it
 * under the name the episode structure looks up. Each option becomes an inactive object holding
 * its boxes as separate pieces. BuildHouseTask runs each time a template is instantiated, so
 * spawned tasks share no objects.
 */
#include "lobby/HouseTask.h"

#include "ui/CleaningSetType.h"
#include "episode/StructureCameraWalking.h"
#include "episode/StructureEpisode.h"
#include "episode/StructureTask.h"
#include "foundation/Format.h"
#include "runtime/GameObject.h"
#include "runtime/Transform.h"
#include "runtime/assets/AssetLoader.h"
#include "runtime/render3d/MeshFilter.h"
#include "runtime/render3d/MeshRenderer.h"
#include "runtime/render3d/MeshShapes.h"

namespace Brimlet {

std::string HouseTaskTemplateName(const std::string& id) {
    const bool special = StructureTask::IsSpecialTask(id);
    return StructureEpisode::GetTaskTemplateName(special, id, StructureTask::GetTaskHeadString(id));
}

rt::GameObject* BuildHouseTask(const std::string& name, const HouseTaskDesc& desc, rt::Transform* parent) {
    rt::GameObject* root = rt::GameObject::Create(name, parent);
    rt::GameObject* options = rt::GameObject::Create("Options", root->transform());
    for (const HouseTaskOption& option : desc.options) {
        // The option's number is its object's name: "-1" for the before-state, "1" to "4" for the
        // choices.
        rt::GameObject* go = rt::GameObject::Create(Format("{0}", option.number), options->transform());
        // With -1 no component is added, so its absence marks the dust puff. ReadTasks has limited
        // the other values to 0 to 3 before the cast.
        if (option.cleaning >= 0) go->AddComponent<CleaningSetType>()->eType = static_cast<CleaningSetType::E_Type>(option.cleaning);
        int index = 0;
        for (const HouseBox& box : option.boxes) {
            // Each box is a piece: it pops in, and shrinks away, on its own turn.
            rt::GameObject* piece = rt::GameObject::Create(Format("Piece{0}", index++), go->transform());
            piece->transform()->SetLocalPosition(box.at);
            piece->AddComponent<rt::MeshFilter>()->mesh = rt::MakeBox(box.size);
            rt::MeshRenderer* renderer = piece->AddComponent<rt::MeshRenderer>();
            renderer->color = box.color;
            renderer->light.enabled = true;
        }
        // Each option starts hidden, the before-state included; nothing in this function shows
        // one.
        go->SetActive(false);
    }
    rt::GameObject* pin = rt::GameObject::Create("Pin", root->transform());
    pin->transform()->SetLocalPosition(desc.pin);
    StructureTask* task = root->AddComponent<StructureTask>();
    task->transTask = options->transform();
    task->cameraWalking = root->AddComponent<StructureCameraWalking>();
    // The option root is set after the component woke; its wake-up takes it now.
    task->BrimAwake();
    return root;
}

void RegisterHouseTaskTemplates(rt::AssetLoader& loader, const std::vector<HouseTaskDesc>& tasks) {
    for (const HouseTaskDesc& desc : tasks) {
        const std::string name = HouseTaskTemplateName(desc.id);
        // The first registration of a name wins, so later descriptions with the same id have no
        // effect.
        if (loader.HasTemplate(name)) continue;
        // Holds its own copies: the caller's vector is a local of BuildEpisodeHouse, while the
        // template lives on in the loader.
        loader.RegisterTemplate(name, [name, desc](rt::Transform* parent) { return BuildHouseTask(name, desc, parent); });
    }
}

}  // namespace Brimlet
