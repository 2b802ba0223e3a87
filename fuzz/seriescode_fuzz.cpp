// The series' code reader on any text. Whatever the text, it is read or refused with a message;
// a code that was read writes back to its normalised form, which reads to the same series; a
// refused text is refused whether typed in lower or upper case; and one changed character of a
// good code, or a swap of two different neighbours, is always refused.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "core/practice/seriescode.h"
#include "fuzzcheck.h"

namespace {

using vs::fuzz::require;

std::string upper(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return result;
}

void checkGoodCode(std::string_view text, const vs::SeriesCodeReading& reading) {
    const std::string code = vs::writeSeriesCode(*reading.settings);
    require(vs::normalisedSeriesCode(text) == code, "a good code writes back to itself");
    const vs::SeriesCodeReading again = vs::readSeriesCode(code);
    require(again.settings == reading.settings, "the written code reads to the same series");

    std::string compact = code;
    compact.erase(4, 1);
    for (std::size_t at = 0; at < compact.size(); ++at) {
        std::string typo = compact;
        typo[at] = typo[at] == 'A' ? 'E' : 'A';
        require(!vs::readSeriesCode(typo).settings, "one wrong character is refused");
        if (at + 1 < compact.size() && compact[at] != compact[at + 1]) {
            std::string swapped = compact;
            std::swap(swapped[at], swapped[at + 1]);
            require(!vs::readSeriesCode(swapped).settings, "a swap of neighbours is refused");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const vs::SeriesCodeReading reading = vs::readSeriesCode(text);
    if (reading.settings) {
        require(reading.problem == vs::SeriesCodeProblem::None, "a good code has no problem");
        require(reading.message.empty(), "a good code has no message");
        checkGoodCode(text, reading);
    } else {
        require(reading.problem != vs::SeriesCodeProblem::None, "a refused code has a problem");
        require(!reading.message.empty(), "a refused code has a message");
        require(vs::readSeriesCode(upper(text)).problem == reading.problem ||
                    reading.problem == vs::SeriesCodeProblem::UnknownCharacter,
                "case does not change why a code is refused");
    }
    return 0;
}
