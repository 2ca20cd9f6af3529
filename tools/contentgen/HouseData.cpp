#include "HouseData.h"

#include <nlohmann/json.hpp>
#include <optional>

namespace contentgen {
namespace {

using Json = nlohmann::ordered_json;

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
        rgb.push_back(static_cast<double>(hi * 16 + lo) / 255.0);
    }
    return rgb;
}

Json Triple(Args& a, const std::string& key, bool positive) {
    if (!a.Has(key)) a.statement().Fail("needs " + key + "=X,Y,Z");
    const std::vector<float> v = a.Numbers(key, 3, {});
    Json out = Json::array();
    for (float f : v) {
        if (positive && !(f > 0)) a.statement().Fail(key + " needs sizes above 0");
        out.push_back(f);
    }
    return out;
}

struct Building {
    HouseFile file;
    Json json;
    bool camera = false, room = false;
};

std::string Finish(Building& b) {
    if (!b.camera) throw RecipeError(b.file.where + ": the house " + b.file.name + " has no camera");
    if (!b.room) throw RecipeError(b.file.where + ": the house " + b.file.name + " has no room");
    for (const Json& prop : b.json["props"])
        if (prop["parts"].empty()) throw RecipeError(b.file.where + ": the prop " + prop["name"].get<std::string>() + " has no box");
    return b.json.dump(1);
}

}  // namespace

std::vector<HouseFile> BuildHouses(const std::vector<Statement>& statements) {
    std::vector<HouseFile> houses;
    std::optional<Building> current;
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
            current.emplace();
            current->file.name = a.Positional(0, "house name");
            current->file.where = s.where;
            current->json = {{"version", 1}, {"name", current->file.name}, {"background", Colour(a, "background")}};
            current->json["props"] = Json::array();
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
        } else if (key == "box") {
            Json& props = current->json["props"];
            if (props.empty()) s.Fail("'box' before any prop");
            props.back()["parts"].push_back({{"size", Triple(a, "size", true)}, {"at", Triple(a, "at", false)}, {"color", Colour(a, "color")}});
        } else {
            s.Fail("unknown statement '" + key + "'");
        }
        a.Finish();
    }
    close();
    return houses;
}

}  // namespace contentgen
