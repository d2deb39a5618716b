/*
 * Builds the main menu once, as a flat table of MenuEntry rows in menu-bar order, and derives
 * displayed captions and the list of company menus from it. MenuBuilder keeps the name of the menu
 * being filled, so each call adds one entry whose parent is that menu; top starts a new top menu,
 * and submenu and endSubmenu switch into a popup and back out. MainFrame walks the table in order
 * to build its menus, which relies on each parent preceding its children.
 */
#include "shell/menutable.h"

#include <QRegularExpression>

namespace corvane {
namespace {

class MenuBuilder {
public:
    // Filled in call order, which is the order in which the menus show their entries.
    std::vector<MenuEntry> entries;

    void top(const char* name, const char* caption)
    {
        // A top menu becomes the current menu and has an empty parent.
        current_ = QString::fromLatin1(name);
        add({QString(), current_, -1, QString::fromLatin1(caption), QString(), MenuKind::TopMenu, {}});
    }
    /// Entries after this go into the submenu `name` until `endSubmenu()`.
    void submenu(const char* name, const char* caption)
    {
        add({current_, QString::fromLatin1(name), -1, QString::fromLatin1(caption), QString(), MenuKind::Submenu, {}});
        // outer_ holds one name, so endSubmenu undoes only the latest submenu; the table nests one
        // level deep.
        outer_ = current_;
        current_ = QString::fromLatin1(name);
    }
    void endSubmenu() { current_ = outer_; }

    void sideBar(const char* name, const char* caption, int index = -1)
    {
        add({current_, QString::fromLatin1(name), index, QString::fromLatin1(caption), QString(), MenuKind::SideBar, {}});
    }
    void separator(const char* name, int index = -1)
    {
        // Separators carry the caption "-", which plainMenuCaption turns into empty text.
        add({current_, QString::fromLatin1(name), index, QStringLiteral("-"), QString(), MenuKind::Separator, {}});
    }
    void heading(const char* name, const char* caption)
    {
        add({current_, QString::fromLatin1(name), -1, QString::fromLatin1(caption), QString(), MenuKind::Heading, {}});
    }
    // mode defaults to an empty WindowMode and index to -1, the value menuItem uses by default for
    // an item that shares its name with no other.
    void show(const char* name, const char* caption, const char* key, const char* window, WindowMode mode = {}, int index = -1)
    {
        add({current_, QString::fromLatin1(name), index, QString::fromLatin1(caption), QString::fromLatin1(key), MenuKind::Item,
             {ShellAction::ShowWindow, QString::fromLatin1(window), std::move(mode)}});
    }
    void action(const char* name, const char* caption, ShellAction what)
    {
        // Non-window actions carry no window name, an empty mode and no shortcut key.
        add({current_, QString::fromLatin1(name), -1, QString::fromLatin1(caption), QString(), MenuKind::Item, {what, {}, {}}});
    }

private:
    void add(MenuEntry e) { entries.push_back(std::move(e)); }
    QString current_;
    QString outer_;
};

// Sets only the header, leaving every other mode field at its default.
WindowMode headerMode(const char* header)
{
    WindowMode m;
    m.header = QString::fromLatin1(header);
    return m;
}

// Puts the same text in header1 and header, so the four Company Vs. items open one window,
// frmSaleSummaryCompanyCustomer, under four headers.
WindowMode companyVersusMode(const char* header)
{
    WindowMode m;
    m.header1 = QString::fromLatin1(header);
    m.header = QString::fromLatin1(header);
    return m;
}

std::vector<MenuEntry> buildMenuTable()
{
    MenuBuilder b;

    // Company is the one top menu usable while logged out; companyMenus lists all the others.
    b.top("File", "&Company");
    b.sideBar("mnucomanybar", "{SIDEBAR:TEXT|CAPTION:Company|Font:Arial|BOLD|Fsize:12|Fcolor:16777215|Bcolor:155|Gradient}");
    b.action("Open", "{IMG:2}&Open", ShellAction::OpenCompanyList);
    // Backup and Delete Company carry NoWindow, so refreshAvailability keeps them disabled and run
    // ignores them.
    b.action("backup", "{IMG:3}&Backup", ShellAction::NoWindow);
    b.action("mnudelcompany", "Delete Company", ShellAction::NoWindow);
    // Exit opens the company list rather than ending the program; see MainFrame::run.
    b.action("Exit", "{IMG:6}E&xit", ShellAction::Exit);

    b.top("mnuAdministration", "M&asters");
    b.sideBar("mnumastervar", "{SIDEBAR:TEXT|CAPTION:Masters|Font:Arial|BOLD|Fsize:12|Fcolor:16777215|Bcolor:255|Gradient}");
    // Entries up to endSubmenu go into Account; their topMenu is still mnuAdministration.
    b.submenu("Account", "{IMG:6}&Account");
    b.sideBar("mnuSideBar11", "{SIDEBAR:TEXT|CAPTION:Address Book|Font:Arial|BOLD|Fsize:12|Fcolor:16777215|Bcolor:255|Gradient}");
    // Shortcut texts are parsed with QKeySequence when the menus are built; an empty text sets no
    // shortcut.
    b.show("mnuAddressBook", "List Of Account", "Ctrl+A", "frmAddressBook");
    b.show("mnuListOfState", "List of State", "", "frmStateList");
    b.show("mnuCity", "City", "", "frmCity");
    b.show("mnuArea", "Area", "", "frmArea");
    b.show("mnuGroupWiseAccountList", "Group Wise Account List", "", "frmGroupWiseListAccount");
    b.endSubmenu();
    b.show("mnuaccountgroup", "{IMG:7}Account Group", "", "frmAccountsGroup");
    b.action("mnuopbaleditor", "Opening Balance Editor", ShellAction::NoWindow);
    b.separator("mnuline12");
    b.show("mnuItem", "{IMG:8}Item", "Ctrl+I", "frmItemsList");
    b.show("mnuItemGroup", "{IMG:12}Item Group", "", "frmItemGroup");
    b.show("mnuItemCompany", "{IMG:13}Item Company", "", "frmItemCompany");
    b.action("mnubillsundry", "{IMG:9}Bill Sundry ", ShellAction::NoWindow);
    b.show("mnuunit", "{IMG:2}Unit", "", "frmUnit");
    b.show("mnuSalt", "&Salt", "", "frmSalt");
    b.show("mnuvatsalb", "{IMG:11}Tax Slab", "", "frmGSTSlab");
    b.show("mnustdnarration", "Std. Narration", "", "frmStdNarration");
    b.show("mnusaletype", "Sale Type", "", "frmSaleTypeList");
    b.separator("mnuline1");
    b.show("mnuuser", "User", "", "frmUsers");
    // applyLogin shows mnuPosition only for the SUPER USER position.
    b.show("mnuPosition", "User Profile", "", "frmPosition");
    b.show("mnucommpanyinfo", "Company Info.", "", "frmCompanyInformation");
    b.action("mnuclosecompany", "Close Company", ShellAction::CloseCompany);
    b.separator("mnumun");

    b.top("mnuTransaction", "&Entries");
    b.sideBar("mnuentrybar", "{SIDEBAR:TEXT|CAPTION:Transactions|Font:Arial|BOLD|FSize:10|Fcolor:16777215|Bcolor:255|GRADIENT}");
    // A heading's caption loses its first character, so "-Business / Multi Tax Trading" shows as
    // "Business / Multi Tax Trading".
    b.heading("mnuSepMultiVat", "-Business / Multi Tax Trading");
    b.show("mnusaleIn", "{IMG:50}&Sale", "Ctrl+S", "frmSaleBillList");
    b.show("mnuPOS", "P&OS (Point of Sale)", "Ctrl+Q", "frmPOSGST");
    b.show("mnuQuotations", "Quotations", "", "frmQuotationRegister");
    {
        // Quick Receipt and Journal open frmQuickPayment and frmPayment with modes that set their
        // caption, header and transaction type.
        WindowMode m;
        m.caption = QStringLiteral("QUICK RECEIPT");
        m.tranType = QStringLiteral("Quick Receipt");
        m.header = QStringLiteral("QUICK RECEIPT");
        m.reloadList = true;
        m.focusDate = true;
        b.show("mnuQuickReceipt", "&Quick Receipt", "F6", "frmQuickPayment", m);
    }
    {
        WindowMode m;
        m.caption = QStringLiteral("JOURNAL");
        m.header = QStringLiteral("JOURNAL");
        m.tranType = QStringLiteral("Journal");
        b.show("mnuJournal", "&Journal", "F7", "frmPayment", m);
    }
    b.separator("mins");

    b.top("Reportmenu", "&Reports");
    b.sideBar("mnurebar", "{SIDEBAR:TEXT|CAPTION:Reports|Font:Arial|BOLD|Fsize:12|Fcolor:16777215|Bcolor:255|Gradient}");
    b.heading("mnufinalreoport", "-Final Accounts");
    b.show("mnuoutstadinh", "Outstanding Analysis", "Ctrl+Y", "frmOutstanding");
    // Only the first character goes, so this heading reads "Financial Accounting-".
    b.heading("mmmmm", "-Financial Accounting-");
    b.show("mnudaybook", "Day Book", "Ctrl+D", "frmDayBook");
    b.show("mnudaybookcashbook", "Day Book Cum Cash Book", "Ctrl+B", "frmDayBookDetailed");
    b.show("mnuledger", "&Ledger", "Ctrl+L", "frmLedgerList");
    b.show("mnuLogBook", "L&og Book", "", "frmLogBook");
    b.show("mnuMonthlySummary", "&Monthly Summary", "", "frmMonthlySummary");
    b.heading("mnuReg23", "-Registers");
    {
        // The item's caption names quick receipts, so it opens the register
        // under the heading that makes it list them.
        WindowMode m;
        m.caption = QStringLiteral("QUICK RECEIPT");
        m.header = QStringLiteral("QUICK RECEIPT REGISTER");
        b.show("mnuQuickReceiptRegister", "Quick Receipt Register", "", "frmQuickPaymentRegister", m);
    }
    {
        WindowMode m;
        m.header = QStringLiteral("SALE REGISTER");
        m.caption = QStringLiteral("SALE REGISTER");
        // The mnuSaleReg items share one name and are told apart by index: 2, 3, 15, 18, 19, 29
        // and 30. The indexes need not be consecutive, since menuItem matches them exactly.
        b.show("mnuSaleReg", "&Sale Register - Detailed", "Ctrl+R", "frmSaleRegister", m, 2);
    }
    b.show("mnuSaleReg", "Continues Ledger", "", "frmContinueLedger", {}, 3);
    b.show("mnuSaleReg", "Company Wise Monthly Sales", "", "frmSaleCompanyWise", {}, 15);
    b.show("mnuSaleReg", "Daily Sale Statement", "", "frmDailySaleStatement", {}, 18);
    b.show("mnuSaleReg", "Sale Statement", "", "frmSaleStatement", {}, 19);
    b.show("mnuSaleReg", "Item Sales Chart", "", "frmItemsSale", {}, 29);
    b.show("mnuSaleReg", "Sale Register Classical", "", "frmSaleRegisterClassical", {}, 30);
    b.heading("mnuPOSM", "-POS Report");
    b.show("mnuPOSRegister", "POS Register", "Ctrl+G", "frmPOSRegister");
    // This item and Customer Vs. Item Sales under Sale Summary open the same window, so menusAllow
    // lets a label for it through while either top menu is shown and enabled.
    b.show("mnuCustomerPOSSummary", "Customer POS Summary", "", "frmSaleSummaryAccountItem");
    b.show("mnuPOSSummary", "POS Summary", "Ctrl+W", "frmPOSSummary");
    b.show("mnuPOSBillBook", "POS Bill Book", "", "frmPOSBillBook");

    b.top("mnuInventoryBooks", "Sale Su&mmary");
    // Every entry of this menu, the side bar and separators included, is named mnuSaleSummary with
    // indexes 0 to 15; menuItem("mnuSaleSummary", 5) gives City Wise.
    b.sideBar("mnuSaleSummary", "{SIDEBAR:TEXT|CAPTION:Sale Summary|Font:Arial|BOLD|FSize:10|Fcolor:16777215|Bcolor:255|GRADIENT}", 0);
    b.show("mnuSaleSummary", "Sale Summary: Item Wise", "", "frmSaleSummary", headerMode("SALE SUMMARY"), 1);
    b.show("mnuSaleSummary", "Sale Summary: Customer Wise", "", "frmSaleSummaryCustomer", {}, 2);
    b.show("mnuSaleSummary", "Sale Summary: Company Wise", "", "frmSaleSummaryCompany", {}, 3);
    b.show("mnuSaleSummary", "Sale Summary: Group Wise", "", "frmSaleSummaryGroup", {}, 4);
    b.show("mnuSaleSummary", "Sale Summary: City Wise", "", "frmSaleSummaryCity", {}, 5);
    b.show("mnuSaleSummary", "Sale Summary: Item Group Wise", "", "frmSaleSummaryItemGroupWise", {}, 6);
    b.show("mnuSaleSummary", "Group Vs. Item Sales", "", "frmSaleSummaryGroupItem", {}, 7);
    b.show("mnuSaleSummary", "Customer Vs. Item Sales", "", "frmSaleSummaryAccountItem", {}, 8);
    b.show("mnuSaleSummary", "City Vs. Item Sales", "", "frmSaleSummaryCityWise", {}, 9);
    // The separators take indexes 10 and 15 in the same set, though menuItem finds only items.
    b.separator("mnuSaleSummary", 10);
    b.show("mnuSaleSummary", "Company Vs. Group Sales", "", "frmSaleSummaryCompanyCustomer", companyVersusMode("COMPANY Vs. GROUP SALES"), 11);
    b.show("mnuSaleSummary", "Company Vs. City Sales", "", "frmSaleSummaryCompanyCustomer", companyVersusMode("COMPANY Vs. CITY SALES"), 12);
    b.show("mnuSaleSummary", "Company Vs. Items Sales", "", "frmSaleSummaryCompanyCustomer", companyVersusMode("COMPANY Vs. ITEM SALES"), 13);
    b.show("mnuSaleSummary", "Company Vs. Customers Sales", "", "frmSaleSummaryCompanyCustomer", companyVersusMode("COMPANY Vs. CUSTOMER SALES"), 14);
    b.separator("mnuSaleSummary", 15);

    b.top("mnuGSTReports", "&GST Reports");
    b.sideBar("mnuGST", "{SIDEBAR:TEXT|CAPTION:GST Reports|Font:Arial|BOLD|FSize:10|Fcolor:16777215|Bcolor:255|GRADIENT}", 0);
    b.show("mnuGSTR1", "GSTR-1", "", "frmGSTReport1");
    b.separator("mnuSideBar1");
    b.show("mnuGSTR3B", "GSTR-3B", "Ctrl+T", "frmGSTR3B");
    b.separator("mnuSideBar7");
    b.show("mnuGSTR4", "GSTR-4", "", "frmGSTR4");
    b.separator("mnuSide45");
    // GSTR-9 is a NoWindow item and stays disabled.
    b.action("mnuGSTR9", "GSTR-9 (Annual Return)", ShellAction::NoWindow);
    b.separator("mnuSide46");
    b.show("mnuGSTAnx1", "GST-1 Anx.1 Beta Version", "", "frmGSTAnxReport");
    b.separator("mnuSideBar9");

    b.top("mnuUtilities", "T&ools");
    b.sideBar("mnuSBar6", "{SIDEBAR:TEXT|CAPTION:Tool|Font:Arial|BOLD|FSize:10|Fcolor:16777215|Bcolor:255|GRADIENT}");
    b.show("mnuReportBuilderTool", "Report Builder Tool", "", "frmDesign");
    b.action("mnuCallRecorder", "Call Recorder", ShellAction::NoWindow);
    b.submenu("mnuOtherReports", "Other &Reports");
    // Other Reports follows the same indexed pattern: side bar 0 and items 1 to 3, all named
    // mnuOther.
    b.sideBar("mnuOther", "{SIDEBAR:TEXT|CAPTION:OtherReport|Font:Arial|BOLD|Fsize:12|Fcolor:16777215|Bcolor:255|Gradient}", 0);
    b.show("mnuOther", "Find Missing Sale Bill No.", "", "frmMissingSaleBillNo", {}, 1);
    b.show("mnuOther", "Find Missing Receipt No.", "", "frmMissingRectNo", {}, 2);
    b.show("mnuOther", "Trace Amount in Ledger", "", "frmTraceAmountInLedger", {}, 3);
    b.endSubmenu();
    b.heading("mnuSeps11", "-Settings");
    b.show("mnuAdditionalFields", "Additional Fields", "", "frmAdditional");
    b.show("mnuDiscountSetting", "Discount Setting", "", "frmDiscountSetting");
    // Pellardo starts a program from the installation folder instead of opening a window.
    b.action("mnuPellardo", "Pellardo", ShellAction::StartPellardo);
    b.show("mnuOptions", "{IMG:61}&Options", "Ctrl+O", "frmOptions");
    b.action("mnuSystemSettings", "System Settings", ShellAction::NoWindow);
    b.show("mnuVoucherNumbering", "Voucher Numbering", "", "frmVoucherNumbering");
    b.show("mnuWriteDiary", "&Diary", "", "frmWriteDiary");
    b.show("mnuResetFinancialYear", "Reset Financial Year", "", "frmResetFinancialYear");
    b.show("mnuCalculator", "{IMG:8}&Calculator", "F11", "frmCalculator");

    // Help is a company menu too, so it is disabled while logged out.
    b.top("mnuhelp", "&Help");
    b.sideBar("mnuheoc", "{SIDEBAR:TEXT|CAPTION:Help|Font:Arial|BOLD|Fsize:12|Fcolor:16777215|Bcolor:255|Gradient}");
    b.show("mnuWhatsNew", "Whats New", "", "frmVideos");
    b.show("mnuUpdateMasterBalance", "Re-Indexing Master Balance", "F12", "frmUpdateMasterBalance");
    b.show("mnusmstemplate", "SMS Templates", "Ctrl+Z", "frmSMSTemplate");
    b.show("mnufreezedata", "Freeze Data", "", "frmFreezeData");
    b.show("mnuMergeAccount", "Merge Accounts", "", "frmMergeAccounts");
    b.heading("mnuonlinesuport", "-Online Support-");
    b.action("mnuTeamviewer", "Start Teamviewer", ShellAction::StartTeamViewer);
    b.action("mnuAnydesk", "Start AnyDesk", ShellAction::StartAnyDesk);
    b.action("mnuvisitourwebste", "Visit Our Website", ShellAction::VisitWebsite);
    b.action("mnulivechat", "Live Chat", ShellAction::LiveChat);
    b.action("mnusendfeedkback", "Send Feedback", ShellAction::SendFeedback);
    b.show("mnuSelfTool", "Self Diagnostic Tool", "", "frmSelfDiagnostic");
    b.show("mnuremive", "{IMG:21}Remove Null", "", "frmRemoveNull");
    // About's action is None: available treats it as always enabled, and run returns without doing
    // anything.
    b.action("mnuabout", "{IMG:22}&About", ShellAction::None);

    // Moving the entries out leaves the builder empty; the table is built only once.
    return std::move(b.entries);
}

}  // namespace

const std::vector<MenuEntry>& mainMenuTable()
{
    // Built on first call and kept for the program's lifetime, so the pointers MainFrame stores
    // into it stay valid.
    static const std::vector<MenuEntry> table = buildMenuTable();
    return table;
}

QString plainMenuCaption(const MenuEntry& entry)
{
    // The picture tag is stripped only at the very start: "{IMG:2}&Open" gives "&Open".
    static const QRegularExpression pictureTag(QStringLiteral("^\\{IMG:\\d+\\}"));
    // Captures the text between |CAPTION: and the next | or }, in any letter case:
    // "...|CAPTION:Sale Summary|Font..." gives "Sale Summary"; no match gives empty text.
    static const QRegularExpression sideBarCaption(QStringLiteral("\\|CAPTION:([^|}]*)"), QRegularExpression::CaseInsensitiveOption);
    // text is a copy, because remove changes the string it is called on.
    QString text = entry.caption;
    switch (entry.kind) {
    case MenuKind::SideBar: {
        const QRegularExpressionMatch m = sideBarCaption.match(text);
        return m.hasMatch() ? m.captured(1) : QString();
    }
    case MenuKind::Heading:
        return text.mid(1);
    case MenuKind::Separator:
        return QString();
    default:
        // Items, top menus and submenus keep their & accelerator marks; only the picture tag goes.
        return text.remove(pictureTag);
    }
}

const std::vector<QString>& companyMenus()
{
    // The seven top menus other than File, which Disale and applyLogin look up by name one by one.
    static const std::vector<QString> menus = {
        QStringLiteral("mnuAdministration"), QStringLiteral("mnuTransaction"), QStringLiteral("Reportmenu"),
        QStringLiteral("mnuUtilities"),      QStringLiteral("mnuInventoryBooks"), QStringLiteral("mnuGSTReports"),
        QStringLiteral("mnuhelp"),
    };
    return menus;
}

}  // namespace corvane
