#pragma once

#include <array>
#include <span>
#include <string_view>

#include "core/text/textid.h"

namespace vs {

// The catalogue as the build read it from po/*.po (texttable.cpp is generated): the languages,
// the source language first; every text by its key, in each language; and the texts of the
// lesson script and of the window's design, found by their German wording.
struct CatalogueLanguage {
    std::string_view code;  // "de", "en"
    std::string_view name;  // in the language itself: "Deutsch", "English"
};

struct CatalogueText {
    std::string_view key;  // "window.title"
    std::array<std::string_view, LanguageCount> texts;
};

// texts[0] is the German wording the lesson uses; the table is sorted by it, byte by byte.
struct LessonText {
    std::array<std::string_view, LanguageCount> texts;
};

std::span<const CatalogueLanguage> catalogueLanguages();
std::span<const CatalogueText> catalogueTexts();  // indexed by TextId
std::span<const LessonText> catalogueLessonTexts();

}  // namespace vs
