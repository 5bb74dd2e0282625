#pragma once

#include <QTranslator>

// Qt's own translations of its standard dialogs and buttons ("OK", "Cancel"
// of message boxes and file dialogs), kept in step with the program's
// language. English needs none.
class QtStandardTranslations {
public:
    QtStandardTranslations() = default;
    QtStandardTranslations(const QtStandardTranslations&) = delete;
    QtStandardTranslations& operator=(const QtStandardTranslations&) = delete;
    ~QtStandardTranslations();

    // Installs the translation of language index 0 English, 1 French,
    // 2 German; any other index leaves the installed one as it is.
    void apply(int langage);

private:
    void remove();

    QTranslator m_translator;
    bool m_installed = false;
};
