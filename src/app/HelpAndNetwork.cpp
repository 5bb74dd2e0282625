#include "app/App.h"

#include "app/ShellSeams.h"
#include "display/UserMessages.h"
#include "i18n/RadudBasic.h"
#include "settings/AboutDlg.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {

// Our help documents are HTML; the name keeps its language ending.
QString HelpDocumentName(const QString& helpFileName)
{
    QString name = helpFileName;
    if (name.endsWith(QStringLiteral(".pdf")))
        name.chop(4);
    return name + QStringLiteral(".html");
}

// The language's lead-in, the document's name, "." and the advice on a line
// of its own. The lead-ins of English and French end with the space before
// the name and German's does not: the join puts the same space there.
QString HelpMissingMessage(const InterfaceTexts& texts)
{
    QString lead = texts.UnableToOpenFile;
    if (!lead.isEmpty() && !lead.back().isSpace())
        lead += QLatin1Char(' ');
    return lead + HelpDocumentName(texts.HelpFileName) + QStringLiteral(".\n") + texts.LookFileOnTheWeb;
}

} // namespace

QString App::HelpDocumentPath(const QString& helpFileName)
{
    const QString name = HelpDocumentName(helpFileName);
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return {};
    const QStringList folders = ShellSeams::HelpFolders();
    for (const QString& folder : folders) {
        const QFileInfo file(folder + QLatin1Char('/') + name);
        if (file.isFile() && file.isReadable())
            return file.absoluteFilePath();
    }
    return {};
}

void App::DoHelp()
{
    const InterfaceTexts& texts = RadudBasic::instance().texts();
    const QString path = HelpDocumentPath(texts.HelpFileName);
    if (!path.isEmpty()) {
        if (ShellSeams::OpenUrl(QUrl::fromLocalFile(path)))
            return;
        // The document is there but nothing opened it (no viewer): the web
        // copy would not open either, and the file is not missing.
        userMessages().message(texts.HelpFileNotOpened + QDir::toNativeSeparators(path)
                               + QStringLiteral("."));
        return;
    }
    userMessages().message(HelpMissingMessage(texts));
    ShellSeams::OpenUrl(QUrl(texts.URLHelpFileName));
}

void App::GetNetworkInterface()
{
    bool found = false;
    for (const ShellSeams::NetInterface& itf : ShellSeams::NetworkInterfaces()) {
        if (!itf.Up || itf.Loopback || itf.IPv4.isEmpty() || itf.IPv4 == QStringLiteral("0.0.0.0"))
            continue;
        IPAdress = itf.IPv4;
        MACAdress = itf.MAC;
        SubnetMask = itf.Mask;
        found = true;
        break;
    }
    AboutDlg& about = AboutDlg::instance();
    // Without a connected interface the computer counts as offline: the
    // placeholders, and no link to the web site.
    if (!found) {
        IPAdress = QStringLiteral("???.???.???.???");
        MACAdress = QStringLiteral("XX:XX:XX:XX:XX:XX");
        SubnetMask = QStringLiteral("XXX.XXX.XXX.0");
    }
    about.STURLVisible = found;
    about.STUpdateVisible = found;
    about.Hide();
}
