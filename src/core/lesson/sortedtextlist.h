#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vs {

// A list of texts kept in compareText order; a text that is already present, up to upper and
// lower case, is not added again (the first spelling stays).
class SortedTextList {
public:
    void clear() { m_items.clear(); }
    // Inserts the text at its place; false when an equal entry is present.
    bool add(std::string_view text);

    std::int32_t count() const { return static_cast<std::int32_t>(m_items.size()); }
    // Entry `index`; an index outside the list throws ScriptError (list-index error).
    const std::string& at(std::int32_t index) const;
    std::span<const std::string> items() const { return m_items; }

private:
    std::vector<std::string> m_items;
};

}  // namespace vs
