/*
 * Turns a file-error code into the text of the chosen language, and puts the file's name in front
 * of it for the whole message.
 */
#include "files/FileErrorText.h"

#include "files/FileErrorCode.h"
#include "i18n/LanguageTexts.h"

QString FileErrorText(int code, const LanguageTexts& t, const QString& prefsFolderPath)
{
    switch (code) {
    case FileErrorCode::None:
        return QString();
    case FileErrorCode::DestinationMissing:
        return t.StrDestDoesNotExistError;
    case FileErrorCode::FileNotFound:
        return t.StrFileNotFound;
    case FileErrorCode::AccessDenied:
        // The folder path follows the text directly, with no separator added here;
        // AccessDeniedAlone gives the same text without it.
        return t.StrAccessDenied + prefsFolderPath;
    case FileErrorCode::OutOfMemory:
        return t.StrNotEnoughMemory;
    case FileErrorCode::FileInUse:
        return t.StrFileInUse;
    case FileErrorCode::InvalidName:
        return t.StrInvalidName;
    case FileErrorCode::AccessDeniedAlone:
        return t.StrAccessDenied;
    default:
        // A code with no text of its own keeps its number, as in "(1102)." after the unknown-error
        // text.
        return t.UnKnownError + QStringLiteral(" (") + QString::number(code) + QStringLiteral(").");
    }
}

QString FileErrorMessage(const QString& displayName, int code, const LanguageTexts& texts,
                         const QString& prefsFolderPath)
{
    // Code 0 gives the name followed by ": " and nothing after it.
    return displayName + QStringLiteral(": ") + FileErrorText(code, texts, prefsFolderPath);
}
