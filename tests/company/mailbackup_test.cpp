// Backup by e-mail: the message as a local SMTPS server receives it, the
// refusals made before any connection, and the e-mail window driven by keys
// and clicks.
#include "company/mailbackup.h"
#include "company/mailbackupwindow.h"

#include "backupfixture.h"
#include "smtpsserver.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>

namespace corvane {
namespace {

using testing::answerNextMessageBox;
using testing::BackupTest;
using testing::click;
using testing::control;
using testing::pressKey;
using testing::SmtpsServer;
using testing::typeText;
using testing::waitUntil;

// Fixed text the window shows for any failure while sending. The failure test only checks that the
// shown text starts with it, so details may follow.
const QString kSendFailed = QStringLiteral(
    "An error occoured when sending email. Please try again.\r\nAnd please also check for right gmail address & password.");
// Text shown when the To box fails the address check. The tests compare it whole, with the
// application name as the box title.
const QString kInvalidAddress = QStringLiteral(
    "Receiver's email address is not a valid email address. Please enter correct address like yourname@gmail.com.");

// Each test gets a fresh local SMTPS server that accepts only the session's company address and
// mail password, so a login succeeds only with those values.
class MailTest : public BackupTest {
protected:
    void SetUp() override
    {
        // The base setup runs first because the server's credentials come from the session it
        // prepares.
        BackupTest::SetUp();
        server = std::make_unique<SmtpsServer>(session.CompanyEmail, session.CompanyMailPassword);
        // A port of zero or less means the server never bound, and every later send would then
        // fail for an unrelated reason.
        ASSERT_GT(server->port(), 0);
        pointAtServer(server->port());
    }

    // Writes host, port and CA file into the settings. The failure test calls it before each case
    // to undo the previous case's changes, and with port 1 to make the server unreachable.
    void pointAtServer(int port) const
    {
        setSetting("MailServerHost", "127.0.0.1");
        setSetting("MailServerPort", port);
        // Names the server's own certificate as the CA file, so verification can pass against it.
        setSetting("MailServerCaFile", server->certificateFile());
    }

    std::unique_ptr<SmtpsServer> server;
};

// Each case must throw MailError out of sendBackupMail itself. The final connection count shows
// that none of them reached the server.
TEST_F(MailTest, HeaderValuesThatCouldAddHeadersOrRecipientsAreRefusedBeforeConnecting)
{
    struct Case {
        const char* what;
        QString to;
        QString subject;
        QString attachment;
    };
    const QString archive = install.path("Companies12.mdb");
    // Covers CR LF and bare LF in To and in Subject, a comma-separated second recipient, a bracket
    // sequence that closes one address and opens another, and an attachment path that does not
    // exist.
    const Case cases[] = {
        {"line break in To", "owner@example.com\r\nBcc: spy@example.com", "Backup", archive},
        {"bare LF in To", "owner@example.com\nBcc: spy@example.com", "Backup", archive},
        {"two addresses", "owner@example.com, spy@example.com", "Backup", archive},
        {"bracketed second address", "owner@example.com>,<spy@example.com", "Backup", archive},
        {"line break in Subject", "owner@example.com", "Backup\r\nBcc: spy@example.com", archive},
        {"missing attachment", "owner@example.com", "Backup", install.path("AutoBKP/none.zip")},
    };
    for (const Case& c : cases) {
        // The fields are rebuilt for each case, so no value carries over from one case into the
        // next.
        BackupMailFields fields;
        fields.to = c.to;
        fields.subject = c.subject;
        fields.attachments << c.attachment;
        // The case label is streamed so that a failing expectation names the input that got
        // through.
        EXPECT_THROW(sendBackupMail(session, fields), MailError) << c.what;
    }
    EXPECT_EQ(server->connections(), 0);
}

// The e-mail window as Email Backup opens it.
class MailWindowTest : public MailTest {
protected:
    // Opens the window the way a user does: the auto-backup form first, then its Email Backup
    // button. The window is then looked up in the registry by form name.
    void SetUp() override
    {
        MailTest::SetUp();
        QWidget* backup = registry.open("frmAutoBackup");
        click(control<QPushButton>(backup, "cmdEmailBackup"));
        window = registry.window("frmBackupEmail");
        ASSERT_NE(window, nullptr);
        auto* list = control<QTreeWidget>(window, "lvAttach");
        // The window starts with exactly one attachment row, and its first column holds the
        // archive path that the sent file is later compared with.
        ASSERT_EQ(list->topLevelItemCount(), 1);
        archive = list->topLevelItem(0)->text(0);
    }

    /// Fills the boxes by typing, then presses Send and answers the box it
    /// shows; returns "title|text".
    QString send(const QString& to, const QString& subject, const QString& body = {})
    {
        // Both boxes are cleared first, so text left by an earlier send in the same test is not
        // appended to.
        box("txtToEmail")->clear();
        box("txtSubject")->clear();
        // Empty values skip typing and leave the box blank, which is how the field checks are
        // triggered.
        if (!to.isEmpty())
            typeText(box("txtToEmail"), to);
        if (!subject.isEmpty())
            typeText(box("txtSubject"), subject);
        auto* bodyBox = control<QPlainTextEdit>(window, "txtBody");
        // Body lines are typed one at a time with Return between them, so "a\nb" becomes two
        // lines. SkipEmptyParts drops empty lines, so this helper cannot send a blank line.
        const QStringList lines = body.split(u'\n', Qt::SkipEmptyParts);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0)
                pressKey(bodyBox, Qt::Key_Return);
            typeText(bodyBox, lines[i]);
        }
        return pressSend();
    }
    // The handler is registered before the click, so the box is caught even if it opens while the
    // click is still being handled. The handler records title and text for the "title|text"
    // result.
    QString pressSend()
    {
        QString seen;
        auto answered = answerNextMessageBox([&seen](QMessageBox* b) { seen = b->windowTitle() + '|' + b->text(); });
        click(control<QPushButton>(window, "cmdSend"));
        // Waits up to 60 seconds for a box to be answered. If none appears, the expectation fails
        // and an empty string is returned.
        EXPECT_TRUE(waitUntil([&] { return *answered; }, 60000));
        return seen;
    }
    QLineEdit* box(const char* name) { return control<QLineEdit>(window, name); }
    QProgressBar* progress() { return control<QProgressBar>(window, "ProgressBar2"); }

    QWidget* window = nullptr;
    QString archive;
};

TEST_F(MailWindowTest, SendsTheBackupThroughTheCompanysAccount)
{
    EXPECT_EQ(window->windowTitle(), "E-Mail Details");
    // The progress bar is hidden before a successful send and again after it, but it ends at 100.
    EXPECT_FALSE(progress()->isVisible());
    EXPECT_EQ(send("owner@example.com", "Backup of City Stores", "Today's backup\nAll books"),
              "Sucess|Email(s) sent sucessfully.");
    EXPECT_FALSE(progress()->isVisible());
    EXPECT_EQ(progress()->value(), 100);

    // Messages are looked up by number in the order the server received them, starting at 1.
    const QJsonObject got = server->message(1);
    // The envelope sender is the company account. Exactly one envelope recipient shows that no Cc
    // or Bcc was added.
    EXPECT_EQ(got["mail_from"].toString(), "<shop@example.com>");
    EXPECT_EQ(got["rcpt"].toArray().size(), 1);
    EXPECT_EQ(got["rcpt"].toArray().at(0).toString(), "<owner@example.com>");
    EXPECT_EQ(got["to"].toString(), "BACKUP<owner@example.com>");
    EXPECT_EQ(got["from"].toString(), "QUORVANT<shop@example.com>");
    EXPECT_EQ(got["subject"].toString(), "Backup of City Stores");
    // The Return typed between the body lines arrives as CR LF.
    EXPECT_EQ(got["body"].toString(), "Today's backup\r\nAll books");
    const QJsonArray attachments = got["attachments"].toArray();
    ASSERT_EQ(attachments.size(), 1);
    EXPECT_EQ(attachments.at(0)["filename"].toString(), QFileInfo(archive).fileName());
    // Compares the bytes the server stored for the attachment with the archive file on disk.
    QFile sent(attachments.at(0)["path"].toString());
    QFile original(archive);
    ASSERT_TRUE(sent.open(QIODevice::ReadOnly) && original.open(QIODevice::ReadOnly));
    EXPECT_EQ(sent.readAll(), original.readAll());

    const QByteArray raw = server->rawMessage(1);
    // The To header must have CR LF on both sides, either inside the message or as its first line,
    // so it cannot be part of a longer header line.
    EXPECT_TRUE(raw.contains("\r\nTo: BACKUP<owner@example.com>\r\n") || raw.startsWith("To: BACKUP<owner@example.com>\r\n"));
    EXPECT_TRUE(raw.contains("Today's backup\r\nAll books"));
    // Equal counts of LF and CR LF mean no bare LF appears anywhere in the raw message.
    EXPECT_EQ(raw.count('\n'), raw.count("\r\n"));

    // The fields stay; a second Send goes again, from a fresh bar.
    EXPECT_EQ(box("txtToEmail")->text(), "owner@example.com");
    // Sends again with the values still in the boxes, which the server records as message 2.
    EXPECT_EQ(pressSend(), "Sucess|Email(s) sent sucessfully.");
    EXPECT_EQ(server->message(2)["subject"].toString(), "Backup of City Stores");
}

// With two rows listed, only the row added last is sent.
TEST_F(MailWindowTest, OnlyTheLastRowIsAttached)
{
    auto* list = control<QTreeWidget>(window, "lvAttach");
    const QString other = install.path("Package.mdb");
    // The cast requires the window to be a MailBackupWindow. addAttachment appends a second row
    // after the archive.
    dynamic_cast<MailBackupWindow*>(window)->addAttachment(other);
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(send("owner@example.com", "Two rows"), "Sucess|Email(s) sent sucessfully.");
    const QJsonArray attachments = server->message(1)["attachments"].toArray();
    ASSERT_EQ(attachments.size(), 1);
    EXPECT_EQ(attachments.at(0)["filename"].toString(), "Package.mdb");

    // Delete removes the selected row; with the list empty the mail goes bare.
    for (int i = 0; i < 2; ++i) {
        // Selecting the first row each time removes both rows in turn. One more Delete is then
        // pressed on the empty list before sending.
        list->setCurrentItem(list->topLevelItem(0));
        pressKey(list, Qt::Key_Delete);
    }
    EXPECT_EQ(list->topLevelItemCount(), 0);
    pressKey(list, Qt::Key_Delete);
    EXPECT_EQ(pressSend(), "Sucess|Email(s) sent sucessfully.");
    EXPECT_TRUE(server->message(2)["attachments"].toArray().isEmpty());
}

TEST_F(MailWindowTest, FailuresShowTheErrorAndKeepTheWindow)
{
    struct Case {
        const char* what;
        std::function<void()> arrange;
    };
    // Each case breaks exactly one thing: the password, the port, the trusted certificate or the
    // attachment file.
    const Case cases[] = {
        {"refused login", [this] { session.CompanyMailPassword = "wrong password"; }},
        {"unreachable server", [this] { pointAtServer(1); }},
        // Without the test's certificate among the trusted ones, the server's
        // self-signed certificate is refused: verification stays on.
        {"untrusted certificate", [this] { setSetting("MailServerCaFile", QString()); }},
        {"missing attachment", [this] { QFile::remove(archive); }},
    };
    // The real password is kept so each case can restore it and check that it never appears in the
    // shown text.
    const QString password = session.CompanyMailPassword;
    for (const Case& c : cases) {
        session.CompanyMailPassword = password;
        // Restores the password and the server settings before every case, so one case's failure
        // does not leak into the next.
        pointAtServer(server->port());
        c.arrange();
        const QString shown = send("owner@example.com", "Backup");
        EXPECT_TRUE(shown.startsWith("Error|" + kSendFailed)) << c.what << ": " << shown.toStdString();
        EXPECT_FALSE(shown.contains(password)) << c.what;
        EXPECT_NE(registry.window("frmBackupEmail"), nullptr) << c.what;
        EXPECT_EQ(box("txtToEmail")->text(), "owner@example.com") << c.what;
        // After a failure, the window stays open, the fields keep their values, and the bar stays
        // visible at 75.
        EXPECT_TRUE(progress()->isVisible()) << c.what;
        EXPECT_EQ(progress()->value(), 75) << c.what;
    }
    // Only the refused login and the refused certificate reached the server.
    EXPECT_EQ(server->connections(), 2);
    // An empty first message shows that neither connection got as far as delivering a message.
    EXPECT_TRUE(server->message(1).isEmpty());
}

// The checks run in order: empty To, then empty Subject, then address format. The first two show a
// box with an empty title and move focus to the box at fault.
TEST_F(MailWindowTest, FieldChecksComeFirstAndSendNothing)
{
    EXPECT_EQ(send("", "Backup"), "|Enter Email ID");
    EXPECT_EQ(window->focusWidget(), box("txtToEmail"));
    // The address lacks an @ yet the empty Subject is reported, so the subject check runs before
    // the format check.
    EXPECT_EQ(send("ownerexample.com", ""), "|Enter Subject");
    EXPECT_EQ(window->focusWidget(), box("txtSubject"));
    EXPECT_EQ(send("ownerexample.com", "Backup"), QApplication::applicationName() + '|' + kInvalidAddress);
    // After the format check refuses, the progress bar is visible even though nothing was sent.
    EXPECT_TRUE(progress()->isVisible());

    // A line break in the To box is refused the same way, before any connection.
    box("txtToEmail")->setText("owner@example.com\r\nBcc: spy@example.com");
    // setText puts the CR LF straight into the box, and the refusal still comes from the address
    // check.
    EXPECT_EQ(pressSend(), QApplication::applicationName() + '|' + kInvalidAddress);
    EXPECT_EQ(server->connections(), 0);
}

// Return in each single-line box moves focus to the next one: To, Cc, Subject, then the body.
TEST_F(MailWindowTest, EnterMovesThroughTheBoxesAndEscDoesNotClose)
{
    box("txtToEmail")->setFocus();
    pressKey(box("txtToEmail"), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), box("txtCcEmail"));
    pressKey(box("txtCcEmail"), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), box("txtSubject"));
    pressKey(box("txtSubject"), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), control<QPlainTextEdit>(window, "txtBody"));
    pressKey(box("txtSubject"), Qt::Key_Escape);
    // Processes pending events so that any close request caused by Escape has run before the
    // window's existence is checked.
    QApplication::processEvents();
    EXPECT_NE(registry.window("frmBackupEmail"), nullptr);
    QTest::mouseClick(control<QLabel>(window, "lblClose"), Qt::LeftButton);
    // Closing after the click on the label may happen later, so the test waits for the registry to
    // drop the window.
    EXPECT_TRUE(waitUntil([&] { return registry.window("frmBackupEmail") == nullptr; }));
}

}  // namespace
}  // namespace corvane
