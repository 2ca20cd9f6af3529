/*
 * Turns the JSON text of a house into a tree of game objects: a perspective camera, the room, the
 * props, a flat plan drawing and an empty parent for the tasks. Small readers check each value and
 * give nothing for a bad one; their callers throw HouseError, which BuildEpisodeHouse catches to
 * log the reason and remove whatever was built. Task objects are not created here: their
 * descriptions become templates once the rest of the house stands. The episode templates read
 * their files when they are instantiated, not when they are registered.
 */
#include "lobby/EpisodeHouse.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "episode/StructureEpisode.h"
#include "episode/StructureTaskTypeBase.h"
#include "foundation/Debug.h"
#include "foundation/Format.h"
#include "lobby/HouseTask.h"
#include "platform/Json.h"
#include "runtime/GameObject.h"
#include "runtime/Transform.h"
#include "runtime/Layers.h"
#include "runtime/assets/AssetLoader.h"
#include "runtime/render/Camera.h"
#include "runtime/render3d/CameraMath.h"
#include "runtime/render3d/MeshFilter.h"
#include "runtime/render3d/MeshRenderer.h"
#include "runtime/render3d/MeshShapes.h"

namespace Brimlet {
namespace {

using platform::Json;

// A house never spans more than this many units, nor holds more props; larger values are a
// broken file, not a house.
constexpr float kMaxExtent = 1000.0f;
constexpr size_t kMaxProps = 256;
constexpr size_t kMaxParts = 64;
constexpr size_t kMaxTasks = 64;

// Reads exactly three numbers within lo to hi, both ends included. A missing key, another length,
// a non-number or a value out of range gives nullopt for the whole triple, so callers never see a
// partly filled one.
std::optional<std::array<float, 3>> Triple(const Json& object, const char* key, float lo, float hi) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_array() || it->size() != 3) return std::nullopt;
    std::array<float, 3> out{};
    for (size_t i = 0; i < 3; ++i) {
        if (!(*it)[i].is_number()) return std::nullopt;
        const double v = (*it)[i].get<double>();
        // Checked as a double, before the narrowing to float, so a huge value is turned away
        // rather than converted.
        if (!std::isfinite(v) || v < lo || v > hi) return std::nullopt;
        out[i] = static_cast<float>(v);
    }
    return out;
}

std::optional<rt::Vec3> Position(const Json& object, const char* key) {
    const auto t = Triple(object, key, -kMaxExtent, kMaxExtent);
    if (!t) return std::nullopt;
    return rt::Vec3{(*t)[0], (*t)[1], (*t)[2]};
}

std::optional<rt::Vec3> Size(const Json& object, const char* key) {
    // The lower bound is above zero, so flat and negative sizes are refused along with oversized
    // ones.
    const auto t = Triple(object, key, 0.001f, kMaxExtent);
    if (!t) return std::nullopt;
    return rt::Vec3{(*t)[0], (*t)[1], (*t)[2]};
}

std::optional<rt::Color> Colour(const Json& object, const char* key) {
    // Channels run from 0 to 1, not 0 to 255; the file has no alpha, and the result is opaque.
    const auto t = Triple(object, key, 0, 1);
    if (!t) return std::nullopt;
    return rt::Color{(*t)[0], (*t)[1], (*t)[2], 1};
}

rt::MeshRenderer* AddMesh(rt::GameObject* go, rt::MeshRef mesh, rt::Color color) {
    go->AddComponent<rt::MeshFilter>()->mesh = std::move(mesh);
    rt::MeshRenderer* renderer = go->AddComponent<rt::MeshRenderer>();
    renderer->color = color;
    renderer->light.enabled = true;
    return renderer;
}

// The room's floor and walls in their own colours, as vertex colours of one mesh.
rt::MeshRef RoomMesh(rt::Vec3 size, rt::Color floor, rt::Color wall) {
    std::shared_ptr<rt::Mesh> room = rt::MakeRoom(size, 4);
    room->colors.clear();
    // One colour per normal keeps the colours in step with the vertices. A floor normal (0, 1, 0)
    // has y above 0.5 and takes the floor colour; a wall's sideways normal has y 0 and takes the
    // wall colour.
    for (const rt::Vec3& n : room->normals) room->colors.push_back(n.y > 0.5f ? floor : wall);
    return room;
}

// Carries the reason from a reader deep in the file up to BuildEpisodeHouse, the one place that
// catches it.
struct HouseError {
    std::string what;
};

// The boxes of a prop or an option, `what` naming it in the error.
std::vector<HouseBox> Boxes(const Json& object, const std::string& what) {
    const auto parts = object.find("parts");
    // An empty list counts as an error too, so each prop and each option that gets through has at
    // least one box.
    if (parts == object.end() || !parts->is_array() || parts->empty() || parts->size() > kMaxParts)
        throw HouseError{Format("{0} has no parts", what)};
    std::vector<HouseBox> boxes;
    for (const Json& part : *parts) {
        const auto size = Size(part, "size");
        const auto at = Position(part, "at");
        const auto color = Colour(part, "color");
        // A single bad part gives up the whole house instead of leaving a gap in it.
        if (!size || !at || !color) throw HouseError{Format("a part of {0} has no valid size, place or colour", what)};
        boxes.push_back({*size, *at, *color});
    }
    return boxes;
}

// Makes one object per prop and one child per box, named by position: a prop "Sofa" with two parts
// gets "Sofa_0" and "Sofa_1". BuildBlueprint walks exactly these two levels, so a change of depth
// here has to be matched there.
void BuildProps(const Json& props, rt::Transform* parent) {
    if (!props.is_array() || props.size() > kMaxProps) throw HouseError{"\"props\" is not a list of props"};
    for (const Json& prop : props) {
        const std::string name = platform::JsonString(prop, "name");
        if (name.empty()) throw HouseError{"a prop without a name"};
        rt::GameObject* go = rt::GameObject::Create(name, parent);
        int index = 0;
        for (const HouseBox& box : Boxes(prop, "the prop " + name)) {
            rt::GameObject* piece = rt::GameObject::Create(Format("{0}_{1}", name, index++), go->transform());
            // The prop's own object is not moved, so "at" is in effect a place in the house, not
            // an offset from a prop position.
            piece->transform()->SetLocalPosition(box.at);
            AddMesh(piece, rt::MakeBox(box.size), box.color);
        }
    }
}

// Reads descriptions only and creates no objects. The first bad task throws, so the caller gets
// the full list or none of it.
std::vector<HouseTaskDesc> ReadTasks(const Json& tasks) {
    if (!tasks.is_array() || tasks.size() > kMaxTasks) throw HouseError{"\"tasks\" is not a list of tasks"};
    std::vector<HouseTaskDesc> out;
    for (const Json& task : tasks) {
        HouseTaskDesc desc{platform::JsonString(task, "id"), {}, {}};
        const auto pin = Position(task, "pin");
        const auto options = task.find("options");
        // Five options are the most a task can use: the before-state -1 and the choices 1 to 4.
        if (desc.id.empty() || !pin || options == task.end() || !options->is_array() || options->empty() || options->size() > 5)
            throw HouseError{"a task without an id, a pin or options"};
        desc.pin = *pin;
        for (const Json& option : *options) {
            // The fallbacks differ on purpose in effect: 0 is not an accepted number, so an option
            // must state its own, while -1 is an accepted cleaning, so that key may be left out.
            const std::int64_t number = platform::JsonInt(option, "number", 0);
            const std::int64_t cleaning = platform::JsonInt(option, "cleaning", -1);
            // Accepts -1 or 1 to 4 as the number and -1 to 3 as the cleaning. For example, number
            // 2 with cleaning 0 passes, while number 0 or cleaning 4 throws. The 64-bit values are
            // tested here so that the casts to int below lose nothing.
            if (!(number == -1 || (number >= 1 && number <= 4)) || cleaning < -1 || cleaning > 3)
                throw HouseError{Format("the task {0} has an option numbered {1} or cleaned by {2}", desc.id, number, cleaning)};
            desc.options.push_back({static_cast<int>(number), static_cast<int>(cleaning), Boxes(option, Format("the option {0} of the task {1}", number, desc.id))});
        }
        out.push_back(std::move(desc));
    }
    return out;
}

// The drawing of the plan: a blue sheet over the floor with the props' outlines in pale blue.
rt::GameObject* BuildBlueprint(rt::Vec3 roomSize, const rt::Transform& props, rt::Transform* parent) {
    constexpr rt::Color kSheet{0.13f, 0.35f, 0.75f, 1}, kLine{0.75f, 0.88f, 1, 1};
    rt::GameObject* blueprint = rt::GameObject::Create("Blueprint", parent);
    rt::GameObject* sheet = rt::GameObject::Create("Sheet", blueprint->transform());
    sheet->transform()->SetLocalPosition({0, 0.01f, 0});
    // Order -1 comes one after the room's -2, so the sheet is drawn over the floor it almost
    // touches.
    AddMesh(sheet, rt::MakePlane({roomSize.x, roomSize.z}, 4), kSheet)->SetSortingOrder(-1);
    for (rt::Transform* prop : props.children())
        for (rt::Transform* part : prop->children()) {
            // The outlines are taken from the finished prop meshes, so the props have to be built
            // before this runs.
            const rt::MeshRenderer* renderer = part->gameObject()->GetComponent<rt::MeshRenderer>();
            if (!renderer) continue;
            const rt::Bounds box = renderer->bounds();
            rt::GameObject* outline = rt::GameObject::Create(part->gameObject()->name(), blueprint->transform());
            outline->transform()->SetLocalPosition({box.center.x, 0.03f, box.center.z});
            // Keeps a part's width and depth and flattens its height: a part of 2 by 1 by 3
            // becomes an outline of 2 by 0.02 by 3. It is placed at 0.03, above the sheet at 0.01.
            AddMesh(outline, rt::MakeBox({box.size().x, 0.02f, box.size().z}), kLine);
        }
    // Starts hidden, since the furniture is what a new house shows.
    blueprint->SetActive(false);
    return blueprint;
}

}  // namespace

// Checks the version, camera and room before creating any object, then builds from the root down.
// The result is either a complete house under parent or nullptr with nothing left behind.
rt::GameObject* BuildEpisodeHouse(const std::string& name, std::string_view json, rt::Transform* parent) {
    Json house;
    if (!platform::ParseJson(json, house, name)) return nullptr;
    // Declared outside the try block so that the code after the handlers can still reach a
    // half-built house.
    rt::GameObject* root = nullptr;
    try {
        if (!house.is_object() || platform::JsonInt(house, "version") != 1) throw HouseError{"not a house of version 1"};
        // A missing section becomes an empty object, so its readers find no values and the checks
        // below report it. The const reference keeps the temporary alive to the end of the block.
        const Json& camera = house.contains("camera") ? house["camera"] : Json::object();
        const Json& room = house.contains("room") ? house["room"] : Json::object();
        const auto eye = Position(camera, "position");
        const auto target = Position(camera, "target");
        const double fov = platform::JsonNumber(camera, "fov", 50);
        const auto background = Colour(house, "background");
        const auto roomSize = Size(room, "size");
        const auto floor = Colour(room, "floor");
        const auto wall = Colour(room, "wall");
        // Written as a negated range so that a NaN field of view, for which both comparisons are
        // false, is refused as well.
        if (!eye || !target || !(fov > 1 && fov < 179)) throw HouseError{"the camera has no valid position, target or field of view"};
        if (!roomSize || !floor || !wall || !background) throw HouseError{"the room has no valid size or colours"};

        root = rt::GameObject::Create(name, parent);
        const int layer = rt::Layers::NameToLayer("Default");
        rt::GameObject* cameraObject = rt::GameObject::Create("HouseCamera", root->transform());
        rt::Camera* cam = cameraObject->AddComponent<rt::Camera>();
        cam->orthographic = false;
        cam->fieldOfView = static_cast<float>(fov);
        cam->nearClipPlane = 0.1f;
        cam->farClipPlane = 200;
        // Drawn after the interface camera has cleared the screen; the interface canvases are
        // overlays drawn over every camera.
        cam->depth = 1;
        cam->backgroundColor = *background;
        // A mask with a single bit set: this camera draws the "Default" layer and no other.
        cam->cullingMask = 1u << layer;
        cameraObject->transform()->SetLocalPosition(*eye);
        // The camera is put in place first, because the direction to the target depends on where
        // it stands.
        rt::LookAt(*cameraObject->transform(), *target);

        // The room is drawn first, whatever its distance: everything else stands inside it.
        AddMesh(rt::GameObject::Create("Room", root->transform()), RoomMesh(*roomSize, *floor, *wall), rt::Color::White())
            ->SetSortingOrder(-2);
        // The interior holds the spawned tasks, the furniture that stands without them and the
        // blueprint drawing shown instead of both.
        rt::GameObject* interior = rt::GameObject::Create("Interior", root->transform());
        rt::GameObject* tasks = rt::GameObject::Create("Tasks", interior->transform());
        rt::GameObject* props = rt::GameObject::Create("Props", interior->transform());
        BuildProps(house.contains("props") ? house["props"] : Json::array(), props->transform());
        // Read before any template is registered, so a bad task list leaves no templates of this
        // house in the loader.
        const std::vector<HouseTaskDesc> taskObjects = ReadTasks(house.contains("tasks") ? house["tasks"] : Json::array());
        rt::GameObject* blueprint = BuildBlueprint(*roomSize, *props->transform(), interior->transform());
        StructureTaskTypeInterior* rooms = interior->AddComponent<StructureTaskTypeInterior>();
        rooms->transTasks = tasks->transform();
        rooms->goDefaultObject = props;
        rooms->goBlueprint = blueprint;
        rooms->Blueprint(false);
        // Added last: a component wakes as it is added, and by then the interior below it has its
        // objects and its fields.
        root->AddComponent<StructureEpisode>();
        // Reached only when nothing above threw. The loader keeps these templates after this
        // function returns.
        RegisterHouseTaskTemplates(rt::AssetLoader::Current(), taskObjects);
        return root;
    } catch (const HouseError& e) {
        Debug::LogError(Format("The house {0} cannot be built: {1}", name, e.what));
    } catch (const std::exception& e) {
        Debug::LogError(Format("The house {0} cannot be built: {1}", name, e.what()));
    }
    // Destroying the root takes the camera, room and interior created below it along.
    if (root) rt::Destroy(root);
    return nullptr;
}

void RegisterEpisodeHouseTemplates(rt::AssetLoader& loader) {
    for (int episode = 1; episode <= kContentHouseEpisodes; ++episode) {
        const std::string name = StructureEpisode::GetEpisodeToString(episode);
        // The name is captured by value because the loader calls this long after the loop variable
        // is gone.
        loader.RegisterTemplate(name, [name](rt::Transform* parent) -> rt::GameObject* {
            // A file that cannot be read takes the same path as one that does not describe a
            // house.
            const std::optional<std::string> text = rt::AssetLoader::Current().LoadText(Format("houses/{0}.json", name));
            rt::GameObject* house = text ? BuildEpisodeHouse(name, *text, parent) : nullptr;
            // A template must give an object: a broken house is an empty one, without the
            // episode structure, which the lobby reports.
            return house ? house : rt::GameObject::Create(name, parent);
        });
    }
}

}  // namespace Brimlet
