#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/text/textid.h"
#include "core/text/texttable.h"

namespace vs {

// The program's texts in the chosen language, from the catalogue (po/*.po, read into the core
// by the build). Every text a user sees or hears comes through here, on the desktop and in
// the browser. German, the source language, unless a front end chose another at its start,
// before it made the lesson; the language is the program's, never the machine's.

// The languages of the catalogue, German first.
std::span<const CatalogueLanguage> languages();
// Chooses the language by its code ("de", "en"); false, and nothing changed, for a code the
// catalogue does not have.
bool setLanguage(std::string_view code);
std::string_view languageCode();

// A text by its id, in the chosen language.
std::string_view text(TextId id);
// A text with its placeholders %1 to %9 replaced by `arguments` in turn; a placeholder without
// an argument stays as it is.
std::string formatText(TextId id, std::initializer_list<std::string_view> arguments);
// The id of a key ("window.title"), for a front end that names texts by their keys.
std::optional<TextId> textIdOf(std::string_view key);

// A text of the lesson script or of the window's design, given in German as the lesson has
// it, in the chosen language; a text the catalogue does not know (a number, a user's input)
// stays as it is.
std::string_view lessonText(std::string_view german);

// The decimal separator of the chosen language: "," in German, "." in English.
std::string_view decimalSeparator();

}  // namespace vs
