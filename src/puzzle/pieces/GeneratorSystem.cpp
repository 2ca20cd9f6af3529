/*
 * Turns the level's generator strings into generators and tears them down together, in list order.
 */
#include "puzzle/pieces/GeneratorSystem.h"

void GeneratorSystem::SetData(Board* board, const std::vector<std::string_view>& strings) {
    for (std::string_view text : strings) {
        // Held on the heap, since its cell keeps a pointer to it.
        auto generator = std::make_unique<Generator>();
        generator->SetData(board, text);
        _listGenerator.push_back(std::move(generator));
    }
}

void GeneratorSystem::Destroy() {
    for (const auto& generator : _listGenerator) generator->Destroy();
    _listGenerator.clear();
}
