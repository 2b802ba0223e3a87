#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vs {

// The figures opened or saved last, as Ctrl+O offers them: the newest first, each file once.
inline constexpr std::size_t RecentFigureLimit = 8;

// The list after `file` was opened or saved: the file at the front, an earlier entry of it
// taken out, and no more than `limit` entries (the oldest dropped). An empty name changes
// nothing.
std::vector<std::string> withRecentFigure(std::vector<std::string> list, std::string_view file,
                                          std::size_t limit = RecentFigureLimit);

// The list as it is offered, from a stored one that may be old or edited by hand: empty names,
// a second entry of a file and files for which `exists` says no are left out, then no more
// than `limit`.
std::vector<std::string> offeredRecentFigures(const std::vector<std::string>& stored,
                                              const std::function<bool(const std::string&)>& exists,
                                              std::size_t limit = RecentFigureLimit);

}  // namespace vs
