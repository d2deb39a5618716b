#pragma once
// The what's-new feed: the releases of the program as the maker's web service
// lists them, cached in the `dailyupdates` table of DBInfo.mdb so that the
// what's-new window opens without a connection.
//
// The request is a GET of "/test/json.php?type=dailyupdates&software=corvane"
// on the installation's service address, asking for "application/json". The
// reply is "null" (nothing new) or an array of objects, one per release:
//
//   [{"releaseid": "41", "releasedate": "2024-02-15", "software": "corvane",
//     "version": 12.5, "whatsnew": "GSTR-1 export", "httplink": "...",
//     "downloadlink": "...", "title": "February update"}]
//
// A refresh replaces the cached rows only when the whole reply was read and
// stored: any failure (no connection, a status other than 200, a reply that
// is not such an array, a date that does not read as one) leaves them as they were.

#include "platform/database.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>
#include <vector>

namespace corvane {

/// One release of the feed; a key the feed leaves out stays empty.
struct Release {
    QString releaseid;
    QDate releasedate;
    QString software;
    QString version;
    QString whatsnew;
    QString httplink;
    QString downloadlink;
    QString title;
};

/// The periods of the window's list, by their texts ("All Updates", "Today
/// Updates", "Last 7 Days", "Last 15 Days", "Last Month").
enum class UpdatePeriod { All, Today, Last7Days, Last15Days, LastMonth };
[[nodiscard]] QStringList updatePeriodTexts();
/// The period a text names; "All Updates" for any other text.
[[nodiscard]] UpdatePeriod updatePeriodFromText(const QString& text);

/// Orders two version texts as numbers where they hold digits: "10.1" comes
/// after "9.8", "12.5" after "12.4". Negative, zero or positive, as compare().
[[nodiscard]] int compareVersions(const QString& a, const QString& b);

/// Reads a feed reply into releases. Nothing (and `error` set) when the text
/// is not an array of objects or a release date does not read as a date.
[[nodiscard]] std::optional<std::vector<Release>> releasesFromFeed(const QString& text, QString* error = nullptr);

/// The cache of the feed in DBInfo.mdb.
class WhatsNewCache {
public:
    explicit WhatsNewCache(Database& infoDb) : db_(infoDb) {}

    /// Puts `releases` in place of every cached row, in one transaction.
    /// Throws DbError; the old rows stay then.
    void replace(const std::vector<Release>& releases);

    /// The cached releases of `period` ending on `day`, highest version first.
    /// "Today Updates" is `day` itself; the others reach back 7, 15 or 30 days.
    /// Throws DbError.
    [[nodiscard]] std::vector<Release> releases(UpdatePeriod period, const QDate& day) const;

private:
    Database& db_;
};

/// The feed's address on the service at `serviceAddress` ("http://host[:port]").
/// An empty URL when that is no http or https address.
[[nodiscard]] QUrl whatsNewFeedUrl(const QString& serviceAddress);

/// What a refresh did.
struct FeedRefresh {
    enum class Outcome { Stored, NothingNew, Failed };
    Outcome outcome = Outcome::Failed;
    int stored = 0;       ///< releases written (Stored)
    int errorNumber = 0;  ///< HTTP status or network error number (Failed)
    QString error;        ///< what went wrong (Failed)
};

/// Fetches the feed from `url`, waiting at most `timeoutMs` for the reply
/// while events go on being handled, and stores it in the cache. "null"
/// leaves the cache as it is.
[[nodiscard]] FeedRefresh refreshWhatsNew(Database& infoDb, const QUrl& url, int timeoutMs = 30000);

}  // namespace corvane
