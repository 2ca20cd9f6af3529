// The board fixture with the visuals of the belts, generators and gold bars, and boards built
// with a system string (belts "B=…", generators "G=…") and a mission string (gold bars "C=…").
#pragma once

#include <string>
#include <vector>

#include "BoardTestSupport.h"
#include "runtime/animation/SkeletonData.h"

namespace systemtest {

/// The board string of the rows (top first, at the bottom left) with `entry` giving each glyph's
/// cell entry; cells outside the rows are off the board.
template <class Entry>
std::string BoardStringOf(const std::vector<std::string>& rows, Entry entry) {
    std::vector<std::string> cells(108, "O");
    const int height = static_cast<int>(rows.size());
    for (int i = 0; i < height; ++i)
        for (int col = 0; col < static_cast<int>(rows[i].size()); ++col)
            cells[static_cast<std::size_t>(col * 9 + (8 - (height - 1 - i)))] = entry(rows[i][static_cast<std::size_t>(col)]);
    std::string out;
    for (std::size_t k = 0; k < cells.size(); ++k) out += (k ? "-" : "") + cells[k];
    return out;
}

class BoardSystemsFixture : public boardtest::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        Brimlet::ResourceManager* resources = Brimlet::ResourceManager::Instance();
        for (const char* name : {"BELT_BODY", "BELT_CORNER", "PRODUCE", "GENERATORACTION"}) {
            resources->resourceList.emplace_back(name, [name](rt::Transform* parent) {
                rt::GameObject* go = rt::GameObject::Create(name, parent);
                go->AddComponent<rt::SkeletonAnimation>();
                return go;
            });
        }
        resources->BrimAwake();
    }

    /// The rows (top first, at the bottom left) with the system and mission strings.
    Board& BuildWith(const std::vector<std::string>& rows, const std::string& system, const std::string& mission = "") {
        return BuildStringWith(boardtest::BoardString(rows), system, mission);
    }
    Board& BuildStringWith(const std::string& boardString, const std::string& system, const std::string& mission = "") {
        GameLevelData& level = GameState::Instance()->leveldata;
        level.system_rawdata = system;
        level.mission_rawdata = mission;
        return BuildString(boardString);
    }

    /// Rows of plain blocks without a match: the colour steps by one along a row and by two up a
    /// column.
    static std::vector<std::string> Plain(int cols, int rows) {
        std::vector<std::string> out(static_cast<std::size_t>(rows));
        for (int i = 0; i < rows; ++i)
            for (int c = 0; c < cols; ++c) out[static_cast<std::size_t>(i)] += static_cast<char>('1' + (c + 2 * i) % 5);
        return out;
    }
};

}  // namespace systemtest
