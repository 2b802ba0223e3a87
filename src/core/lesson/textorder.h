#pragma once

#include <string_view>

namespace vs {

// The order of the title list: case-insensitive and close to a dictionary's order for
// German and other Latin-1 text. Texts are compared first with case and accents removed
// (so "Äpfel" sorts between "Apfel" and "Apfelsine", and "ß" as "ss"), then, when that ties,
// by their characters with case removed. The result is < 0, 0 or > 0; 0 means the texts
// differ at most in upper and lower case.
int compareText(std::string_view a, std::string_view b);

}  // namespace vs
