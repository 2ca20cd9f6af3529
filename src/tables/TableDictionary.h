// A table's rows by id, enumerated in the order ids first appeared: a later row with an id
// already present replaces the earlier row in its place.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Brimlet {

template <class Row>
class TableDictionary {
public:
    /// True when the id was new; false when it replaced an earlier row.
    bool Set(const std::string& id, std::unique_ptr<Row> row) {
        auto [it, added] = index_.try_emplace(id, rows_.size());
        if (added) rows_.push_back(std::move(row));
        else rows_[it->second] = std::move(row);
        return added;
    }
    /// The row of the id, or nullptr.
    const Row* Find(std::string_view id) const {
        auto it = index_.find(std::string(id));
        return it == index_.end() ? nullptr : rows_[it->second].get();
    }
    size_t size() const { return rows_.size(); }

    /// Rows in table order.
    class const_iterator {
    public:
        explicit const_iterator(typename std::vector<std::unique_ptr<Row>>::const_iterator it) : it_(it) {}
        const Row& operator*() const { return **it_; }
        const Row* operator->() const { return it_->get(); }
        const_iterator& operator++() { ++it_; return *this; }
        bool operator==(const const_iterator&) const = default;

    private:
        typename std::vector<std::unique_ptr<Row>>::const_iterator it_;
    };
    const_iterator begin() const { return const_iterator(rows_.begin()); }
    const_iterator end() const { return const_iterator(rows_.end()); }

    /// Rows in table order, for SetReference, which fills their _ref fields.
    std::vector<Row*> MutableRows() {
        std::vector<Row*> out;
        for (auto& row : rows_) out.push_back(row.get());
        return out;
    }

private:
    std::vector<std::unique_ptr<Row>> rows_;
    std::unordered_map<std::string, size_t> index_;
};

}  // namespace Brimlet
