#pragma once
// The positions window `frmPosition` ("USER PROFILE"): creates, changes and
// deletes positions and their rights matrix (positionstore.h). The Save
// button `cmdNew` carries the edit state in its caption: "&New" (idle),
// "&Save" (a new position is being entered), "&Update" (a stored one is loaded).

#include "shell/session.h"

#include <QHash>
#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTreeWidget;

namespace corvane {

class Button;

class PositionWindow : public QWidget {
    Q_OBJECT
public:
    explicit PositionWindow(Session& session, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeList();
    QWidget* buildRights();
    QCheckBox* rightBox(const QString& name, const QString& caption = QString());
    void fillList();
    void setOpeningStates();
    void setPanelsEnabled(bool enabled);
    void newOrSave();
    void deletePosition();
    void loadSelected();

    Session& session_;
    Button* cmdNew_;
    Button* cmdExport_;
    Button* cmdDelete_;
    Button* cmdClose_;
    QLineEdit* txtPositionID_;
    QGroupBox* fraPositionInformation_;
    QLineEdit* txtPositionName_;
    QGroupBox* fraRights_;
    QGroupBox* fraList_;
    QLabel* lblList_;
    QTreeWidget* lv1_;
    QHash<QString, QCheckBox*> boxes_;
};

}  // namespace corvane
