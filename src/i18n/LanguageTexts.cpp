/*
 * Builds once, from the shared field macro, the name-and-member list of every LanguageTexts field,
 * and maps a language index to its compiled-in table.
 */
#include "i18n/LanguageTexts.h"

const std::vector<LanguageTextField>& languageTextFields()
{
    static const std::vector<LanguageTextField> fields{
#define ORBIVELLE_TEXT_FIELD(name) {#name, &LanguageTexts::name},
        ORBIVELLE_LANGUAGE_TEXTS(ORBIVELLE_TEXT_FIELD)
#undef ORBIVELLE_TEXT_FIELD
    };
    return fields;
}

const LanguageTexts* languageTextsFor(int langage)
{
    switch (langage) {
    case 0:
        return &englishTexts();
    case 1:
        return &frenchTexts();
    case 2:
        return &germanTexts();
    // Any other index gives nullptr, which callers test.
    default:
        return nullptr;
    }
}
