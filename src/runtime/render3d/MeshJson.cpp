/*
 * Turns JSON text into a Mesh and reports failure as a sentence, with an empty string for success.
 * LoadMeshFile reads the text, LoadMeshJson owns the mesh and logs, and ParseMeshJson turns
 * exceptions into the same kind of message. Beneath them Parse takes the flat number lists one key
 * at a time, checks their type, length and range, and groups the numbers into vectors.
 * Mesh::Problem then compares the lists with each other before the bounds are set.
 */
#include "runtime/render3d/MeshJson.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "runtime/FileRead.h"
#include "runtime/JsonDepth.h"
#include "runtime/Log.h"

namespace rt {
namespace {

using nlohmann::json;

constexpr int kVersion = 1;

std::string Quoted(const char* key) { return std::string("\"") + key + "\""; }

// Finds a flat list whose length is a multiple of `stride`: `list` stays null when it is absent.
std::string FindList(const json& doc, const char* key, size_t stride, const json*& list) {
    list = nullptr;
    const auto it = doc.find(key);
    if (it == doc.end()) return {};
    if (!it->is_array()) return Quoted(key) + " is not a list";
    if (it->size() % stride != 0)
        return Quoted(key) + " has " + std::to_string(it->size()) + " numbers, not a multiple of " +
               std::to_string(stride);
    // Points into doc, so it is valid only while the parsed document lives.
    list = &*it;
    return {};
}

// Clearing first lets Parse reuse one vector for key after key: an absent optional list reads as
// empty, not as the previous key's numbers.
std::string ReadFloats(const json& doc, const char* key, size_t stride, bool required, std::vector<float>& out) {
    out.clear();
    const json* list = nullptr;
    if (std::string problem = FindList(doc, key, stride, list); !problem.empty()) return problem;
    if (!list) return required ? Quoted(key) + " is missing" : std::string();
    out.reserve(list->size());
    for (const json& v : *list) {
        if (!v.is_number()) return Quoted(key) + " holds something other than a number";
        const float f = v.get<float>();
        // The parser holds fractions as doubles, so 1e39 is finite there but becomes infinite as a
        // float.
        if (!std::isfinite(f)) return Quoted(key) + " holds a number out of range";
        out.push_back(f);
    }
    return {};
}

// Reads whole numbers from lo to hi. An absent key is no error here, so a caller that needs the
// list must check for it, as Parse does for triangles. hi must stay below the int64_t maximum
// because hi + 1 is computed.
std::string ReadInts(const json& doc, const char* key, size_t stride, int64_t lo, int64_t hi, std::vector<int64_t>& out) {
    out.clear();
    const json* list = nullptr;
    if (std::string problem = FindList(doc, key, stride, list); !problem.empty() || !list) return problem;
    out.reserve(list->size());
    for (const json& v : *list) {
        if (!v.is_number_integer()) return Quoted(key) + " holds something other than a whole number";
        // An unsigned value beyond int64_t could turn negative on conversion and be reported or
        // accepted wrongly, so anything above hi becomes hi + 1, which the range test below
        // refuses.
        const int64_t i = v.is_number_unsigned() && v.get<uint64_t>() > static_cast<uint64_t>(hi) ? hi + 1
                                                                                                   : v.get<int64_t>();
        if (i < lo || i > hi) return Quoted(key) + " holds " + v.dump() + ", out of range";
        out.push_back(i);
    }
    return {};
}

std::string Parse(std::string_view text, Mesh& out) {
    // Depth is tested on the raw text, before the parser builds a tree from it.
    if (!JsonNestingWithin(text)) return "nested deeper than " + std::to_string(kJsonMaxDepth);
    const json doc = json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded()) return "not valid JSON";
    if (!doc.is_object()) return "not a JSON object";
    const auto version = doc.find("version");
    if (version == doc.end() || !version->is_number_integer()) return "\"version\" is missing";
    if (version->get<int64_t>() != kVersion) return "version " + version->dump() + " is not supported";

    // Earlier failures leave out untouched; later ones can leave it partly filled, so use it only
    // after an empty result.
    out = Mesh{};
    if (const auto name = doc.find("name"); name != doc.end()) {
        if (!name->is_string()) return "\"name\" is not a string";
        out.name = name->get<std::string>();
    }
    std::vector<float> f;
    std::vector<int64_t> ints;
    std::string problem;
    if (!(problem = ReadFloats(doc, "positions", 3, true, f)).empty()) return problem;
    for (size_t i = 0; i < f.size(); i += 3) out.positions.push_back({f[i], f[i + 1], f[i + 2]});
    if (!(problem = ReadFloats(doc, "normals", 3, false, f)).empty()) return problem;
    for (size_t i = 0; i < f.size(); i += 3) out.normals.push_back({f[i], f[i + 1], f[i + 2]});
    if (!(problem = ReadFloats(doc, "uvs", 2, false, f)).empty()) return problem;
    for (size_t i = 0; i < f.size(); i += 2) out.uvs.push_back({f[i], f[i + 1]});
    if (!(problem = ReadFloats(doc, "colors", 4, false, f)).empty()) return problem;
    for (size_t i = 0; i < f.size(); i += 4) out.colors.push_back({f[i], f[i + 1], f[i + 2], f[i + 3]});
    if (doc.find("triangles") == doc.end()) return "\"triangles\" is missing";
    if (!(problem = ReadInts(doc, "triangles", 3, 0, std::numeric_limits<uint32_t>::max(), ints)).empty())
        return problem;
    for (int64_t i : ints) out.indices.push_back(static_cast<uint32_t>(i));

    const bool hasBones = doc.contains("boneIndices"), hasWeights = doc.contains("boneWeights");
    if (hasBones != hasWeights) return "\"boneIndices\" and \"boneWeights\" come together";
    if (!(problem = ReadInts(doc, "boneIndices", 4, 0, std::numeric_limits<int>::max(), ints)).empty())
        return problem;
    if (!(problem = ReadFloats(doc, "boneWeights", 4, false, f)).empty()) return problem;
    // Absent lists read as empty, so a mesh without bones passes with 0 equal to 0.
    if (ints.size() != f.size()) return "\"boneIndices\" and \"boneWeights\" differ in length";
    for (size_t i = 0; i < f.size(); i += 4) {
        BoneWeight& w = out.boneWeights.emplace_back();
        for (size_t k = 0; k < 4; ++k) {
            w.bone[k] = static_cast<int>(ints[i + k]);
            w.weight[k] = f[i + k];
        }
    }
    if (!(problem = ReadFloats(doc, "bindPoses", 16, false, f)).empty()) return problem;
    for (size_t i = 0; i < f.size(); i += 16) {
        Mat4& m = out.bindPoses.emplace_back();
        // The sixteen numbers run column by column: number 13, counted from 0, goes to m[3][1],
        // the second row of the fourth column.
        for (size_t k = 0; k < 16; ++k) m.m[k / 4][k % 4] = f[i + k];
    }
    // Bind poses must be in place by now, since Problem matches weighted bones against them.
    if (!(problem = out.Problem()).empty()) return problem;
    out.RecalculateBounds();
    return {};
}

}  // namespace

std::string ParseMeshJson(std::string_view text, Mesh& out) {
    try {
        return Parse(text, out);
    } catch (const std::exception& e) {  // a reader failure must not leave this function
        return std::string("unreadable: ") + e.what();
    }
}

MeshRef LoadMeshJson(std::string_view text, std::string_view origin) {
    // The mesh is made here and dropped on failure, so a half-filled one never reaches the caller.
    auto mesh = std::make_shared<Mesh>();
    const std::string problem = ParseMeshJson(text, *mesh);
    if (problem.empty()) {
        if (mesh->name.empty()) mesh->name = origin;
        return mesh;
    }
    LogError("Mesh '" + std::string(origin) + "' cannot be used: " + problem);
    return nullptr;
}

MeshRef LoadMeshFile(const std::filesystem::path& file) {
    std::string text, error;
    if (!ReadWholeFile(file, text, error)) {
        LogError("Mesh file '" + file.string() + "' cannot be read: " + error);
        return nullptr;
    }
    return LoadMeshJson(text, file.string());
}

}  // namespace rt
