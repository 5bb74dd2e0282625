#pragma once

#include "i18n/LanguageTexts.h"

// Every text the interface reads by name: the current language's table plus
// the values composed from it and those that are the same in every language.
// All of them are empty until the first language set-up.
struct InterfaceTexts : LanguageTexts {
    // AboutDlgTitle + "Orbivelle" + "...": the About menu item.
    QString AideApropos;
    // "MacHelp" + "Orbivelle" + the language's suffix, and its web address.
    QString HelpFileName;
    QString URLHelpFileName;

    // The same in every language.
    QString WebFolder;
    QString VantorelleSiteMail;
    QString VantorelleSiteURL;
    QString STCopyrightText;
    QString AboutDlg_STmailName;
    // The program's folder on the maker's site, kept for the updater.
    QString StrUrlBase;
};
