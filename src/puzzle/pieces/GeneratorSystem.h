// The level's generators, one per generator string of the system data.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "puzzle/pieces/Generator.h"

class Board;

class GeneratorSystem {
public:
    /// Builds one generator per string, in order.
    void SetData(Board* board, const std::vector<std::string_view>& strings);
    /// Destroys each generator and drops the list.
    void Destroy();

    const std::vector<std::unique_ptr<Generator>>& generators() const { return _listGenerator; }

private:
    std::vector<std::unique_ptr<Generator>> _listGenerator;
};
