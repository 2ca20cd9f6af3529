// The task objects of a house file: for each task row of the episode, the template the episode
// structure spawns ("Task_" + id, "sp_Task_" + the id without "sp_"), its option root holding the
// before-state -1 and the options 1 to 4, each of an option's boxes one piece, a pin marker and
// the cleaning mark of an option cleaned away with a tool.
#pragma once

#include <string>
#include <vector>

#include "runtime/Color.h"
#include "runtime/Math.h"

namespace rt {
class AssetLoader;
class GameObject;
class Transform;
}  // namespace rt

namespace Brimlet {

struct HouseBox {
    rt::Vec3 size, at;
    rt::Color color;
};

struct HouseTaskOption {
    int number = 1;     ///< -1 the state before the task, 1 to 4 the choices
    int cleaning = -1;  ///< the CleaningSetType of an option cleaned away, -1 for the dust puff
    std::vector<HouseBox> boxes;
};

struct HouseTaskDesc {
    std::string id;  ///< the task row's id
    rt::Vec3 pin;
    std::vector<HouseTaskOption> options;
};

/// The template name the episode structure asks for the task `id`.
std::string HouseTaskTemplateName(const std::string& id);

/// The task object under `parent`, named `name`, with its StructureTask and camera walk.
rt::GameObject* BuildHouseTask(const std::string& name, const HouseTaskDesc& desc, rt::Transform* parent);

/// Registers the template of each task the loader does not know yet: a house built again, or
/// another house's tasks, leave those already there.
void RegisterHouseTaskTemplates(rt::AssetLoader& loader, const std::vector<HouseTaskDesc>& tasks);

}  // namespace Brimlet
