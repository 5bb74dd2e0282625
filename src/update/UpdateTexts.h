#pragma once

#include <QString>

// The update subsystem's own texts in one language, beside the main text
// table. The fields are in the order the language routine sets them; a
// window's title is Window_Title, a control's caption Window_Control.
struct UpdateTexts {
    QString StrSparkleInitError;
    // The Help menu's item that looks for a newer version now.
    QString MenuCheckUpdate;
    QString StrYourApp;
    QString StrUptoDate;
    QString StrNewerVersion;
    QString StrOf;
    QString StrwWishUpdate;
    // The preferences dialog's check box "look for updates at start-up".
    QString CBUpdAtStart;
    QString StrNotWebConnected;
    QString UpdateDlg_Title;
    QString UpdateDlg_PBOk;
    QString UpdateDlg_PBYes;
    QString UpdateDlg_PBNo;
    QString UpdateDlg_PBAbort;
    QString StrVersionNumbers;
    QString StrBadFormat;
    QString StrOr;
    QString StrErrorInCompression;
    QString WEventLog_Title;
    QString StrWebPatient;
    QString StrNotFound;
    // Built from its pieces around the set-up file's name, which is empty.
    QString StrWarningDowload;
    QString StrWarningForUpdate;
    QString StrTheSearch;
    QString StrNotASuccess;
    QString StrDescriptionFile;
    QString StrWasNotFound;
    // Why a check failed; %1 (and %2) take the address, host, size or
    // status named. A redirect's texts take the feed's own address, then
    // the one it leads to.
    QString StrNoAnswer;
    QString StrAddressRefused;
    QString StrRedirectRefused;
    QString StrRedirectUserPart;
    QString StrRedirectUnreadable;
    QString StrRedirectedNotFound;
    QString StrRedirectLoop;
    QString StrTooManyRedirects;
    QString StrTooLarge;
    QString StrServerStatus;
    QString StrDecompressionFailed;
    // An answer whose header passes the size cap (%1 the address, %2 the
    // cap), one that is not HTTP (%2 what came), a connection that failed
    // (%2 how), an answer whose end cannot be told (%2 the fields that
    // contradict each other) and one sent in a transfer coding not read (%2
    // the codings).
    QString StrHeadersTooLarge;
    QString StrNotHttpAnswer;
    QString StrReadFailed;
    QString StrUnframedAnswer;
    QString StrUnreadCoding;
    // A secure connection refused (%1 the address): the server's
    // certificate, or the protocol it offers.
    QString StrCertificateRefused;
    QString StrProtocolRefused;
    // Why the update description cannot be read, and where.
    QString StrDocTypeRefused;
    QString StrNotAReleaseList;
    QString StrEmptyDocument;
    QString StrNotWellFormed;
    QString StrAtLine;
};

// The table of one language: 0 English, 1 French, 2 German; nullptr for any
// other index.
const UpdateTexts* updateTextsFor(int langage);

// The question that offers a newer release, its pieces joined as one
// sentence and the next.
QString NewerVersionQuestion(const UpdateTexts& texts, const QString& version);

// The texts of the current language (radud().Langage). An index outside 0 to
// 2 keeps the language last in use, English before any.
const UpdateTexts& updateTexts();
