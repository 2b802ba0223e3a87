/*
 * Keeps a newest-first list of file names as plain values: one function records a use, the other
 * filters a stored list for display. Names are compared as exact text, so two spellings of one
 * path are two entries.
 */
#include "core/figure/recentfigures.h"

#include <algorithm>
#include <utility>

namespace vs {

std::vector<std::string> withRecentFigure(std::vector<std::string> list, std::string_view file,
                                          std::size_t limit) {
    if (file.empty()) {
        return list;
    }
    // Erasing first moves a known file: a, b, c with c used again becomes c, a, b.
    std::erase(list, file);
    list.insert(list.begin(), std::string(file));
    if (list.size() > limit) {
        list.resize(limit);
    }
    return list;
}

std::vector<std::string> offeredRecentFigures(const std::vector<std::string>& stored,
                                              const std::function<bool(const std::string&)>& exists,
                                              std::size_t limit) {
    std::vector<std::string> offered;
    for (const std::string& file : stored) {
        if (offered.size() >= limit) {
            break;
        }
        // exists is asked last, so empty and already offered names never reach it.
        if (file.empty() || std::find(offered.begin(), offered.end(), file) != offered.end() ||
            !exists(file)) {
            continue;
        }
        offered.push_back(file);
    }
    return offered;
}

}  // namespace vs
