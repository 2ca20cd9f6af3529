// A text picture of a board: one grid per layer (tile, tile layer, block, block layer), one
// character per cell, the top row first. Off-board cells are blanks in every layer.
//   tile:        '#' normal, 'G' normal generator, 'P' pipe
//   tile layer:  '.' none, 'A' grass, 'B' carpet
//   block:       '.' none, '1'..'6' a plain block's colour, else the kind's board-string letter
//                ('*' for kinds level data never places)
//   block layer: '.' none, 'A' spring jail, 'B' slime, 'C' ice
#pragma once

#include <string>

class Board;

class BoardDump {
public:
    static std::string Dump(const Board& board);
    /// One layer: "tile", "tilelayer", "block" or "blocklayer"; rows separated by newlines.
    static std::string Layer(const Board& board, const std::string& layer);
};
