// The board string of a level record: checked by the level checks, then a board stood up from
// it on the headless board fixture (every cell, layer and preset built) and stepped a while.
#include "BoardTestSupport.h"
#include "FuzzTarget.h"
#include "puzzle/engine/LevelRecordValidator.h"

namespace {

// The board tests' own fixture, set up once and reused for every input.
class BoardStand : public boardtest::BoardFixture {
public:
    BoardStand() { SetUp(); }
    void Stand(const std::string& boardString) {
        BuildString(boardString);
        board->CheckPreDrop();
        for (int i = 0; i < 50; ++i) Tick();
        TearDownBoard();
    }

private:
    void TestBody() override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static BoardStand* const stand = [] {
        auto* made = new BoardStand();
        fuzz::QuietLogs();  // in place of the fixture's own log sink
        return made;
    }();
    const std::string board(fuzz::Text(data, size));
    (void)LevelRecordValidator::ValidateBoardString(board);
    stand->Stand(board);
    return 0;
}
