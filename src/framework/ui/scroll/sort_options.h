#pragma once

namespace hovrel {

// The sort options of the scroll lists, a bit set: compare as numbers rather
// than as text, and put the larger first.
struct SortOptions {
    static constexpr int DESCENDING = 2;
    static constexpr int NUMERIC = 16;

    static constexpr bool numeric(int options) { return (options & NUMERIC) != 0; }
    static constexpr bool descending(int options) { return (options & DESCENDING) != 0; }
};

}  // namespace hovrel
