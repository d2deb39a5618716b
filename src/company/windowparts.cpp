/*
 * Builds the preset controls shared by the company windows and hands out the open company
 * database. Each control helper creates its control through namedControl, so the objectName is set
 * before its own settings are applied. openCompanyDatabase throws a DbError with kDbCantOpen when
 * the session has no company open.
 */
#include "company/windowparts.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPlainTextEdit>

namespace corvane {

QDateEdit* boxDatePicker(QWidget* parent, const char* name)
{
    auto* picker = namedControl<QDateEdit>(parent, name);
    picker->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    picker->setCalendarPopup(true);
    return picker;
}

QComboBox* typedComboBox(QWidget* parent, const char* name)
{
    auto* combo = namedControl<QComboBox>(parent, name);
    combo->setEditable(true);
    // NoInsert stops Enter from adding the typed text to the list as a new item.
    combo->setInsertPolicy(QComboBox::NoInsert);
    return combo;
}

QPlainTextEdit* multiLineBox(QWidget* parent, const char* name)
{
    auto* box = namedControl<QPlainTextEdit>(parent, name);
    box->setTabChangesFocus(true);
    return box;
}

QLabel* headingLabel(QWidget* parent, const QString& text)
{
    auto* heading = new QLabel(text, parent);
    QFont font = heading->font();
    font.setBold(true);
    font.setPointSize(font.pointSize() + 4);
    heading->setFont(font);
    return heading;
}

Database& openCompanyDatabase(Session& session, const QString& doing)
{
    if (!session.CompanyDb)
        throw DbError(kDbCantOpen, QStringLiteral("No company is open"), doing);
    return *session.CompanyDb;
}

}  // namespace corvane
