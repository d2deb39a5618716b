/*
 * Fetches the release feed, checks it and caches it, then serves it by period. refreshWhatsNew
 * blocks on one GET of the address built by whatsNewFeedUrl and tells apart a reply of "null",
 * network failures and HTTP failures. releasesFromFeed turns the JSON array into Release rows and
 * rejects the whole feed on any bad item. WhatsNewCache::replace swaps the dailyupdates table
 * inside one transaction, and WhatsNewCache::releases reads it back filtered by period and sorted
 * by version, newest first. The period texts and the UpdatePeriod values share one order.
 */
#include "shell/whatsnewfeed.h"

#include "platform/dates.h"
#include "platform/numbers.h"
#include "shell/jsonreader.h"
#include "shell/outsideprograms.h"

#include <QEventLoop>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrlQuery>

#include <algorithm>

namespace corvane {

namespace {

// updatePeriodFromText casts a text's position in this list to UpdatePeriod, so this order decides
// which period each text selects.
const char* const kPeriods[] = {"All Updates", "Today Updates", "Last 7 Days", "Last 15 Days", "Last Month"};

/// A member's value as text: strings as they are, numbers as plain decimals,
/// booleans as "True"/"False", null and missing as "".
QString memberText(const JsonValue& object, const QString& key)
{
    const JsonValue* value = object.member(key);
    // A missing key gives "", the same as a null member. Arrays and objects also fall to "".
    if (value == nullptr)
        return {};
    switch (value->type) {
    case JsonValue::Type::String:
        return value->text;
    case JsonValue::Type::Number:
        return plainNumberText(value->number);
    case JsonValue::Type::Boolean:
        return value->boolean ? QStringLiteral("True") : QStringLiteral("False");
    default:
        return {};
    }
}

/// A release date as the service writes it: ISO, or day first with the
/// month as a number or an English name.
QDate readReleaseDate(const QString& text)
{
    const QString trimmed = text.trimmed();
    const QLocale c = QLocale::c();
    // Formats are tried in this order and the first valid result wins. The date-time forms are
    // read through toDateTime, and only the date is kept.
    for (const char* format : {"yyyy-MM-dd", "yyyy-MM-dd hh:mm:ss", "yyyy-MM-ddThh:mm:ss", "dd-MM-yyyy",
                               "dd/MM/yyyy", "dd-MMM-yyyy", "dd-MMM-yy", "d-MMM-yy"}) {
        QDate date = c.toDate(trimmed, QString::fromLatin1(format));
        if (!date.isValid())
            date = c.toDateTime(trimmed, QString::fromLatin1(format)).date();
        if (date.isValid()) {
            // Two-digit years are of this century.
            if (QString::fromLatin1(format).endsWith(QLatin1String("-yy")) && date.year() < 2000)
                date = date.addYears(100);
            return date;
        }
    }
    return {};
}

/// Splits a version into runs of digits and runs of other characters.
QStringList versionRuns(const QString& version)
{
    QStringList runs;
    for (const QChar ch : version) {
        // A character joins the last run when its digit-ness matches that run. "1.10b" splits into
        // "1", ".", "10" and "b", and an empty version gives no runs.
        if (!runs.isEmpty() && runs.last().back().isDigit() == ch.isDigit())
            runs.last().append(ch);
        else
            runs.append(QString(ch));
    }
    return runs;
}

}  // namespace

// A new list is built on each call.
QStringList updatePeriodTexts()
{
    QStringList texts;
    for (const char* text : kPeriods)
        texts << QString::fromLatin1(text);
    return texts;
}

UpdatePeriod updatePeriodFromText(const QString& text)
{
    const qsizetype index = updatePeriodTexts().indexOf(text);
    // Unknown text, an empty one included, falls back to All.
    return index < 0 ? UpdatePeriod::All : static_cast<UpdatePeriod>(index);
}

int compareVersions(const QString& a, const QString& b)
{
    const QStringList left = versionRuns(a.trimmed());
    const QStringList right = versionRuns(b.trimmed());
    // Runs are compared in pairs up to the shorter list. "1.10" against "1.9" meets "10" and "9"
    // and returns 1 because the stripped "10" is longer.
    for (qsizetype i = 0; i < std::min(left.size(), right.size()); ++i) {
        const QString& x = left[i];
        const QString& y = right[i];
        if (x.front().isDigit() && y.front().isDigit()) {
            // Compare digit runs as whole numbers of any length.
            QString xs = x, ys = y;
            // Leading zeros are dropped but one digit is kept, so "007" and "7" compare equal and
            // "0" stays "0".
            while (xs.size() > 1 && xs.front() == u'0')
                xs.remove(0, 1);
            while (ys.size() > 1 && ys.front() == u'0')
                ys.remove(0, 1);
            if (xs.size() != ys.size())
                return xs.size() < ys.size() ? -1 : 1;
            // With equal lengths, comparing the digit characters as text orders the numbers
            // correctly, with no limit on size.
            if (const int c = QString::compare(xs, ys); c != 0)
                return c;
        } else if (const int c = QString::compare(x, y, Qt::CaseInsensitive); c != 0) {
            return c;
        }
    }
    // All shared runs equal: the version with more runs is greater, so "1.2" is below "1.2.1".
    return left.size() == right.size() ? 0 : (left.size() < right.size() ? -1 : 1);
}

std::optional<std::vector<Release>> releasesFromFeed(const QString& text, QString* error)
{
    // The reason is written only when the caller passed a place for it. Every failure returns
    // nothing, never a partial list.
    const auto fail = [error](const QString& why) -> std::optional<std::vector<Release>> {
        if (error != nullptr)
            *error = why;
        return std::nullopt;
    };
    const std::optional<JsonValue> feed = ParseJson(text);
    // An unparsable reply or any top-level value other than an array is rejected. An empty array
    // gives an empty list.
    if (!feed || !feed->isArray())
        return fail(QStringLiteral("The reply is not a list of releases"));
    std::vector<Release> releases;
    for (const JsonValue& item : feed->items) {
        // One non-object item rejects the whole feed, even after good items.
        if (!item.isObject())
            return fail(QStringLiteral("The reply is not a list of releases"));
        Release r;
        r.releaseid = memberText(item, QStringLiteral("releaseid"));
        const QString date = memberText(item, QStringLiteral("releasedate"));
        // A missing or empty date leaves the date invalid, and replace stores that as NULL. Only a
        // non-empty date that no format reads is an error.
        if (!date.isEmpty()) {
            r.releasedate = readReleaseDate(date);
            if (!r.releasedate.isValid())
                return fail(QStringLiteral("Type mismatch: release date \"%1\"").arg(date));
        }
        r.software = memberText(item, QStringLiteral("software"));
        r.version = memberText(item, QStringLiteral("version"));
        r.whatsnew = memberText(item, QStringLiteral("whatsnew"));
        r.httplink = memberText(item, QStringLiteral("httplink"));
        r.downloadlink = memberText(item, QStringLiteral("downloadlink"));
        r.title = memberText(item, QStringLiteral("title"));
        releases.push_back(std::move(r));
    }
    return releases;
}

void WhatsNewCache::replace(const std::vector<Release>& releases)
{
    // The delete and all inserts share one transaction, committed only after the last insert. An
    // empty list leaves the table empty.
    Transaction transaction(db_);
    db_.execute(QStringLiteral("DELETE FROM dailyupdates"));
    for (const Release& r : releases) {
        db_.execute(QStringLiteral("INSERT INTO dailyupdates (releaseid, releasedate, software, version, whatsnew,"
                                   " httplink, downloadlink, title) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                    {r.releaseid, r.releasedate.isValid() ? QVariant(r.releasedate) : QVariant(), r.software,
                     r.version, r.whatsnew, r.httplink, r.downloadlink, r.title});
    }
    transaction.commit();
}

std::vector<Release> WhatsNewCache::releases(UpdatePeriod period, const QDate& day) const
{
    QString sql = QStringLiteral("SELECT * FROM dailyupdates");
    Params params;
    switch (period) {
    case UpdatePeriod::All:
        break;
    case UpdatePeriod::Today:
        sql += QStringLiteral(" WHERE date(releasedate) = date(?)");
        params.push_back(toIsoDate(day));
        break;
    case UpdatePeriod::Last7Days:
    case UpdatePeriod::Last15Days:
    case UpdatePeriod::LastMonth: {
        // Last Month counts as 30 days. Each of these periods keeps rows dated on or after the
        // given day minus that many days.
        const int days = period == UpdatePeriod::Last7Days ? 7 : period == UpdatePeriod::Last15Days ? 15 : 30;
        sql += QStringLiteral(" WHERE date(releasedate) >= date(?)");
        params.push_back(toIsoDate(day.addDays(-days)));
        break;
    }
    }
    std::vector<Release> rows;
    auto rs = db_.query(sql, params);
    while (rs.next()) {
        Release r;
        r.releaseid = rs.text(QStringLiteral("releaseid"));
        r.releasedate = rs.date(QStringLiteral("releasedate"));
        r.software = rs.text(QStringLiteral("software"));
        r.version = rs.text(QStringLiteral("version"));
        r.whatsnew = rs.text(QStringLiteral("whatsnew"));
        r.httplink = rs.text(QStringLiteral("httplink"));
        r.downloadlink = rs.text(QStringLiteral("downloadlink"));
        r.title = rs.text(QStringLiteral("title"));
        rows.push_back(std::move(r));
    }
    // The rows are sorted newest version first with compareVersions. The sort is stable, so equal
    // versions keep the order the query returned them in.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Release& a, const Release& b) { return compareVersions(a.version, b.version) > 0; });
    return rows;
}

QUrl whatsNewFeedUrl(const QString& serviceAddress)
{
    // An address that isWebAddress rejects gives an empty URL, which refreshWhatsNew reports as
    // not set.
    if (!isWebAddress(serviceAddress))
        return {};
    QUrl url(serviceAddress.trimmed());
    // Only the scheme, host and port of the service address are kept; any path and query in it are
    // replaced.
    url.setPath(QStringLiteral("/test/json.php"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("type"), QStringLiteral("dailyupdates"));
    query.addQueryItem(QStringLiteral("software"), QStringLiteral("corvane"));
    url.setQuery(query);
    return url;
}

FeedRefresh refreshWhatsNew(Database& infoDb, const QUrl& url, int timeoutMs)
{
    FeedRefresh result;
    if (!url.isValid() || url.isEmpty()) {
        result.error = QStringLiteral("The address of the updates service is not set");
        return result;
    }
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    request.setRawHeader("Accept", "application/json");
    // The transfer timeout and the single-shot abort both end a stalled request. The timer is tied
    // to the loop, so it cannot fire once the function has returned.
    request.setTransferTimeout(timeoutMs);
    QNetworkReply* reply = manager.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(timeoutMs, &loop, [reply] { reply->abort(); });
    // A reply that is already finished has emitted its signal already, and waiting for it would
    // hang until the timeout. User input stays excluded while the loop runs.
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray body = reply->readAll();
    const QNetworkReply::NetworkError networkError = reply->error();
    const QString networkErrorText = reply->errorString();
    const QString reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    // Every value needed is read before deleteLater, and nothing touches the reply afterwards.
    reply->deleteLater();

    // A body of "null" is checked before the status, so it counts as nothing new whatever the
    // status code.
    if (body == "null") {
        result.outcome = FeedRefresh::Outcome::NothingNew;
        return result;
    }
    // Status 0 means no HTTP reply arrived (a connection failure or an abort), so the network
    // error code and its text are reported instead.
    if (status == 0) {
        result.errorNumber = static_cast<int>(networkError);
        result.error = networkErrorText;
        return result;
    }
    if (status != 200) {
        result.errorNumber = status;
        result.error = reason.isEmpty() ? QStringLiteral("HTTP status %1").arg(status) : reason;
        return result;
    }
    // A parse failure leaves its reason in result.error and returns with no error number.
    const std::optional<std::vector<Release>> releases = releasesFromFeed(QString::fromUtf8(body), &result.error);
    if (!releases)
        return result;
    try {
        // A database failure while replacing the cache is reported through the result instead of
        // being thrown.
        WhatsNewCache(infoDb).replace(*releases);
    } catch (const DbError& e) {
        result.errorNumber = e.code();
        result.error = e.description();
        return result;
    }
    result.outcome = FeedRefresh::Outcome::Stored;
    // The count is the number of releases in the feed; all of them were stored once replace
    // returned.
    result.stored = static_cast<int>(releases->size());
    return result;
}

}  // namespace corvane
