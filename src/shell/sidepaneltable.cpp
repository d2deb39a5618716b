/*
 * Builds, once, the table of the side panel's labels. Each entry pairs an element index with a
 * caption and a shell command. Most entries come from a helper that makes a ShowWindow command
 * with an optional window mode. Three are headings with their own command or none. A final pass
 * adjusts the feedback entry. The table is then kept in a function-local static and returned by
 * reference.
 */
#include "shell/sidepaneltable.h"

namespace corvane {
namespace {

// A plain row: no tool tip, not a heading, and a ShowWindow command for the named window with the
// given mode. An empty mode is the default.
SidePanelLabel show(int index, const char* caption, const char* window, WindowMode mode = {})
{
    return {index, QString::fromLatin1(caption), QString(), false, {ShellAction::ShowWindow, QString::fromLatin1(window), std::move(mode)}};
}

std::vector<SidePanelLabel> buildLabels()
{
    // The sale register's mode sets only the header and caption; it leaves tranType empty.
    WindowMode saleRegister;
    saleRegister.header = QStringLiteral("SALE REGISTER");
    saleRegister.caption = QStringLiteral("SALE REGISTER");
    // The label tells the quick entry window its type but, unlike the menu
    // item, neither lists again nor moves the focus.
    WindowMode quickReceipt;
    quickReceipt.tranType = QStringLiteral("Quick Receipt");
    quickReceipt.header = QStringLiteral("QUICK RECEIPT");
    quickReceipt.caption = QStringLiteral("QUICK RECEIPT");
    WindowMode journal;
    journal.caption = QStringLiteral("JOURNAL");
    journal.header = QStringLiteral("JOURNAL");
    journal.tranType = QStringLiteral("Journal");

    // The order here is the order on the panel. The index field alone sets the label slot and
    // which command a click runs.
    std::vector<SidePanelLabel> labels = {
        show(1, "Ctrl + A - Account", "frmAddressBook"),
        show(2, "Ctrl + I - Items", "frmItemsList"),
        show(3, "Ctrl + S - Sale", "frmSaleBillList"),
        show(4, "Ctrl + Q - POS", "frmPOSGST"),
        show(5, "Ctrl + R -  Sale Register", "frmSaleRegister", saleRegister),
        show(6, "F6 - Quick Receipt", "frmQuickPayment", quickReceipt),
        show(7, "F7 - Journal Entry", "frmPayment", journal),
        show(8, "Ctrl + D - Day Book", "frmCashBook"),
        show(9, "Ctrl + Q - POS", "frmPOSRegister"),
        show(10, "Ctrl + G - POS Register", "frmPOSRegister"),
        show(11, "Ctrl + Z - SMS Templates", "frmSMSTemplate"),
        show(12, "Ctrl + Y  -  Outstanding", "frmOutstanding"),
        show(13, "Ctrl + L  -  Ledger", "frmLedgerList"),
        show(14, "Alt + G - GSTR-1", "frmGSTReport1"),
        show(15, "Ctrl + T - GSTR-3B", "frmGSTR3B"),
        show(16, "Ctrl + O -Options", "frmOptions"),
        show(17, "Ctrl + W - POS Summary", "frmPOSSummary"),
        show(18, "Alt + G - GST Reports", "frmGSTReport1"),
        show(19, "Alt + W - Diary", "frmWriteDiary"),
        show(21, "F11 - Calculator ", "frmCalculator"),
        show(23, "Feedback && Rating", "frmFeedbackRating"),
        {20, QStringLiteral("Traning Videos"), QString(), true, {}},
        {22, QStringLiteral("GST Portal"), QString(), true, {ShellAction::GstPortal, {}, {}}},
        {0, QStringLiteral("E-Way Bill Website "), QString(), true, {ShellAction::EwayBillWebsite, {}, {}}},
    };
    // Index 23 is built as a plain row and then turned into a heading with a tool tip. It keeps
    // its ShowWindow command, so clicking it still opens frmFeedbackRating.
    for (SidePanelLabel& label : labels) {
        if (label.index == 23) {
            label.toolTip = QStringLiteral("Send your feedback");
            label.heading = true;
        }
    }
    return labels;
}

}  // namespace

const std::vector<SidePanelLabel>& sidePanelLabels()
{
    // Built on the first call only. Later calls return the same vector, so the references the
    // panel keeps stay valid for the whole run.
    static const std::vector<SidePanelLabel> labels = buildLabels();
    return labels;
}

}  // namespace corvane
