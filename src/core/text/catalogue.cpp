/*
 * Finds texts by id, by key or by German wording and returns them in the chosen language. The
 * lookups share one index, set by setLanguage(): a language's place in catalogueLanguages() is
 * also its index in the texts array of each entry, so both orders must agree.
 */
#include "core/text/catalogue.h"

#include <algorithm>
#include <cstddef>

namespace vs {
namespace {

// The chosen language: its place in the catalogue's languages. Set once, before the lesson.
std::size_t& chosen() {
    // Index 0 is the source language, which therefore applies until setLanguage() succeeds.
    static std::size_t language = 0;
    return language;
}

}  // namespace

std::span<const CatalogueLanguage> languages() {
    return catalogueLanguages();
}

bool setLanguage(std::string_view code) {
    const std::span<const CatalogueLanguage> all = catalogueLanguages();
    const auto found = std::find_if(all.begin(), all.end(),
                                    [code](const CatalogueLanguage& l) { return l.code == code; });
    if (found == all.end()) {
        return false;
    }
    chosen() = static_cast<std::size_t>(found - all.begin());
    return true;
}

std::string_view languageCode() {
    return catalogueLanguages()[chosen()].code;
}

std::string_view text(TextId id) {
    const auto at = static_cast<std::size_t>(id);
    const std::span<const CatalogueText> texts = catalogueTexts();
    return at < texts.size() ? texts[at].texts[chosen()] : std::string_view();
}

std::string formatText(TextId id, std::initializer_list<std::string_view> arguments) {
    const std::string_view pattern = text(id);
    std::string result;
    result.reserve(pattern.size());
    // One pass over the pattern: inserted arguments are not searched for placeholders again. "%2
    // of %1" with "8" and "3" gives "3 of 8". Only one digit is read, so "%12" is %1 followed by a
    // 2.
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (n < arguments.size()) {
                result += *(arguments.begin() + n);
                // Steps over the digit. Without a matching argument this is skipped, and the
                // percent sign and the digit are copied like other characters.
                ++i;
                continue;
            }
        }
        result += c;
    }
    return result;
}

std::optional<TextId> textIdOf(std::string_view key) {
    const std::span<const CatalogueText> texts = catalogueTexts();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (texts[i].key == key) {
            return static_cast<TextId>(i);
        }
    }
    return std::nullopt;
}

std::string_view lessonText(std::string_view german) {
    const std::span<const LessonText> texts = catalogueLessonTexts();
    // The binary search relies on the table being sorted by German wording; string_view compares
    // chars as unsigned bytes, which matches that byte order for umlauts too.
    const auto found = std::lower_bound(
        texts.begin(), texts.end(), german,
        [](const LessonText& entry, std::string_view wanted) { return entry.texts[0] < wanted; });
    // lower_bound stops at the first entry not less than the wanted text, which may be a different
    // one, so equality is checked. On a miss the caller's own view is returned and lives only as
    // long as the caller's text.
    if (found == texts.end() || found->texts[0] != german) {
        return german;
    }
    return found->texts[chosen()];
}

std::string_view decimalSeparator() {
    return text(TextId::NumberDecimalSeparator);
}

}  // namespace vs
