#pragma once

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ruvenhall {

/// The records of one design table. Iterating it gives `const T&` in the order of the rows.
template <class T>
class DBTable {
public:
    /// The record with that key, or null.
    const T* Find(int key) const {
        const std::size_t row = static_cast<std::size_t>(key) - 1;
        if (row < m_records.size() && m_records[row].Index == key)
            return &m_records[row];
        const auto found = m_otherRows.find(key);
        return found == m_otherRows.end() ? nullptr : &m_records[found->second];
    }

    /// Appends the record, or returns false when its key is taken. Earlier records may move.
    bool Add(T record) {
        if (Find(record.Index))
            return false;
        if (std::cmp_not_equal(record.Index, m_records.size() + 1))
            m_otherRows.emplace(record.Index, m_records.size());
        m_records.push_back(std::move(record));
        return true;
    }

    void Reserve(std::size_t count) { m_records.reserve(count); }

    auto begin() const { return m_records.begin(); }
    auto end() const { return m_records.end(); }
    std::size_t size() const { return m_records.size(); }
    bool empty() const { return m_records.empty(); }

private:
    std::vector<T> m_records;
    /// Most keys are their row's number and need no entry here.
    std::unordered_map<int, std::size_t> m_otherRows;
};

} // namespace ruvenhall
