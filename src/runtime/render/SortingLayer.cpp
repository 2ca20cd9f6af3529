/*
 * Keeps layer names in a list where a name's index is its draw order, so new names go at the end
 * and existing ones must not move.
 */
#include "runtime/render/SortingLayer.h"

#include <algorithm>

#include "runtime/Log.h"

namespace rt {

SortingLayers::SortingLayers() : names_{"Default"} {}

void SortingLayers::Add(std::string name) {
    if (!Has(name)) names_.push_back(std::move(name));
}

bool SortingLayers::Has(std::string_view name) const {
    return std::find(names_.begin(), names_.end(), name) != names_.end();
}

int SortingLayers::OrderOf(std::string_view name) const {
    // After Add("UI") on a new list, OrderOf("UI") gives 1.
    const auto it = std::find(names_.begin(), names_.end(), name);
    if (it != names_.end()) return static_cast<int>(it - names_.begin());
    LogWarning("unknown sorting layer '" + std::string(name) + "', drawn as Default");
    return defaultOrder_;
}

}  // namespace rt
