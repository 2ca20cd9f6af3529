#include "puzzle/engine/SwapMatchMask.h"

namespace {

/// The mask whose bit for a cell is the bit of the cell `offset` places on.
template <class Bits>
Bits At(Bits mask, int offset) {
    return offset > 0 ? mask >> offset : mask << -offset;
}

}  // namespace

bool SwapMatchMask::AnySwapMakesMatch() const {
    // A pair is tried once, by the bit of its west or north cell.
    const Bits across = (_movers & At(_targets, 1)) | (_targets & At(_movers, 1));
    const Bits down = (_movers & At(_targets, kStride)) | (_targets & At(_movers, kStride));
    for (int colour = 0; colour < kColourLimit; ++colour)
        if ((_present >> colour & 1u) && CanMatch(_colours[static_cast<std::size_t>(colour)], across, down)) return true;
    return false;
}

bool SwapMatchMask::CanMatch(Bits colour, Bits across, Bits down) {
    constexpr int S = kStride;
    const auto both = [&](int a, int b) { return At(colour, a) & At(colour, b); };
    const auto square = [&](int side, int vertical) { return both(side, vertical) & At(colour, side + vertical); };
    const Bits west = both(-1, -2), east = both(1, 2), row = both(-1, 1) | west | east;
    const Bits north = both(-S, -2 * S), south = both(S, 2 * S), column = both(-S, S) | north | south;
    const Bits northWest = square(-1, -S), southWest = square(-1, S), northEast = square(1, -S), southEast = square(1, S);
    // A match at a cell given the colour by the neighbour named, which holds the colour no more.
    const Bits fromEast = west | column | northWest | southWest;
    const Bits fromWest = east | column | northEast | southEast;
    const Bits fromSouth = row | north | northWest | northEast;
    const Bits fromNorth = row | south | southWest | southEast;
    // Two cells of the colour exchanged change nothing: a match there is on the board already.
    const Bits ready = colour & (row | column | northWest | southWest | northEast | southEast);
    const Bits givenAcross = (At(colour, 1) & fromEast) | (colour & At(fromWest, 1)) | (colour & At(colour, 1) & (ready | At(ready, 1)));
    const Bits givenDown = (At(colour, S) & fromSouth) | (colour & At(fromNorth, S)) | (colour & At(colour, S) & (ready | At(ready, S)));
    return (across & givenAcross) || (down & givenDown);
}
