/*
 * Turns parsed house statements into house JSON texts, each with a list of its tasks. BuildHouses
 * walks the statements in order and keeps one Building open; the next house or the end of the
 * input closes it through Finish, which makes the checks that need the complete house. A box names
 * no owner, so statement order decides where it goes, tracked by the holder. The task list and the
 * JSON task array grow in step, and Finish relies on their indexes matching.
 */
#include "HouseData.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <memory>
#include <optional>

namespace contentgen {
namespace {

using Json = nlohmann::ordered_json;

// Returns -1 for a character that is no hex digit, which Colour turns into an error.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#rrggbb" as three channels from 0 to 1.
Json Colour(Args& a, const std::string& key) {
    const std::string text = a.RequiredText(key);
    if (text.size() != 7 || text[0] != '#') a.statement().Fail(key + "=" + text + " is not a colour (#rrggbb)");
    Json rgb = Json::array();
    for (size_t i = 1; i < 7; i += 2) {
        const int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) a.statement().Fail(key + "=" + text + " is not a colour (#rrggbb)");
        // Two digits make one byte: #ff8000 gives 1, 128/255 (about 0.502) and 0.
        rgb.push_back(static_cast<double>(hi * 16 + lo) / 255.0);
    }
    return rgb;
}

// Numbers() hands back its fallback for an absent key, here an empty list, so presence is checked
// first; past that check the list has exactly three entries.
Json Triple(Args& a, const std::string& key, bool positive) {
    if (!a.Has(key)) a.statement().Fail("needs " + key + "=X,Y,Z");
    const std::vector<float> v = a.Numbers(key, 3, {});
    Json out = Json::array();
    for (float f : v) {
        // Written as !(f > 0) so that a NaN fails too, which f <= 0 would let through.
        if (positive && !(f > 0)) a.statement().Fail(key + " needs sizes above 0");
        out.push_back(f);
    }
    return out;
}

// Where the next box goes: the last prop, or the last option of the last task.
enum class Holder { NONE, PROP, OPTION };

struct Building {
    HouseFile file;
    Json json;
    bool camera = false, room = false;
    // Chooses the parts array a box joins. PROP and OPTION are set after the new entry is
    // appended, so back() finds it.
    Holder holder = Holder::NONE;
};

// The index in kTypes is the value stored in the JSON (hammer is 2), so reordering the names would
// change what existing numbers mean.
int CleaningType(Args& a) {
    static const char* const kTypes[] = {"broom", "duster", "hammer", "sponge"};
    const std::string text = a.Text("clean");
    for (int i = 0; i < 4; ++i)
        if (text == kTypes[i]) return i;
    a.statement().Fail("clean=" + text + " is not one of broom, duster, hammer, sponge");
}

// Above the middle of the task's boxes, where its pin stands unless the file places it.
Json DefaultPin(const Json& task) {
    // The bounds start inverted so that the first box replaces them. Finish calls this after
    // checking that the task has options and that they have boxes.
    float lo[3] = {1e9f, 1e9f, 1e9f}, hi[3] = {-1e9f, -1e9f, -1e9f};
    for (const Json& option : task["options"])
        for (const Json& part : option["parts"])
            for (int i = 0; i < 3; ++i) {
                const float at = part["at"][i].get<float>(), half = part["size"][i].get<float>() / 2;
                lo[i] = std::min(lo[i], at - half);
                hi[i] = std::max(hi[i], at + half);
            }
    // One box of size 2,1,2 at 0,0.5,3 spans y from 0 to 1, so the pin lands at 0,1.3,3.
    return Json::array({(lo[0] + hi[0]) / 2, hi[1] + 0.3f, (lo[2] + hi[2]) / 2});
}

void AddTask(Building& b, Args& a) {
    const std::string id = a.Positional(0, "task id");
    for (const HouseTask& t : b.file.tasks)
        if (t.id == id) a.statement().Fail("the task " + id + " is already made at " + t.where);
    Json task = {{"id", id}, {"options", Json::array()}};
    if (a.Has("pin")) task["pin"] = Triple(a, "pin", false);
    b.json["tasks"].push_back(std::move(task));
    b.file.tasks.push_back({id, a.statement().where, {}});
    // A box right after 'task' has no option to join, so it is refused until an option or prop
    // comes.
    b.holder = Holder::NONE;
}

void AddOption(Building& b, Args& a) {
    if (b.file.tasks.empty()) a.statement().Fail("'option' before any task");
    const std::optional<float> number = ParseNumber(a.Positional(0, "option number"));
    // The range test comes before the cast, so just small values reach it; 2.5 passes the range
    // but differs from its cast value 2 and is refused.
    if (!number || !(*number == -1 || (*number >= 1 && *number <= 4)) || *number != static_cast<float>(static_cast<int>(*number)))
        a.statement().Fail("an option is numbered -1 or 1 to 4");
    const int n = static_cast<int>(*number);
    std::vector<int>& options = b.file.tasks.back().options;
    if (std::find(options.begin(), options.end(), n) != options.end()) a.statement().Fail("the option " + std::to_string(n) + " is made twice");
    options.push_back(n);
    Json option = {{"number", n}, {"parts", Json::array()}};
    if (a.Has("clean")) option["cleaning"] = CleaningType(a);
    b.json["tasks"].back()["options"].push_back(std::move(option));
    b.holder = Holder::OPTION;
}

std::string Finish(Building& b) {
    if (!b.camera) throw RecipeError(b.file.where + ": the house " + b.file.name + " has no camera");
    if (!b.room) throw RecipeError(b.file.where + ": the house " + b.file.name + " has no room");
    for (const Json& prop : b.json["props"])
        if (prop["parts"].empty()) throw RecipeError(b.file.where + ": the prop " + prop["name"].get<std::string>() + " has no box");
    size_t index = 0;
    for (Json& task : b.json["tasks"]) {
        // AddTask appends to both lists together, so the same index names the same task.
        const HouseTask& t = b.file.tasks[index++];
        if (task["options"].empty()) throw RecipeError(t.where + ": the task " + t.id + " has no option");
        for (const Json& option : task["options"])
            if (option["parts"].empty())
                throw RecipeError(t.where + ": the option " + std::to_string(option["number"].get<int>()) + " of the task " + t.id + " has no box");
        // The default has to wait until here, because the boxes it is measured from come after the
        // task statement.
        if (!task.contains("pin")) task["pin"] = DefaultPin(task);
    }
    return b.json.dump(1);
}

}  // namespace

std::vector<HouseFile> BuildHouses(const std::vector<Statement>& statements) {
    std::vector<HouseFile> houses;
    std::unique_ptr<Building> current;
    // Does nothing before the first house. The JSON text is stored in the file record before that
    // record is moved out.
    const auto close = [&] {
        if (!current) return;
        current->file.json = Finish(*current);
        houses.push_back(std::move(current->file));
        current.reset();
    };
    for (const Statement& s : statements) {
        Args a(s);
        const std::string& key = s.keyword();
        if (key == "house") {
            close();
            current = std::make_unique<Building>();
            current->file.name = a.Positional(0, "house name");
            current->file.where = s.where;
            current->json = {{"version", 1}, {"name", current->file.name}, {"background", Colour(a, "background")}};
            // Both arrays exist from the start, so Finish can walk them and a house without props
            // still writes an empty list.
            current->json["props"] = Json::array();
            current->json["tasks"] = Json::array();
        } else if (!current) {
            s.Fail("'" + key + "' outside a house");
        } else if (key == "camera") {
            current->json["camera"] = {{"position", Triple(a, "at", false)}, {"target", Triple(a, "target", false)}, {"fov", a.Number("fov", 50)}};
            current->camera = true;
        } else if (key == "room") {
            current->json["room"] = {{"size", Triple(a, "size", true)}, {"floor", Colour(a, "floor")}, {"wall", Colour(a, "wall")}};
            current->room = true;
        } else if (key == "prop") {
            current->json["props"].push_back({{"name", a.Positional(0, "prop name")}, {"parts", Json::array()}});
            current->holder = Holder::PROP;
        } else if (key == "task") {
            AddTask(*current, a);
        } else if (key == "option") {
            AddOption(*current, a);
        } else if (key == "box") {
            if (current->holder == Holder::NONE) s.Fail("'box' before any prop or option");
            // The holder guarantees that the back() entries exist. An option after a prop still
            // belongs to the last task.
            Json& parts = current->holder == Holder::PROP ? current->json["props"].back()["parts"]
                                                          : current->json["tasks"].back()["options"].back()["parts"];
            parts.push_back({{"size", Triple(a, "size", true)}, {"at", Triple(a, "at", false)}, {"color", Colour(a, "color")}});
        } else {
            s.Fail("unknown statement '" + key + "'");
        }
        // Must follow the getters above, since a key counts as known once it has been read.
        a.Finish();
    }
    close();
    return houses;
}

}  // namespace contentgen
