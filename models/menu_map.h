// A menu whose items stand for setting values in another order than their positions: one table
// used both ways, by the refresh (value to item) and by the handler (item to value).
#pragma once

#include <cstddef>

struct MenuMap {
    const int* values;   // values[i]: the setting value item i stands for
    std::size_t count;   // items
    int otherValueIndex; // the item a value no item stands for shows
    int otherIndexValue; // the value an index outside the items gives

    // The item that shows value.
    constexpr int IndexOf(int value) const {
        for (std::size_t i = 0; i < count; ++i)
            if (values[i] == value)
                return static_cast<int>(i);
        return otherValueIndex;
    }
    // The value item index stands for.
    constexpr int ValueAt(int index) const {
        return index >= 0 && static_cast<std::size_t>(index) < count ? values[index]
                                                                     : otherIndexValue;
    }
};

// A map over a static array of values.
template <std::size_t N>
constexpr MenuMap MakeMenuMap(const int (&values)[N], int otherValueIndex, int otherIndexValue) {
    return MenuMap{values, N, otherValueIndex, otherIndexValue};
}
