#pragma once
// The values every window shares for the life of the program: the open
// databases, the logged-in user, the open company and its financial year, the
// party of the bill being entered, the record a list asks a loader to open and
// the hand-over from a saving window to the bill print dialog.
//
// One `Session` is made by the program's entry routine and handed to every
// window. Values start empty (handles null) and are never cleared: each stays
// until its writer replaces it, so after Close Company the closed company's
// name is still readable until the next login.

#include "platform/database.h"

#include <QString>
#include <QVariant>

namespace corvane {

struct Session {
    // Database handles.
    DatabasePtr CompanyDb;             ///< the open company's Zevaverezu12.mdb
    DatabasePtr CompanyListDb;         ///< Companies12.mdb: company register, print staging
    DatabasePtr PackageDb;             ///< Package.mdb: the branding row
    DatabasePtr BarcodeDb;             ///< BarDb/dbCake.mdb: barcode labels
    DatabasePtr SmsDb;                 ///< SMS.mdb, or null when the file is missing
    DatabasePtr InfoDb;                ///< DBInfo.mdb: what's-new feed, update notice
    DatabasePtr OtherCompanyDb;        ///< another company's database, read by the company list
    DatabasePtr TemplateDb;            ///< the template company database during creation
    DatabasePtr CompanyAdoConnection;  ///< second connection to the open company's database

    // User and login.
    QString LoginUserID;        ///< Users.UserID of the logged-in user
    QString LoginUserName;      ///< Users.UserName
    QString EntryUserName;      ///< the user's name as saved rows store it (same as LoginUserName)
    QString LoginUserPosition;  ///< "SUPER USER" or a position name
    QString CurrentLoginNo;     ///< LoginNo of this session's Login row

    // Open company and financial year.
    QString CompanyFolder;        ///< folder holding the open company's database
    QString CurrentCompanyName;   ///< Company.CompanyName
    QString CompanyStateCode;     ///< two-digit GST state code (Company.SubName)
    QString CompanyGSTIN;         ///< Company.DutyType
    QString CompanyCountry;       ///< Company.Country
    QString CompanyEmail;         ///< Company.email, the sender mail account
    QString CompanyMailPassword;  ///< the mail account's password, plain in memory only
    QString PreviousYearDbPath;   ///< Company.OM1
    QString FyStartYear;          ///< "yyyy" of FinancialYear.StartDate
    QString FyEndYear;            ///< "yyyy" of FinancialYear.EndDate
    QString BuildStamp;           ///< the program's build stamp, set by the main frame

    // Record to open, print hand-over and party of the current bill.
    QVariant OpenVoucherID;        ///< id of the record a loader is to open
    QString EditContext;           ///< how the loader finds it and who asked
    QString EditLookupName;        ///< name to look the record up by
    QString PrintTransactionType;  ///< whose print formats the print dialog lists
    QString LastBillNo;
    QString LastBillDate;    ///< dd-MM-yyyy
    QString LastBillAmount;
    QString PartyGSTIN;
    QString PartyStateCode;
    QString PartyCity;
    QString PartyMobile;
    QString PartyEmail;
    QString SmsGatewayUrlPart1;  ///< Options.OM1
    QString SmsGatewayUrlPart2;  ///< Options.OT9, between part 1 and the mobile number
    QString SmsGatewayUrlPart3;  ///< Options.OT10, between the mobile number and the message

    // Where the program lives: the folder of the program-wide databases.
    QString ProgramFolder;
};

}  // namespace corvane
