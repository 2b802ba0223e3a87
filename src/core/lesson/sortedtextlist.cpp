/*
 * Keeps texts sorted through compareText, which decides both the place of a new text and whether
 * it is a duplicate.
 */
#include "core/lesson/sortedtextlist.h"

#include <algorithm>

#include "core/lesson/scripterror.h"
#include "core/lesson/textorder.h"

namespace vs {

bool SortedTextList::add(std::string_view text) {
    const auto place = std::lower_bound(
        m_items.begin(), m_items.end(), text,
        [](const std::string& item, std::string_view t) { return compareText(item, t) < 0; });
    // lower_bound gives the first entry not less than the text, so an equal one can only stand
    // here.
    if (place != m_items.end() && compareText(*place, text) == 0) {
        return false;
    }
    m_items.insert(place, std::string(text));
    return true;
}

const std::string& SortedTextList::at(std::int32_t index) const {
    if (index < 0 || index >= count()) {
        throw ScriptError::listIndex(index);
    }
    return m_items[static_cast<std::size_t>(index)];
}

}  // namespace vs
