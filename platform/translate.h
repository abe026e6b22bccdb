// The program's texts in the user's language: every text it shows or draws is looked up here by a
// context and its English words. The catalogue of the user's locale answers where it has the text;
// without one (the C and English locales) the words come back exactly as written.
#pragma once

#include <string>

// The text in the user's language, valid while the program runs: lpszText itself where no
// catalogue answers.
const char* AfxTranslate(const char* lpszContext, const char* lpszText);

// Marks a text of a resource table for the catalogues; the layer looks it up under its table's
// context when it shows it.
constexpr const char* TranslatableText(const char* /*lpszContext*/, const char* lpszText) { return lpszText; }

// The contexts under which the layer looks up the texts of its resource tables.
inline constexpr const char* kMenuTextContext = "Menu";
inline constexpr const char* kDialogTextContext = "Dialog";

// Installs the program's catalogue from lpszFolder, and Qt's own for its dialogs, for the first of
// the user's languages (UserLanguages) that the program has a catalogue for, in place of those
// installed before; English needs none and ends the search. Returns the language installed, empty
// for English.
std::string AfxLoadTranslations(const char* lpszFolder);
