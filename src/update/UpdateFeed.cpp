#include "update/UpdateFeed.h"

#include "update/CrowdedTags.h"
#include "update/FeedFetch.h"
#include "update/NetworkText.h"
#include "update/UpdateTexts.h"

#include <QXmlStreamReader>

namespace {

const QString kRoot = QStringLiteral("releases");
const QString kRelease = QStringLiteral("release");

// The text of the element the reader stands on the start of, with that of
// the elements inside it, trimmed; the reader ends on its end. It reads in
// one loop however deep the elements nest: QXmlStreamReader's own
// readElementText() calls itself once per level, so a small document of
// nested elements would exhaust the stack.
QString ReadText(QXmlStreamReader& xml)
{
    QString text;
    for (int depth = 1; depth > 0 && !xml.atEnd();) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            ++depth;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::Characters:
        case QXmlStreamReader::EntityReference:
            text += xml.text();
            break;
        default:
            break;
        }
    }
    return text.trimmed();
}

// The text as the user would read it, one short line; empty when nothing in
// it would show (blanks, format characters, marks without a letter).
QString Showable(const QString& text)
{
    const QString line = OneShortLine(text, kMaxVersionLength).trimmed();
    for (const char32_t c : line.toUcs4()) {
        switch (QChar::category(c)) {
        case QChar::Mark_NonSpacing:
        case QChar::Mark_SpacingCombining:
        case QChar::Mark_Enclosing:
        case QChar::Separator_Space:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_NotAssigned:
            continue;
        default:
            return line;
        }
    }
    return {};
}

// Reads one <release> element, the reader standing on its start; a release
// that cannot be used leaves the reason in `skipped`.
std::optional<FeedRelease> ReadRelease(QXmlStreamReader& xml, QString& skipped)
{
    FeedRelease release;
    QString link;
    QString displayVersion;
    while (xml.readNextStartElement()) {
        const auto name = xml.name();
        if (name == QLatin1String("title"))
            release.title = ReadText(xml);
        else if (name == QLatin1String("version"))
            release.version = ReadText(xml);
        else if (name == QLatin1String("displayVersion"))
            displayVersion = ReadText(xml);
        else if (name == QLatin1String("link"))
            link = ReadText(xml);
        else if (name == QLatin1String("signature"))
            release.signature = ReadText(xml);
        else
            xml.skipCurrentElement();
    }
    release.number = ReadWholeVersion(release.version);
    release.link = QUrl(link, QUrl::StrictMode);
    if (release.number.isNull()) {
        skipped = QStringLiteral("Release skipped: unusable version \"%1\"")
                       .arg(OneShortLine(release.version, kMaxVersionLength));
        return std::nullopt;
    }
    if (!IsAllowedPageUrl(release.link)) {
        skipped = QStringLiteral("Release %1 skipped: unusable link \"%2\"")
                       .arg(OneShortLine(release.version, kMaxVersionLength), ShownAddressText(link));
        return std::nullopt;
    }
    // Decided on what would show: a display version of invisible
    // characters alone would leave the user an empty version. The version
    // itself, read whole, is digits and dots, and always shows.
    release.displayVersion = Showable(displayVersion);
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
    if (HasCrowdedTag(document)) {
        // Not worth the seconds it would take to read.
        if (error)
            *error = texts.StrNotAReleaseList;
        return std::nullopt;
    }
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
            QString skipped;
            if (auto release = ReadRelease(xml, skipped)) {
                feed.releases.append(*release);
            } else if (++feed.skippedCount <= kMaxSkipReasons) {
                feed.skipped << skipped;
            }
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
