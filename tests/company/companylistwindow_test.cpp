// The company list inside the main frame, driven by keys and clicks: the
// listing and its type-ahead, hidden companies, opening a company into the
// login, the GST status panel, the details band and the command keys.
#include "company/companylistwindow.h"
#include "company/companyopening.h"
#include "company/companywindows.h"

#include "companyfolders.h"
#include "shell/mainframe.h"
#include "shell/windowregistry.h"
#include "uidriver.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QFrame>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>

namespace corvane {
namespace {

using testing::answerNextMessageBox;
using testing::click;
using testing::CompanyFolderTest;
using testing::CompanySpec;
using testing::control;
using testing::pressKey;
using testing::typeText;
using testing::waitUntil;

/// Answers the next input box with `text`, after `seen` has looked at it.
void answerNextInput(const QString& text, std::function<void(QInputDialog*)> seen = {})
{
    // Polls every 10 ms for the next modal input dialog; a timer works because the dialog's exec
    // runs its own event loop, which keeps firing the timer while the caller is blocked. The
    // parentless timer frees itself with deleteLater after answering one dialog.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, text, seen] {
        // Another kind of modal window, or none yet, gives null and the timer tries again on the
        // next tick.
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr)
            return;
        timer->stop();
        timer->deleteLater();
        // seen runs before the text is replaced, so it reads the dialog's own prompt and proposed
        // value.
        if (seen)
            seen(dialog);
        dialog->setTextValue(text);
        dialog->accept();
    });
    timer->start();
}

// Takes over file URLs so QDesktopServices::openUrl calls open() instead of starting a file
// manager, and records each URL it receives.
class FileManagerSpy : public QObject {
    Q_OBJECT
public:
    // setUrlHandler finds the method by name, which is why open is declared as a slot.
    FileManagerSpy() { QDesktopServices::setUrlHandler("file", this, "open"); }
    // Unregisters so no handler points at a destroyed spy.
    ~FileManagerSpy() override { QDesktopServices::unsetUrlHandler("file"); }
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened << url; }
};

class CompanyListWindowTest : public CompanyFolderTest {
protected:
    void SetUp() override
    {
        CompanyFolderTest::SetUp();
        // Several tests end the program by hiding the frame; without this, closing the last window
        // would quit the application for the tests that follow.
        QApplication::setQuitOnLastWindowClosed(false);
        registerCompanyWindows(registry, session);
        // A bare widget registered as frmLogin lets the tests check that opening a company hands
        // over to a window of that name.
        registry.registerWindow("frmLogin", [] { return new QWidget; });
    }
    void TearDown() override
    {
        if (frame) {
            // Closes the sub-windows before the frame is destroyed; processEvents then runs
            // deferred deletions before the base class tears the folders down.
            frame->area()->closeAllSubWindows();
            frame.reset();
        }
        QApplication::processEvents();
        CompanyFolderTest::TearDown();
    }

    /// Shows the main frame and the company list in it, as the splash does,
    /// and waits until the list has read every company.
    void openList()
    {
        // The frame must be the active window so the key presses below reach the list.
        frame = std::make_unique<MainFrame>(session, registry);
        frame->show();
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
        // The cast, and with it the assertion, fails if the registry builds another kind of window
        // under this name.
        list = qobject_cast<CompanyListWindow*>(registry.open("frmCompanyList"));
        ASSERT_TRUE(list);
        lv1 = control<QTreeWidget>(list, "Lv1");
        // The list fills asynchronously; tests read the tree only after filled() turns true.
        waitFilled();
    }
    void waitFilled()
    {
        ASSERT_TRUE(waitUntil([this] { return list->filled(); }));
        // Lets events queued during filling run before the tree is read.
        QApplication::processEvents();
    }

    [[nodiscard]] QStringList listed() const
    {
        QStringList names;
        for (int i = 0; i < lv1->topLevelItemCount(); ++i)
            names << lv1->topLevelItem(i)->text(CompanyListWindow::ColName);
        return names;
    }
    void type(const QString& text)
    {
        // Typing into the tree starts a new filtered listing, so each call waits for it to finish.
        typeText(lv1, text);
        waitFilled();
    }
    void press(Qt::Key key, QWidget* target = nullptr)
    {
        pressKey(target ? target : lv1, key);
        QApplication::processEvents();
    }
    // Sets the current row without a mouse event, so click handlers such as the details band do
    // not run.
    void selectRow(int row) { lv1->setCurrentItem(lv1->topLevelItem(row)); }
    void clickRow(int row)
    {
        // Clicks the middle of the row through the viewport so the tree's own click handling runs,
        // unlike selectRow.
        const QRect rect = lv1->visualItemRect(lv1->topLevelItem(row));
        QTest::mouseClick(lv1->viewport(), Qt::LeftButton, {}, rect.center());
        QApplication::processEvents();
    }

    template <typename T = QWidget>
    T* named(const char* name) { return control<T>(list, QLatin1String(name)); }
    QComboBox* combo(const char* name) { return named<QComboBox>(name); }

    /// Two visible companies, a hidden one and one whose file name differs in letter case.
    void makeUsualFolder()
    {
        // Paths are cleaned because the list shows cleaned folder paths in ColPath.
        sunrise = QDir::cleanPath(makeCompany({"Data 1", "Sunrise Traders", "Jaipur"}));
        moonlight = QDir::cleanPath(
            makeCompany({"Data 2", "Moonlight Stores", "Udaipur", QDate(2025, 4, 1), QDate(2026, 3, 31)}));
        makeCompany({"Data 3", "Secret Holdings", "Ajmer", {}, {}, 7});
        CompanySpec otherCase{"Data 4", "Case Traders", "Kota"};
        otherCase.fileName = QStringLiteral("zevaverezu12.MDB");
        makeCompany(otherCase);
    }

    WindowRegistry registry;
    std::unique_ptr<MainFrame> frame;
    CompanyListWindow* list = nullptr;
    QTreeWidget* lv1 = nullptr;
    QString sunrise;
    QString moonlight;
};

TEST_F(CompanyListWindowTest, ListsVisibleCompaniesAndNarrowsAsTyped)
{
    makeUsualFolder();
    openList();
    EXPECT_EQ(list->windowTitle(), "SELECT COMPANY");
    // The path box shows the stored data path setting, here the relative "Data".
    EXPECT_EQ(named<QLineEdit>("txtPath")->text(), "Data");
    ASSERT_EQ(listed(), (QStringList{"Sunrise Traders", "Moonlight Stores", "Case Traders"}));
    EXPECT_EQ(lv1->topLevelItem(0)->text(CompanyListWindow::ColYear), "01-04-2024 To 31-03-2025");
    EXPECT_EQ(lv1->topLevelItem(0)->text(CompanyListWindow::ColCity), "Jaipur");
    EXPECT_EQ(lv1->topLevelItem(0)->text(CompanyListWindow::ColPath), sunrise);
    // The folder path is kept in a hidden column, where the tests read it back.
    EXPECT_TRUE(lv1->isColumnHidden(CompanyListWindow::ColPath));

    type("su");
    EXPECT_EQ(listed(), QStringList{"Sunrise Traders"});
    EXPECT_EQ(named<QLabel>("lblSearch")->text(), "Search : su");
    // Appending x makes "sux", which matches nothing.
    type("x");
    EXPECT_EQ(listed(), QStringList{});
    // Backspace clears the whole search, not one letter: with "su" left only Sunrise would list,
    // yet all three come back and the label empties.
    press(Qt::Key_Backspace);
    waitFilled();
    EXPECT_EQ(listed(), (QStringList{"Sunrise Traders", "Moonlight Stores", "Case Traders"}));
    EXPECT_EQ(named<QLabel>("lblSearch")->text(), "");
    type("7 ");  // neither a digit nor a blank searches
    EXPECT_EQ(listed(), (QStringList{"Sunrise Traders", "Moonlight Stores", "Case Traders"}));
    EXPECT_EQ(named<QLabel>("lblSearch")->text(), "");
}

TEST_F(CompanyListWindowTest, HiddenIdBringsUpHiddenCompanies)
{
    makeUsualFolder();
    openList();
    QString prompt;
    QString proposed;
    // Records the prompt and the value the dialog proposes before answering 7.
    answerNextInput("7", [&](QInputDialog* d) { prompt = d->labelText(); proposed = d->textValue(); });
    press(Qt::Key_F2);
    waitFilled();
    EXPECT_EQ(prompt, "Enter Hidden ID No.");
    EXPECT_EQ(proposed, "0");
    // Only companies with hidden id 7 list; the visible ones drop out.
    EXPECT_EQ(listed(), QStringList{"Secret Holdings"});

    // An empty or non-numeric answer keeps the current id, so the hidden company stays listed.
    for (const char* keeps : {"", "many"}) {
        answerNextInput(QLatin1String(keeps));
        press(Qt::Key_F2);
        waitFilled();
        EXPECT_EQ(listed(), QStringList{"Secret Holdings"}) << keeps;
    }
    answerNextInput("0");
    press(Qt::Key_F2);
    waitFilled();
    EXPECT_EQ(listed(), (QStringList{"Sunrise Traders", "Moonlight Stores", "Case Traders"}));
}

TEST_F(CompanyListWindowTest, EnterOpensTheCompanyAndShowsTheLogin)
{
    makeUsualFolder();
    // Dropping the column lets the test see that opening from the list upgrades the database.
    openCompanyFile(sunrise)->execute("ALTER TABLE Company DROP COLUMN Manufacturer");
    openList();
    selectRow(0);
    press(Qt::Key_Return);

    EXPECT_EQ(session.CompanyFolder, sunrise);
    ASSERT_TRUE(session.CompanyDb);
    EXPECT_EQ(session.CompanyDb->path(), sunrise + "/Zevaverezu12.mdb");
    EXPECT_TRUE(session.CompanyDb->columnExists("Company", "Manufacturer"));
    // The list leaves the registry after the hand-over, so the test waits for it.
    ASSERT_TRUE(waitUntil([this] { return registry.window("frmCompanyList") == nullptr; }));
    QWidget* login = registry.window("frmLogin");
    ASSERT_TRUE(login);
    EXPECT_TRUE(login->isVisible());
}

TEST_F(CompanyListWindowTest, DoubleClickOpensTheClickedCompany)
{
    makeUsualFolder();
    openList();
    const QRect rect = lv1->visualItemRect(lv1->topLevelItem(1));
    // The first click selects row 1 so the double-click acts on that same row.
    QTest::mouseClick(lv1->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(lv1->viewport(), Qt::LeftButton, {}, rect.center());
    EXPECT_EQ(session.CompanyFolder, moonlight);
    EXPECT_TRUE(waitUntil([this] { return registry.window("frmLogin") != nullptr; }));
}

TEST_F(CompanyListWindowTest, DamagedDatabaseIsSkippedAndTheOthersListed)
{
    makeUsualFolder();
    makeCompany({"Data 5", "Broken Books", "Jaipur"});
    install.damage("Data/Data 5/Zevaverezu12.mdb");
    QString text;
    // Starts non-empty so the check below proves the box's title was empty.
    QString title = "unset";
    auto answered = answerNextMessageBox([&](QMessageBox* box) { text = box->text(); title = box->windowTitle(); });
    openList();
    // The report comes while the list fills, so the test waits for the box to be answered.
    ASSERT_TRUE(waitUntil([&] { return *answered; }));
    EXPECT_TRUE(text.startsWith("Error ")) << text.toStdString();
    EXPECT_EQ(title, "");
    EXPECT_EQ(listed(), (QStringList{"Sunrise Traders", "Moonlight Stores", "Case Traders"}));

    // A damaged company cannot be opened either: the list stays.
    selectRow(1);
    // Damages Moonlight's database after it was listed, so only the opening step meets the damage.
    install.damage("Data/Data 2/Zevaverezu12.mdb");
    const DatabasePtr before = session.CompanyDb;
    press(Qt::Key_Return);
    // A failed open leaves the session's database object unchanged, keeps the list and shows no
    // login.
    EXPECT_EQ(session.CompanyDb, before);
    EXPECT_TRUE(registry.window("frmCompanyList"));
    EXPECT_FALSE(registry.window("frmLogin"));
}

TEST_F(CompanyListWindowTest, StatusPanelStartsEachCompanyFromNotSet)
{
    makeUsualFolder();
    // Salesmen only for Sunrise, so the advocate combo's size differs between the two companies.
    openCompanyFile(sunrise)->execute("INSERT INTO Salesman (SalesmanName) VALUES ('Adv One'), ('Adv Two')");
    openList();
    auto* panel = named<QFrame>("fraCompanyAnother");
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->isVisible());

    // Company A: every choice made by keys, Enter walking down to Apply.
    selectRow(0);
    press(Qt::Key_F7);
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(named<QLabel>("lblCompanyName")->text(), "Sunrise Traders");
    for (const char* name : {"cboReturnTime", "cboAudit", "cboAuditStatus", "cboAdvocateName"}) {
        EXPECT_EQ(combo(name)->currentIndex(), -1) << name;
        EXPECT_EQ(combo(name)->placeholderText(), "not set");
    }
    // The N.A entry plus the two salesmen.
    EXPECT_EQ(combo("cboAdvocateName")->count(), 3);
    EXPECT_EQ(QApplication::focusWidget(), combo("cboReturnTime"));
    // From index -1 one Down gives the first entry, so the choices are Monthly, the second audit
    // entry Non Audit, Audit Pending, and Adv One after the N.A entry; each Enter moves focus to
    // the next control, ending on Apply.
    for (int downs : {1, 2, 1, 2}) {
        QWidget* focused = QApplication::focusWidget();
        for (int i = 0; i < downs; ++i)
            press(Qt::Key_Down, focused);
        press(Qt::Key_Return, focused);
    }
    EXPECT_EQ(QApplication::focusWidget(), named("cmdApply"));
    QString confirmation;
    auto answered = answerNextMessageBox([&](QMessageBox* box) { confirmation = box->text(); });
    press(Qt::Key_Return, named("cmdApply"));
    ASSERT_TRUE(waitUntil([&] { return *answered; }));
    EXPECT_EQ(confirmation, "Company Status Update Successully");
    EXPECT_FALSE(panel->isVisible());
    auto a = openCompanyFile(sunrise);
    // The four choices land in Company columns Add12, Add14, Add15 and Add16.
    auto rs = a->query("SELECT Add12, Add14, Add15, Add16 FROM Company");
    ASSERT_TRUE(rs.next());
    EXPECT_EQ(rs.text("Add12"), "Monthly");
    EXPECT_EQ(rs.text("Add14"), "Non Audit");
    EXPECT_EQ(rs.text("Add15"), "Audit Pending");
    EXPECT_EQ(rs.text("Add16"), "Adv One");

    // Company B has no stored values: nothing of A shows, and Apply writes
    // only the one choice made for B.
    press(Qt::Key_Down);
    press(Qt::Key_F7);
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(named<QLabel>("lblCompanyName")->text(), "Moonlight Stores");
    for (const char* name : {"cboReturnTime", "cboAudit", "cboAuditStatus", "cboAdvocateName"})
        EXPECT_EQ(combo(name)->currentText(), "") << name;
    // Moonlight has no salesmen, so only the N.A entry remains.
    EXPECT_EQ(combo("cboAdvocateName")->count(), 1);
    // Enter with no choice leaves the return period unset; one Down on the audit combo picks its
    // first entry, Audit.
    press(Qt::Key_Return, combo("cboReturnTime"));
    press(Qt::Key_Down, combo("cboAudit"));
    answered = answerNextMessageBox({});
    click(named("cmdApply"));
    ASSERT_TRUE(waitUntil([&] { return *answered; }));
    auto b = openCompanyFile(moonlight);
    // Choices never made are stored as NULL, not as empty text.
    EXPECT_TRUE(b->scalar("SELECT Add12 FROM Company").isNull());
    EXPECT_EQ(b->scalar("SELECT Add14 FROM Company").toString(), "Audit");
    EXPECT_TRUE(b->scalar("SELECT Add15 FROM Company").isNull());
    EXPECT_TRUE(b->scalar("SELECT Add16 FROM Company").isNull());
    // Applying for Moonlight did not touch Sunrise's stored values.
    EXPECT_EQ(a->scalar("SELECT Add12 FROM Company").toString(), "Monthly");

    // Back on A the stored choices show; Esc closes without writing.
    press(Qt::Key_Up);
    press(Qt::Key_F7);
    EXPECT_EQ(combo("cboReturnTime")->currentText(), "Monthly");
    EXPECT_EQ(combo("cboAdvocateName")->currentText(), "Adv One");
    // Changes the combo, then Esc discards the change: the stored Monthly stays.
    press(Qt::Key_Down, combo("cboReturnTime"));
    press(Qt::Key_Escape, combo("cboReturnTime"));
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(a->scalar("SELECT Add12 FROM Company").toString(), "Monthly");

    // With both panels shown, Esc hides the status panel first, then the search panel.
    press(Qt::Key_F1);
    press(Qt::Key_F7);
    ASSERT_TRUE(panel->isVisible() && named("fraSearch")->isVisible());
    press(Qt::Key_Escape);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(named("fraSearch")->isVisible());
    press(Qt::Key_Escape);
    EXPECT_FALSE(named("fraSearch")->isVisible());
    // While panels are open, Esc only hides them; the frame stays.
    EXPECT_TRUE(frame->isVisible());
}

TEST_F(CompanyListWindowTest, FailedApplyIsReportedAndKeepsThePanel)
{
    makeUsualFolder();
    openList();
    selectRow(0);
    press(Qt::Key_F7);
    auto* panel = named<QFrame>("fraCompanyAnother");
    ASSERT_TRUE(panel->isVisible());
    // The database goes away while the panel is open, so Apply fails.
    QFile::remove(sunrise + "/Zevaverezu12.mdb");
    QString text;
    auto answered = answerNextMessageBox([&](QMessageBox* box) { text = box->text(); });
    click(named("cmdApply"));
    ASSERT_TRUE(waitUntil([&] { return *answered; }));
    EXPECT_TRUE(text.startsWith("Error ")) << text.toStdString();
    EXPECT_TRUE(panel->isVisible());
    // Apply does not create a database in place of the removed one.
    EXPECT_FALSE(QFileInfo::exists(sunrise + "/Zevaverezu12.mdb"));
}

TEST_F(CompanyListWindowTest, ClickedRowFillsTheDetails)
{
    makeUsualFolder();
    auto a = openCompanyFile(sunrise);
    // Fills the Company columns the details band reads: GST number, PAN, state name, state code,
    // bank details, return period and advocate.
    a->execute("UPDATE Company SET DutyType = '08ABCDE1234F1Z5', ITPAN = 'ABCDE1234F', EnableSED = 'Rajasthan', "
               "SubName = '08', Stockist = 'SBI 1234', Add12 = 'Monthly', Add16 = 'Adv One'");
    // Id 2 is newest by id though id 1 has the later date, so 02-05-2024 and 1250.50 show.
    a->execute("INSERT INTO Voucher (VoucherID, EntryDate, TotalAmount) VALUES (2, '2024-05-02', 1250.5), "
               "(1, '2025-01-01', 10)");
    openList();
    // Before any click the label has a single blank, unlike the three blanks of a read that finds
    // no voucher.
    EXPECT_EQ(named<QLabel>("lblLastEntry")->text(), "Last Entry Date : ");
    clickRow(0);
    // A click puts the company's folder path in the search box.
    EXPECT_EQ(named<QLineEdit>("txtSearch")->text(), sunrise);
    EXPECT_EQ(named<QLabel>("lblGSTNo")->text(), "GST No. :   08ABCDE1234F1Z5");
    EXPECT_EQ(named<QLabel>("lblITPAN")->text(), "PAN No. :   ABCDE1234F");
    EXPECT_EQ(named<QLabel>("lblState")->text(), "State :   Rajasthan (08)");
    EXPECT_EQ(named<QLabel>("lblBankName")->text(), "Bank Details :   SBI 1234");
    EXPECT_EQ(named<QLabel>("lblGSTReturnStatus")->text(), "GST Return :  Monthly       ,          AUDIT :  ");
    EXPECT_EQ(named<QLabel>("lblLastEntry")->text(), "Last Entry Date :   02-05-2024 , Amt :  1250.50");
    EXPECT_EQ(named<QLabel>("lblAdvocateName")->text(), "Advocate Name :   Adv One");
    // Reading the details leaves no other company database open in the session.
    EXPECT_FALSE(session.OtherCompanyDb);

    clickRow(1);
    EXPECT_EQ(named<QLineEdit>("txtSearch")->text(), moonlight);
    // A company with nothing stored shows the labels with empty values.
    EXPECT_EQ(named<QLabel>("lblGSTNo")->text(), "GST No. :   ");
    EXPECT_EQ(named<QLabel>("lblLastEntry")->text(), "Last Entry Date :   ");
    EXPECT_EQ(named<QLabel>("lblAdvocateName")->text(), "Advocate Name :   ");
}

TEST_F(CompanyListWindowTest, FileManagerGetsThePathItself)
{
    // A folder name with & and ; checks that the path reaches the desktop service unchanged.
    const QString folder = QDir::cleanPath(makeCompany({"Data 1 & Co; ls", "Blank Folder Traders", "Jaipur"}));
    FileManagerSpy spy;
    openList();
    selectRow(0);
    // F10 opens the folder, F12 the database file in it.
    press(Qt::Key_F10);
    press(Qt::Key_F12);
    ASSERT_EQ(spy.opened.size(), 2);
    EXPECT_EQ(spy.opened[0].toLocalFile(), folder);
    EXPECT_EQ(spy.opened[1].toLocalFile(), folder + "/Zevaverezu12.mdb");
}

TEST_F(CompanyListWindowTest, EmptyListKeysAndEnding)
{
    FileManagerSpy spy;
    openList();
    EXPECT_EQ(listed(), QStringList{});
    // With no rows, none of these keys may open anything.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_F7, Qt::Key_F10, Qt::Key_F12})
        press(key);
    EXPECT_TRUE(spy.opened.isEmpty());
    EXPECT_FALSE(named("fraCompanyAnother")->isVisible());
    EXPECT_TRUE(session.CompanyFolder.isEmpty());

    // F1 shows the search panel and Esc hides it; with no panel left, Esc ends the program.
    press(Qt::Key_F1);
    EXPECT_TRUE(named("fraSearch")->isVisible());
    // Focus reaches the first search box after the panel shows, so the test waits for it.
    EXPECT_TRUE(waitUntil([this] { return QApplication::focusWidget() == named("txtSearch11"); }));
    press(Qt::Key_Return, named("txtSearch11"));
    EXPECT_EQ(QApplication::focusWidget(), named("txtSearch12"));
    press(Qt::Key_Escape, named("txtSearch11"));
    EXPECT_FALSE(named("fraSearch")->isVisible());

    QString text;
    auto answered = answerNextMessageBox([&](QMessageBox* box) { text = box->text(); });
    press(Qt::Key_F8);
    ASSERT_TRUE(waitUntil([&] { return *answered; }));
    // F8 with no company selected asks for one.
    EXPECT_EQ(text, "Select Firm Name which u want to change Financial Year");

    EXPECT_TRUE(frame->isVisible());
    press(Qt::Key_Escape);
    EXPECT_FALSE(frame->isVisible());
}

TEST_F(CompanyListWindowTest, PathBoxWalksAnotherFolderWithoutStoringIt)
{
    makeUsualFolder();
    QTemporaryDir elsewhere;
    // A folder outside the data folder holding a copy of Sunrise's database.
    const QString other = QDir(elsewhere.path()).filePath("Books");
    QDir().mkpath(other);
    QFile::copy(sunrise + "/Zevaverezu12.mdb", other + "/Zevaverezu12.mdb");
    openList();
    auto* path = named<QLineEdit>("txtPath");
    path->selectAll();
    typeText(path, other);
    press(Qt::Key_Return, path);
    waitFilled();
    EXPECT_EQ(listed(), QStringList{"Sunrise Traders"});
    // The row's folder is the typed folder, not one under the data path.
    EXPECT_EQ(lv1->topLevelItem(0)->text(CompanyListWindow::ColPath), other);
    // The stored data path setting is left as "Data".
    EXPECT_EQ(dataPathSetting(*session.CompanyListDb), "Data");

    QString text;
    auto answered = answerNextMessageBox([&](QMessageBox* box) { text = box->text(); });
    path->selectAll();
    typeText(path, other + "/missing");
    press(Qt::Key_Return, path);
    ASSERT_TRUE(waitUntil([&] { return *answered; }));
    // A missing folder reports the walk's failure 76 with its text, and the list empties.
    EXPECT_EQ(text, "Error 76\nPath not found");
    waitFilled();
    EXPECT_EQ(listed(), QStringList{});
}

TEST_F(CompanyListWindowTest, CloseEndsTheProgram)
{
    openList();
    click(named("cmdclose"));
    EXPECT_FALSE(frame->isVisible());
}

TEST_F(CompanyListWindowTest, EachCompanyWindowOpensAtTheTopLeftCorner)
{
    makeUsualFolder();
    openList();
    // Some of these windows read the open company, so one is opened first.
    ASSERT_TRUE(openCompany(session, sunrise));
    for (const char* name :
         {"frmCompanyList", "frmCreateCompany", "frmCompanyInformation", "frmResetFinancialYear", "frmFreezeData"}) {
        ASSERT_NE(registry.open(name), nullptr) << name;
        QApplication::processEvents();
        // Each window's sub-window starts at the top-left of the area.
        EXPECT_EQ(registry.subWindow(name)->pos(), QPoint(0, 0)) << name;
    }
}

TEST_F(CompanyListWindowTest, NewCompanyLeadsToCreationAndBack)
{
    openList();
    click(named("cmdNew"));
    // New closes the list and opens the creation window, so the test waits for the list to leave
    // the registry.
    ASSERT_TRUE(waitUntil([this] { return registry.window("frmCompanyList") == nullptr; }));
    QWidget* create = registry.window("frmCreateCompany");
    ASSERT_TRUE(create);
    // Esc in the creation window asks for the list, which the registry opens again.
    pressKey(control(create, "txtCompanyName"), Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([this] { return registry.window("frmCompanyList") != nullptr; }));
    EXPECT_TRUE(registry.window("frmCompanyList")->isVisible());
}

}  // namespace
}  // namespace corvane

#include "companylistwindow_test.moc"
