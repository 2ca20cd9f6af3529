// Named sorting layers in draw order. "Default" is always there, at order 0.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rt {

class SortingLayers {
public:
    SortingLayers();
    /// Appends a layer drawn above the earlier ones; an existing name keeps its place.
    void Add(std::string name);
    /// Draw order of a layer; an unknown name logs once and sorts as "Default".
    int OrderOf(std::string_view name) const;
    bool Has(std::string_view name) const;
    const std::vector<std::string>& names() const { return names_; }

private:
    std::vector<std::string> names_;
    int defaultOrder_ = 0;
};

}  // namespace rt
