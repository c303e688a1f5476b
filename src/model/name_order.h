#pragma once
// Helpers the three collections share: name order and the record-tracking sort. Internal to
// the model (action_tables.cpp, count_systems.cpp, index_sets.cpp).

#include "model/action_tables.h"

#include <algorithm>
#include <vector>

namespace model_detail {

// Sorts records by name, case-insensitively. Stable, so records of equal names keep their
// order and a sort of an already sorted collection moves nothing.
template <class Record> void sortByName(std::vector<Record>& records) {
    std::stable_sort(records.begin(), records.end(), [](const Record& a, const Record& b) {
        return compareNames(a.name, b.name) < 0;
    });
}

// Position of the first record whose mark field has `bit`, clearing that bit; -1 if none.
template <class Record, class Mark>
int takeMark(std::vector<Record>& records, Mark Record::*mark, Mark bit) {
    for (size_t i = 0; i < records.size(); ++i) {
        if (records[i].*mark & bit) {
            records[i].*mark = static_cast<Mark>(records[i].*mark & ~bit);
            return static_cast<int>(i);
        }
    }
    return -1;
}

template <class Record> bool validIndex(const std::vector<Record>& records, int i) {
    return i >= 0 && static_cast<size_t>(i) < records.size();
}

} // namespace model_detail
