/*
 * Holds the update subsystem's texts in English, French and German and picks the table of the
 * current language. Each language function fills a whole UpdateTexts with designated initializers.
 * updateTextsFor builds the three tables once, on its first call, and hands out pointers into them
 * by index. updateTexts reads radud().Langage on every call and keeps the language last in use
 * when that index has no table. NewerVersionQuestion joins pieces of whichever table it is given
 * into the question that offers a newer release.
 */
#include "update/UpdateTexts.h"

#include "i18n/RadudBasic.h"

namespace {

// Joined into the download warning of each table and into the newer-version question; the tables
// read it when updateTextsFor first builds them.
const QString kProductName = QStringLiteral("Orbivelle");

// The name of a set-up file to download and run. Nothing is ever downloaded,
// so it stays empty and the download warning keeps its two gaps.
const QString kSetupName;

// Every field is given, in the struct's declaration order, since designated initializers must
// follow that order; a field left out would silently be an empty QString.
UpdateTexts English()
{
    // Texts with %1 or %2 are filled by their callers with QString::arg, so each translation must
    // keep the same numbered gaps, though it may place them anywhere in its sentence. StrAtLine
    // starts with a blank because Parse appends it straight after the reason.
    return UpdateTexts{
        .StrSparkleInitError = "Failed to initialize the updater",
        .MenuCheckUpdate = "Check for update",
        .StrYourApp = "Your application ",
        .StrUptoDate = " is uptodate.",
        .StrNewerVersion = "There is a newer version (",
        .StrOf = ") of ",
        .StrwWishUpdate = " Do you wish to obtain the update ?",
        .CBUpdAtStart = "Check for updates at start",
        .StrNotWebConnected = "You are not connected to a network.\nYou cannot check for update...",
        .UpdateDlg_Title = "Checking update",
        .UpdateDlg_PBOk = "Ok",
        .UpdateDlg_PBYes = "Yes",
        .UpdateDlg_PBNo = "No",
        .UpdateDlg_PBAbort = "Abort",
        .StrVersionNumbers = "Warging ! The version numbers",
        .StrBadFormat = " are not well formatted",
        .StrOr = " or ",
        .StrErrorInCompression = "The compression of the application has failed.",
        .WEventLog_Title = "Events Log",
        .StrWebPatient = "Please wait, searching for updates on the web...",
        .StrNotFound = "Not Found.",
        .StrWarningDowload = kProductName + "Go download" + kSetupName + ".\n" + "Before execute "
            + kSetupName + " exit " + kProductName + ". ",
        .StrWarningForUpdate = "If the web link you seem blocked, during the audit of updates, "
                               "click the menu Orbivelle",
        .StrTheSearch = "Research at:",
        .StrNotASuccess = "is unsuccessful. Do you want to continue ?",
        .StrDescriptionFile = "The description file:",
        .StrWasNotFound = " was not found.",
        .StrNoAnswer = "%1 did not answer in time.",
        .StrAddressRefused = "The address \"%1\" is refused: the updater uses https addresses only.",
        .StrRedirectRefused = "The address %1 redirects to %2, which is refused: the updater follows "
                              "redirects only on the same server.",
        .StrRedirectUserPart = "The address %1 redirects to %2, which is refused: the updater sends no "
                               "user name or password.",
        .StrRedirectUnreadable = "The address %1 redirects to \"%2\", which is not a readable address.",
        .StrRedirectedNotFound = "The address %1 redirects to %2, which was not found.",
        .StrRedirectLoop = "The address %1 redirects in a loop.",
        .StrTooManyRedirects = "The address %1 is redirected more than %2 times.",
        .StrTooLarge = "The update description is larger than %1 bytes.",
        .StrServerStatus = "The server answered with the status %1.",
        .StrDecompressionFailed = "The update description could not be decompressed.",
        .StrHeadersTooLarge = "The address %1 answers with a header larger than %2 bytes.",
        .StrNotHttpAnswer = "The address %1 answered \"%2\", which is not an HTTP answer.",
        .StrReadFailed = "The address %1 could not be read: %2.",
        .StrUnframedAnswer = "The address %1 answered with \"%2\", which leaves unclear where the answer ends.",
        .StrUnreadCoding = "The address %1 answered in the transfer coding \"%2\", which the updater does not read.",
        .StrCertificateRefused = "The address %1 could not be read: the certificate of its server was refused.",
        .StrProtocolRefused = "The address %1 could not be read: the secure connection protocol of its server "
                              "was refused.",
        .StrDocTypeRefused = "a document type declaration is not accepted",
        .StrNotAReleaseList = "the document is not a list of releases",
        .StrEmptyDocument = "the document is empty",
        .StrNotWellFormed = "the document is not well-formed XML",
        .StrAtLine = " (line %1)",
    };
}

// These literals hold accented letters; QString reads a char literal as UTF-8, so they show right
// only while this file is saved as UTF-8.
UpdateTexts French()
{
    // Same fields in the same order as English: a field added to UpdateTexts has to be added to
    // all three tables, at the same place in each.
    return UpdateTexts{
        .StrSparkleInitError = "Echec à l'initialisation du programme de mise à jour",
        .MenuCheckUpdate = "Vérifier les mises à jour",
        .StrYourApp = "Votre application ",
        .StrUptoDate = " est à jour.",
        .StrNewerVersion = "Il existe une version plus récente (",
        .StrOf = ") de ",
        .StrwWishUpdate = " Voulez-vous obtenir la mise à jour ?",
        .CBUpdAtStart = "Vérifier les mises à jour au démarrage",
        .StrNotWebConnected = "Vous n'êtes pas connectés à un réseau.\n"
                              "Vous ne pouvez vérifier les mises à jour...",
        .UpdateDlg_Title = "Vérification des mises à jour",
        .UpdateDlg_PBOk = "Ok",
        .UpdateDlg_PBYes = "Oui",
        .UpdateDlg_PBNo = "Non",
        .UpdateDlg_PBAbort = "Abandonner",
        .StrVersionNumbers = "Attention ! Les numéros de version",
        .StrBadFormat = " ne sont pas correctement formatés",
        .StrOr = " ou ",
        .StrErrorInCompression = "Échec de la compression de l'application.",
        .WEventLog_Title = "Registre des événements",
        .StrWebPatient = "Patientez SVP, recherche des mises à jour sur le web...",
        .StrNotFound = "est introuvable",
        .StrWarningDowload = kProductName + "Va télécharger " + kSetupName + ".\n" + "Avant d'éxécuter "
            + kSetupName + " quittez " + kProductName + ".",
        .StrWarningForUpdate = "Si la liaison web vous parait bloquée, durant la vérification des "
                               "mises à jour, cliquez sur le menu Orbivelle",
        .StrTheSearch = "La recherche à l'adresse:",
        .StrNotASuccess = "est infructueuse. Voulez-vous continuer ?",
        .StrDescriptionFile = "Le fichier de description:",
        .StrWasNotFound = " n'a pas été trouvé.",
        .StrNoAnswer = "%1 n'a pas répondu à temps.",
        .StrAddressRefused = "L'adresse \"%1\" est refusée : le programme de mise à jour n'utilise que "
                             "des adresses https.",
        .StrRedirectRefused = "L'adresse %1 redirige vers %2, ce qui est refusé : le programme de mise à "
                              "jour ne suit les redirections que sur le même serveur.",
        .StrRedirectUserPart = "L'adresse %1 redirige vers %2, ce qui est refusé : le programme de mise à "
                               "jour n'envoie ni nom d'utilisateur ni mot de passe.",
        .StrRedirectUnreadable = "L'adresse %1 redirige vers \"%2\", qui n'est pas une adresse lisible.",
        .StrRedirectedNotFound = "L'adresse %1 redirige vers %2, qui est introuvable.",
        .StrRedirectLoop = "L'adresse %1 redirige en boucle.",
        .StrTooManyRedirects = "L'adresse %1 est redirigée plus de %2 fois.",
        .StrTooLarge = "La description des mises à jour dépasse %1 octets.",
        .StrServerStatus = "Le serveur a répondu avec le statut %1.",
        .StrDecompressionFailed = "La description des mises à jour n'a pas pu être décompressée.",
        .StrHeadersTooLarge = "L'adresse %1 répond avec un en-tête de plus de %2 octets.",
        .StrNotHttpAnswer = "L'adresse %1 a répondu \"%2\", qui n'est pas une réponse HTTP.",
        .StrReadFailed = "L'adresse %1 n'a pas pu être lue : %2.",
        .StrUnframedAnswer = "L'adresse %1 a répondu avec \"%2\", qui laisse incertaine la fin de la réponse.",
        .StrUnreadCoding = "L'adresse %1 a répondu dans le codage de transfert \"%2\", que le programme de mise à "
                           "jour ne lit pas.",
        .StrCertificateRefused = "L'adresse %1 n'a pas pu être lue : le certificat de son serveur a été refusé.",
        .StrProtocolRefused = "L'adresse %1 n'a pas pu être lue : le protocole de connexion sécurisée de son "
                              "serveur a été refusé.",
        .StrDocTypeRefused = "une déclaration de type de document n'est pas acceptée",
        .StrNotAReleaseList = "le document n'est pas une liste de versions",
        .StrEmptyDocument = "le document est vide",
        .StrNotWellFormed = "le document n'est pas un XML bien formé",
        .StrAtLine = " (ligne %1)",
    };
}

// StrOf here has no blank after "von"; NewerVersionQuestion adds one when it builds the question.
UpdateTexts German()
{
    // The address texts set %1 and %2 where German word order needs them; arg fills the gaps by
    // their number, not by where they stand.
    return UpdateTexts{
        .StrSparkleInitError = "Fehler bei der Initialisierung des Updaters",
        .MenuCheckUpdate = "Nach Updates suchen",
        .StrYourApp = "Ihre Anwendung ",
        .StrUptoDate = " aktuell ist.",
        .StrNewerVersion = "Es gibt eine neuere Version (",
        .StrOf = ") von",
        .StrwWishUpdate = " Möchten Sie das Update zu erhalten?",
        .CBUpdAtStart = "Nach Updates beim Start",
        .StrNotWebConnected = "Sie sind nicht mit einem Netzwerk verbunden sind.\n"
                              "Sie können nicht nach Updates suchen...",
        .UpdateDlg_Title = "Update-Prüfung aus",
        .UpdateDlg_PBOk = "Ok",
        .UpdateDlg_PBYes = "Ja",
        .UpdateDlg_PBNo = "Nein",
        .UpdateDlg_PBAbort = "Aufgeben",
        .StrVersionNumbers = "Achtung! Die Versionsnummern",
        .StrBadFormat = " nicht korrekt formatiert",
        .StrOr = " oder ",
        .StrErrorInCompression = "Fehler bei der Komprimierung der Anwendung.",
        .WEventLog_Title = "Bericht der Ereignisse",
        .StrWebPatient = "Bitte warten, Suche nach Updates im Internet...",
        .StrNotFound = "nicht gefunden",
        .StrWarningDowload = "Go " + kProductName + "zum Download " + kSetupName + ".\n"
            + "Vor der Durchführung von " + kSetupName + " verlassen " + kProductName + ".",
        .StrWarningForUpdate = "Wenn die Web-Link scheinen stecken, bei der Überprüfung von "
                               "Updates, klicken Sie auf das Menü Orbivelle",
        .StrTheSearch = "Die Forschung an:",
        .StrNotASuccess = "fehlgeschlagen ist. Wollen Sie fortfahren ?",
        .StrDescriptionFile = "Die Beschreibungsdatei:",
        .StrWasNotFound = " wurde nicht gefunden.",
        .StrNoAnswer = "%1 hat nicht rechtzeitig geantwortet.",
        .StrAddressRefused = "Die Adresse \"%1\" wird abgelehnt: der Updater verwendet nur https-Adressen.",
        .StrRedirectRefused = "Die Adresse %1 leitet nach %2 um, was abgelehnt wird: der Updater folgt "
                              "Umleitungen nur auf demselben Server.",
        .StrRedirectUserPart = "Die Adresse %1 leitet nach %2 um, was abgelehnt wird: der Updater sendet "
                               "keinen Benutzernamen und kein Passwort.",
        .StrRedirectUnreadable = "Die Adresse %1 leitet nach \"%2\" um, was keine lesbare Adresse ist.",
        .StrRedirectedNotFound = "Die Adresse %1 leitet nach %2 um, wo nichts gefunden wurde.",
        .StrRedirectLoop = "Die Adresse %1 leitet im Kreis um.",
        .StrTooManyRedirects = "Die Adresse %1 wird mehr als %2-mal umgeleitet.",
        .StrTooLarge = "Die Update-Beschreibung ist größer als %1 Bytes.",
        .StrServerStatus = "Der Server antwortete mit dem Status %1.",
        .StrDecompressionFailed = "Die Update-Beschreibung konnte nicht entpackt werden.",
        .StrHeadersTooLarge = "Die Adresse %1 antwortet mit einem Kopf von mehr als %2 Bytes.",
        .StrNotHttpAnswer = "Die Adresse %1 antwortete \"%2\", was keine HTTP-Antwort ist.",
        .StrReadFailed = "Die Adresse %1 konnte nicht gelesen werden: %2.",
        .StrUnframedAnswer = "Die Adresse %1 antwortete mit \"%2\", womit offen bleibt, wo die Antwort endet.",
        .StrUnreadCoding = "Die Adresse %1 antwortete in der Übertragungskodierung \"%2\", die das "
                           "Update-Programm nicht liest.",
        .StrCertificateRefused = "Die Adresse %1 konnte nicht gelesen werden: das Zertifikat ihres Servers wurde "
                                 "abgelehnt.",
        .StrProtocolRefused = "Die Adresse %1 konnte nicht gelesen werden: das Protokoll der sicheren Verbindung "
                              "ihres Servers wurde abgelehnt.",
        .StrDocTypeRefused = "eine Dokumenttyp-Deklaration wird nicht angenommen",
        .StrNotAReleaseList = "das Dokument ist keine Liste von Versionen",
        .StrEmptyDocument = "das Dokument ist leer",
        .StrNotWellFormed = "das Dokument ist kein wohlgeformtes XML",
        .StrAtLine = " (Zeile %1)",
    };
}

} // namespace

// With the English table and version "1.1" the result is "There is a newer version (" + "1.1" + ")
// of " + the product name + ". " + "Do you wish to obtain the update ?"; the leading blank of
// StrwWishUpdate is trimmed because ". " already gives one.
QString NewerVersionQuestion(const UpdateTexts& texts, const QString& version)
{
    // One blank before the name whatever the piece ends with, and a stop
    // after it, so the question reads as its own sentence.
    QString of = texts.StrOf;
    // German ") von" becomes ") von "; the English and French pieces already end with a blank and
    // are left as they are.
    if (!of.endsWith(u' '))
        of += u' ';
    return texts.StrNewerVersion + version + of + kProductName + QStringLiteral(". ")
        + texts.StrwWishUpdate.trimmed();
}

// The tables live in function-local static storage, so the returned pointer stays valid for the
// whole run.
const UpdateTexts* updateTextsFor(int langage)
{
    // Built once, on the first call, in index order 0 English, 1 French, 2 German; the language
    // guards this first build against callers on other threads.
    static const UpdateTexts tables[] = {English(), French(), German()};
    // The bound must match the array's size: a fourth language needs both a table in the array and
    // a higher bound here.
    if (langage < 0 || langage > 2)
        return nullptr;
    return &tables[langage];
}

const UpdateTexts& updateTexts()
{
    // Like the main table, a language index out of range leaves the texts of
    // the language last in use.
    static int lastInUse = 0;
    // Langage is tested through updateTextsFor before it is kept, so lastInUse only ever holds 0,
    // 1 or 2. Example: Langage 1 gives French; a later Langage of 7 keeps French.
    if (updateTextsFor(radud().Langage))
        lastInUse = radud().Langage;
    // Never null here, since lastInUse starts at 0 and only takes indices that had a table.
    return *updateTextsFor(lastInUse);
}
