#pragma once
// The diary: one free text per date in the company's `Diary` table. Dates are
// stored as "yyyy-MM-dd" and compared as dates; saving a date's text replaces
// whatever that date held, so a date has at most one row.
//
// The `Options.OT40` switch ("Y") makes the login open the diary by itself.

#include "platform/database.h"

#include <QDate>
#include <QString>

#include <optional>

namespace corvane {

class DiaryBook {
public:
    explicit DiaryBook(Database& companyDb) : db_(companyDb) {}

    /// The text saved last among the entries dated on or before `date` (the
    /// most recently written one, not the latest date), or "" when none.
    /// Throws DbError.
    [[nodiscard]] QString latestOnOrBefore(const QDate& date) const;

    /// Stores `text` under `date`, removing that date's earlier entries, in one
    /// transaction. Throws DbError; nothing changes then.
    void save(const QDate& date, const QString& text);

    /// The start-up switch as the diary window ticks its box: true for "Y",
    /// false for "N", nothing for any other value or when there is no row.
    /// Throws DbError.
    [[nodiscard]] std::optional<bool> startupSetting() const;

private:
    Database& db_;
};

}  // namespace corvane
