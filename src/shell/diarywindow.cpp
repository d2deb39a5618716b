/*
 * Builds the diary form: a date picker, a text box, the start-up check box and two buttons in one
 * grid. load() fills it once, at construction. save() writes through DiaryBook and reports either
 * success or the DbError's text with showInformation. The window is centred on its first show
 * only, and Esc closes it.
 */
#include "shell/diarywindow.h"

#include "shell/diary.h"
#include "shell/infobox.h"
#include "shell/namedlabel.h"
#include "shell/windowplacement.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace corvane {

DiaryWindow::DiaryWindow(Session& session, QWidget* parent) : QWidget(parent), session_(session)
{
    setObjectName(QStringLiteral("frmWriteDiary"));
    setWindowTitle(QStringLiteral("Write to Diary"));

    date_ = new QDateEdit(this);
    date_->setObjectName(QStringLiteral("dtp1"));
    date_->setCalendarPopup(true);
    date_->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("txtDiary"));
    // Tab moves the focus on instead of typing a tab character into the diary text.
    text_->setTabChangesFocus(true);
    startup_ = new QCheckBox(QStringLiteral("Always show this at Startup"), this);
    startup_->setObjectName(QStringLiteral("Check1"));
    auto* save = new QPushButton(QStringLiteral("&Save Diary"), this);
    save->setObjectName(QStringLiteral("cmdnew"));
    auto* close = new QPushButton(QStringLiteral("&Close/Cancel"), this);
    close->setObjectName(QStringLiteral("VeskButtons_H1"));

    auto* heading = namedLabel(QStringLiteral("Label1"), QStringLiteral("Write to Diary"), this);
    QFont font = heading->font();
    font.setBold(true);
    // The heading is bold and four points larger than the default font.
    font.setPointSize(font.pointSize() + 4);
    heading->setFont(font);

    auto* grid = new QGridLayout(this);
    grid->addWidget(heading, 0, 0, 1, 2);
    grid->addWidget(namedLabel(QStringLiteral("Label3"), QStringLiteral("Date"), this), 1, 0);
    grid->addWidget(date_, 1, 1);
    grid->addWidget(text_, 2, 0, 1, 2);
    grid->addWidget(startup_, 3, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(close);
    grid->addLayout(buttons, 4, 0, 1, 2);
    resize(460, 360);

    connect(save, &QPushButton::clicked, this, &DiaryWindow::save);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    // load() runs only here. Picking another date later does not reload that date's text.
    load();
}

void DiaryWindow::load()
{
    // The date is set before the company check, so the picker shows today even when no company is
    // open.
    date_->setDate(QDate::currentDate());
    if (!session_.CompanyDb)
        return;
    DiaryBook diary(*session_.CompanyDb);
    try {
        text_->setPlainText(diary.latestOnOrBefore(date_->date()));
        // The box changes only for "Y" or "N"; otherwise it keeps the unticked state it was
        // created with.
        if (const std::optional<bool> setting = diary.startupSetting())
            startup_->setChecked(*setting);
    } catch (const DbError& e) {
        showInformation(this, errorMessageText(e));
    }
}

void DiaryWindow::save()
{
    try {
        // A missing company is turned into a DbError so it takes the same path as a failed write:
        // the message is shown and the text is kept.
        if (!session_.CompanyDb)
            throw DbError(0, QStringLiteral("No company is open"), QStringLiteral("saving the diary"));
        DiaryBook(*session_.CompanyDb).save(date_->date(), text_->toPlainText());
    } catch (const DbError& e) {
        showInformation(this, errorMessageText(e));
        // Returning here leaves the typed text in the box after a failure, so it can be saved
        // again.
        return;
    }
    showInformation(this, QStringLiteral("Record has been saved"));
    // Only the text is cleared after a successful save; the picker keeps the date just saved.
    text_->clear();
}

void DiaryWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // placed_ limits centring to the first show, so a window the user has moved is not re-centred
    // when it is shown again.
    if (!placed_) {
        placed_ = true;
        centreInWindowArea(this);
    }
}

void DiaryWindow::keyPressEvent(QKeyEvent* event)
{
    // Esc reaching the window closes it; every other key goes to QWidget's default handling.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace corvane
