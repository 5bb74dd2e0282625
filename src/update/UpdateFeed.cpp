#include "update/UpdateFeed.h"

#include "update/FeedFetch.h"
#include "update/NetworkText.h"
#include "update/UpdateTexts.h"

#include <QXmlStreamReader>

namespace {

const QString kRoot = QStringLiteral("releases");
const QString kRelease = QStringLiteral("release");

// Reads one <release> element, the reader standing on its start; a release
// that cannot be used leaves the reason in `skipped`.
std::optional<FeedRelease> ReadRelease(QXmlStreamReader& xml, QStringList& skipped)
{
    FeedRelease release;
    QString link;
    while (xml.readNextStartElement()) {
        const auto name = xml.name();
        if (name == QLatin1String("title"))
            release.title = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        else if (name == QLatin1String("version"))
            release.version = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        else if (name == QLatin1String("displayVersion"))
            release.displayVersion = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        else if (name == QLatin1String("link"))
            link = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        else if (name == QLatin1String("signature"))
            release.signature = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        else
            xml.skipCurrentElement();
    }
    release.number = ReadWholeVersion(release.version);
    release.link = QUrl(link, QUrl::StrictMode);
    if (release.number.isNull()) {
        skipped << QStringLiteral("Release skipped: unusable version \"%1\"")
                       .arg(OneShortLine(release.version, kMaxVersionLength));
        return std::nullopt;
    }
    if (!IsAllowedPageUrl(release.link)) {
        skipped << QStringLiteral("Release %1 skipped: unusable link \"%2\"")
                       .arg(OneShortLine(release.version, kMaxVersionLength), OneShortLine(link));
        return std::nullopt;
    }
    if (release.displayVersion.isEmpty())
        release.displayVersion = release.version;
    return release;
}

} // namespace

QVersionNumber ReadWholeVersion(const QString& text)
{
    qsizetype end = 0;
    const QVersionNumber number = QVersionNumber::fromString(text, &end);
    if (number.isNull() || end != text.size())
        return {};
    return number;
}

QVersionNumber CurrentProgramVersion()
{
    return QVersionNumber(ORBIVELLE_VERSION_MAJOR, ORBIVELLE_VERSION_MINOR, ORBIVELLE_VERSION_PATCH);
}

std::optional<UpdateFeed> UpdateFeed::Parse(const QByteArray& document, QString* error)
{
    const UpdateTexts& texts = updateTexts();
    QXmlStreamReader xml(document);
    UpdateFeed feed;
    bool seenRoot = false;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::DTD) {
            // Entity declarations are a way to blow a small document up.
            xml.raiseError(texts.StrDocTypeRefused);
            break;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() != kRoot) {
            xml.raiseError(texts.StrNotAReleaseList);
            break;
        }
        seenRoot = true;
        while (xml.readNextStartElement()) {
            if (xml.name() != kRelease) {
                xml.skipCurrentElement();
                continue;
            }
            // Every release counts: the size cap already bounds how many.
            if (auto release = ReadRelease(xml, feed.skipped))
                feed.releases.append(*release);
        }
    }
    if (!xml.hasError() && !seenRoot)
        xml.raiseError(texts.StrEmptyDocument);
    if (xml.hasError()) {
        // The XML reader's own reasons are English; ours speak the user's language.
        const QString reason =
            xml.error() == QXmlStreamReader::CustomError ? xml.errorString() : texts.StrNotWellFormed;
        if (error)
            *error = reason + texts.StrAtLine.arg(xml.lineNumber());
        return std::nullopt;
    }
    return feed;
}

std::optional<FeedRelease> UpdateFeed::BestNewerThan(const QVersionNumber& current) const
{
    // Trailing zeros say nothing: 1.5 and 1.5.0 are the same version.
    const QVersionNumber floor = current.normalized();
    std::optional<FeedRelease> best;
    QVersionNumber bestNumber;
    for (const FeedRelease& release : releases) {
        const QVersionNumber number = release.number.normalized();
        if (number > floor && (!best || number > bestNumber)) {
            best = release;
            bestNumber = number;
        }
    }
    return best;
}
