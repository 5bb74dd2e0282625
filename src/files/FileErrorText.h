#pragma once

#include <QString>

struct LanguageTexts;

// The text shown after a file's name for a file-error code (see
// FileErrorCode.h), in the language of the given texts. Access denied (102)
// names the preferences folder to adjust. Empty for code 0.
QString FileErrorText(int code, const LanguageTexts& texts, const QString& prefsFolderPath);

// The whole message: the file's name, ": ", and the text for the code.
QString FileErrorMessage(const QString& displayName, int code, const LanguageTexts& texts,
                         const QString& prefsFolderPath);
