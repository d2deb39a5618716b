// The what's-new feed against a local HTTP server: what is requested, what a
// good reply stores, and that every failure keeps the cached releases.

#include "installation.h"
#include "localhttpserver.h"
#include "shell/programdatabases.h"
#include "shell/whatsnewfeed.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

using testing::LocalHttpServer;

// The two releases cover what the parser must accept: a version given as a number and as a string,
// a null whatsnew, and links left out of the second entry.
const QByteArray kTwoReleases = R"([
  {"releaseid": "41", "releasedate": "2024-02-15", "software": "corvane", "version": 9.5,
   "whatsnew": "GSTR-1 export", "httplink": "http://x/41", "downloadlink": "http://x/41.rar", "title": "February"},
  {"releaseid": "42", "releasedate": "2024-02-01", "software": "corvane", "version": "10.1",
   "whatsnew": null, "title": "Early February"}
])";

class WhatsNewTest : public ::testing::Test {
protected:
    void SetUp() override { openProgramDatabases(install.folder(), session); }

    // The feed address built from the local server's address.
    [[nodiscard]] QUrl url() const { return whatsNewFeedUrl(server.address()); }
    [[nodiscard]] int cachedRows() const
    {
        return session.InfoDb->scalar(QStringLiteral("SELECT count(*) FROM dailyupdates")).toInt();
    }
    void storeOld()
    {
        // One old release is stored first, so each test can see whether a refresh replaced the
        // cache or kept it.
        WhatsNewCache(*session.InfoDb).replace({Release{"1", QDate(2020, 1, 1), "corvane", "1.0", "old", "", "", "Old"}});
    }

    testing::Installation install;
    Session session;
    LocalHttpServer server;
};

TEST_F(WhatsNewTest, AFeedOfTwoReleasesStoresTwoRows)
{
    storeOld();
    server.reply(200, kTwoReleases);
    const FeedRefresh refresh = refreshWhatsNew(*session.InfoDb, url(), 5000);
    ASSERT_EQ(refresh.outcome, FeedRefresh::Outcome::Stored) << refresh.error.toStdString();
    EXPECT_EQ(refresh.stored, 2);
    // The old row is replaced rather than added to, which leaves two rows, not three.
    EXPECT_EQ(cachedRows(), 2);
    // The request asks for the dailyupdates feed of this software over HTTP/1.1, and its Accept
    // header is matched without regard to case.
    EXPECT_TRUE(server.lastRequest.startsWith("GET /test/json.php?type=dailyupdates&software=corvane HTTP/1.1\r\n"));
    EXPECT_TRUE(server.lastRequest.toLower().contains("\r\naccept: application/json\r\n"));

    const std::vector<Release> all = WhatsNewCache(*session.InfoDb).releases(UpdatePeriod::All, QDate(2024, 2, 15));
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].version, "10.1");  // highest first, as numbers
    // Null and absent text fields are stored as empty strings.
    EXPECT_EQ(all[0].whatsnew, "");
    EXPECT_EQ(all[0].httplink, "");
    EXPECT_EQ(all[1].version, "9.5");
    // The date string of release 41 comes back as a QDate.
    EXPECT_EQ(all[1].releasedate, QDate(2024, 2, 15));
    EXPECT_EQ(all[1].downloadlink, "http://x/41.rar");
}

TEST_F(WhatsNewTest, FailuresAndNullKeepTheCachedRows)
{
    struct Case {
        const char* name;
        int status;
        QByteArray body;
        FeedRefresh::Outcome outcome;
    };
    // Every failure keeps the old row. A null body counts as nothing new rather than as a failure,
    // and a status other than 200 is passed on as the error number.
    const Case cases[] = {
        {"server error", 500, kTwoReleases, FeedRefresh::Outcome::Failed},
        {"not found", 404, "", FeedRefresh::Outcome::Failed},
        {"null", 200, "null", FeedRefresh::Outcome::NothingNew},
        {"not an array", 200, R"({"releaseid": "1"})", FeedRefresh::Outcome::Failed},
        {"cut off", 200, R"([{"releaseid": "1")", FeedRefresh::Outcome::Failed},
        {"a date that is no date", 200, R"([{"releaseid": "1", "releasedate": "soon"}])", FeedRefresh::Outcome::Failed},
    };
    storeOld();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.reply(c.status, c.body);
        const FeedRefresh refresh = refreshWhatsNew(*session.InfoDb, url(), 5000);
        EXPECT_EQ(refresh.outcome, c.outcome);
        if (c.status != 200)
            EXPECT_EQ(refresh.errorNumber, c.status);
        // ASSERT stops at the first case that lost the old row, since the cases after it would
        // then prove nothing.
        ASSERT_EQ(cachedRows(), 1);
    }
}

TEST_F(WhatsNewTest, NoServiceOrNoAddressFailsAndKeepsTheRows)
{
    storeOld();
    const QUrl feed = url();
    // The address is taken before the server closes, so the request goes to a port where nothing
    // is listening.
    server.close();
    FeedRefresh refresh = refreshWhatsNew(*session.InfoDb, feed, 5000);
    EXPECT_EQ(refresh.outcome, FeedRefresh::Outcome::Failed);
    EXPECT_FALSE(refresh.error.isEmpty());
    // An empty service address gives a URL that cannot be fetched, and a file address gives no URL
    // at all.
    refresh = refreshWhatsNew(*session.InfoDb, whatsNewFeedUrl(""), 5000);
    EXPECT_EQ(refresh.outcome, FeedRefresh::Outcome::Failed);
    EXPECT_TRUE(whatsNewFeedUrl("file:///etc/passwd").isEmpty());
    EXPECT_EQ(cachedRows(), 1);
}

TEST_F(WhatsNewTest, PeriodsReachBackFromTheChosenDay)
{
    const QDate day(2024, 2, 15);
    std::vector<Release> feed;
    // Releases are dated 0, 1, 7, 8, 15, 16, 30 and 31 days before the chosen day. Versions fall
    // as age grows, so highest-version-first order is also newest first.
    for (int back : {0, 1, 7, 8, 15, 16, 30, 31})
        feed.push_back(Release{QString::number(back), day.addDays(-back), "", QString::number(100 - back), "", "", "", ""});
    WhatsNewCache cache(*session.InfoDb);
    cache.replace(feed);
    const auto ids = [&](UpdatePeriod period) {
        QStringList list;
        for (const Release& r : cache.releases(period, day))
            list << r.releaseid;
        return list.join(',');
    };
    EXPECT_EQ(ids(UpdatePeriod::All), "0,1,7,8,15,16,30,31");
    EXPECT_EQ(ids(UpdatePeriod::Today), "0");
    // Each period includes its boundary day. A release 7 days back is in Last 7 Days and one 8
    // days back is not; Last Month reaches 30 days, so 31 is out.
    EXPECT_EQ(ids(UpdatePeriod::Last7Days), "0,1,7");
    EXPECT_EQ(ids(UpdatePeriod::Last15Days), "0,1,7,8,15");
    EXPECT_EQ(ids(UpdatePeriod::LastMonth), "0,1,7,8,15,16,30");
    EXPECT_EQ(updatePeriodFromText("Last 15 Days"), UpdatePeriod::Last15Days);
    // Text that names no period falls back to All.
    EXPECT_EQ(updatePeriodFromText("anything"), UpdatePeriod::All);
}

TEST(WhatsNewVersions, CompareAsNumbersWhereDigits)
{
    EXPECT_GT(compareVersions("10.1", "9.8"), 0);
    EXPECT_GT(compareVersions("12.5", "12.4"), 0);
    // Digit runs compare by value, so leading zeros don't count, and when one version is the other
    // plus more parts, the longer one is greater.
    EXPECT_EQ(compareVersions("012", "12"), 0);
    EXPECT_LT(compareVersions("2.0", "2.0.1"), 0);
    EXPECT_GT(compareVersions("b", "A"), 0);
}

}  // namespace
}  // namespace corvane
