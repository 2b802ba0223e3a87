#pragma once

#include <cstdint>
#include <stdexcept>

namespace vs {

// The one error the lesson interpreter raises: a line or list entry past the end was asked
// for. The shell catches it where the handler returns and shows its message in the error box.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    // The list-index error of the error box, "Listenindex überschreitet das Maximum (index)" in
    // German.
    static ScriptError listIndex(std::int64_t index);
};

}  // namespace vs
