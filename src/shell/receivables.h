#pragma once
// The home panel's receivable line: every party account with money to
// receive, by name, with its city and balance, as one scrolling text:
//
//    , Star Traders-Pune Bal :-15000.00 , City Stores-Delhi Bal :-2500.50
//
// Party accounts are those whose own group is one of the predefined party
// groups (16, 17, 99, 100); accounts of groups placed under them are not.
// A balance is the opening balance (debit positive, credit negative) plus all
// debit postings minus all credit postings, whatever their type or date.

#include "platform/database.h"

#include <QString>

#include <optional>

namespace corvane {

/// The line, and the error box text when building stopped early.
struct ReceivableText {
    QString text;                 ///< built so far; "" when no account is listed
    std::optional<QString> error; ///< "Error <n>\r <description>" when a step failed
};

/// Builds the receivable line from the open company's database. Accounts come
/// in name order; those with a zero or credit balance are left out. An account
/// without an opening balance value stops the build there, as does a failing
/// query: the accounts before it stay in the text.
[[nodiscard]] ReceivableText LoadReceivable(const Database& companyDb);

}  // namespace corvane
