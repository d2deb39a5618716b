#pragma once
// The diary window `frmWriteDiary`: opens on today's date with the text saved
// last for today or an earlier date, and saves the typed text under the
// picked date, replacing what that date held (see diary.h). The box "Always
// show this at Startup" only shows the company's start-up switch.

#include "shell/session.h"

#include <QWidget>

class QCheckBox;
class QDateEdit;
class QPlainTextEdit;

namespace corvane {

class DiaryWindow : public QWidget {
    Q_OBJECT
public:
    explicit DiaryWindow(Session& session, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void load();
    void save();

    Session& session_;
    QDateEdit* date_ = nullptr;       ///< dtp1
    QPlainTextEdit* text_ = nullptr;  ///< txtDiary
    QCheckBox* startup_ = nullptr;    ///< Check1
    bool placed_ = false;
};

}  // namespace corvane
