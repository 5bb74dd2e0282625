#include "update/UpdateFeed.h"

#include "update/FeedFetch.h"

#include <QXmlStreamReader>

namespace {

const QString kRoot = QStringLiteral("releases");
const QString kRelease = QStringLiteral("release");

// Reads one <release> element, the reader standing on its start.
std::optional<FeedRelease> ReadRelease(QXmlStreamReader& xml)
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
    if (release.number.isNull() || !IsAllowedPageUrl(release.link))
        return std::nullopt;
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
    QXmlStreamReader xml(document);
    UpdateFeed feed;
    bool seenRoot = false;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::DTD) {
            // Entity declarations are a way to blow a small document up.
            xml.raiseError(QStringLiteral("a document type declaration is not accepted"));
            break;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() != kRoot) {
            xml.raiseError(QStringLiteral("the document is not a list of releases"));
            break;
        }
        seenRoot = true;
        while (xml.readNextStartElement()) {
            if (xml.name() != kRelease) {
                xml.skipCurrentElement();
                continue;
            }
            if (feed.releases.size() >= kMaxReleases) {
                xml.skipCurrentElement();
                continue;
            }
            if (auto release = ReadRelease(xml))
                feed.releases.append(*release);
        }
    }
    if (!xml.hasError() && !seenRoot)
        xml.raiseError(QStringLiteral("the document is empty"));
    if (xml.hasError()) {
        if (error)
            *error = QStringLiteral("%1 (line %2)").arg(xml.errorString()).arg(xml.lineNumber());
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
