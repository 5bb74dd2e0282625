#include "update/UpdateTexts.h"

#include "i18n/RadudBasic.h"

namespace {

const QString kProductName = QStringLiteral("Orbivelle");

// The name of a set-up file to download and run. Nothing is ever downloaded,
// so it stays empty and the download warning keeps its two gaps.
const QString kSetupName;

UpdateTexts English()
{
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
    };
}

UpdateTexts French()
{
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
    };
}

UpdateTexts German()
{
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
    };
}

} // namespace

const UpdateTexts* updateTextsFor(int langage)
{
    static const UpdateTexts tables[] = {English(), French(), German()};
    if (langage < 0 || langage > 2)
        return nullptr;
    return &tables[langage];
}

const UpdateTexts& updateTexts()
{
    // Like the main table, a language index out of range leaves the texts of
    // the language last in use.
    static int lastInUse = 0;
    if (updateTextsFor(radud().Langage))
        lastInUse = radud().Langage;
    return *updateTextsFor(lastInUse);
}
