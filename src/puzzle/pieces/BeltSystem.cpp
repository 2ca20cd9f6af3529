/*
 * Keeps one Belt per level string and passes Run and Destroy on in list order; a string that Belt
 * rejects still leaves an entry, whose Run does nothing.
 */
#include "puzzle/pieces/BeltSystem.h"

void BeltSystem::SetData(Board* board, const std::vector<std::string_view>& strings) {
    if (!board || strings.empty()) return;
    _board = board;
    for (std::string_view text : strings) {
        auto belt = std::make_unique<Belt>();
        belt->SetData(board, text);
        _listBelt.push_back(std::move(belt));
    }
}

void BeltSystem::Run() {
    for (const auto& belt : _listBelt) belt->Run();
}

void BeltSystem::Destroy() {
    for (const auto& belt : _listBelt) belt->Destroy();
    _listBelt.clear();
    _board = nullptr;
}
