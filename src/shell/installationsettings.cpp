/*
 * Reads the program's web addresses from the INI file in the given program folder, group Web. The
 * two portal addresses fall back to built-in defaults, while the feedback and live-chat addresses
 * come back empty when unset.
 */
#include "shell/installationsettings.h"

#include <QDir>
#include <QSettings>

namespace corvane {

WebAddresses readWebAddresses(const QString& programFolder)
{
    QSettings settings(QDir(programFolder).filePath(kInstallationSettingsFile), QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("Web"));
    WebAddresses a;
    a.feedbackForm = settings.value(QStringLiteral("FeedbackFormAddress")).toString();
    a.liveChatPage = settings.value(QStringLiteral("LiveChatPageAddress")).toString();
    a.gstPortal = settings.value(QStringLiteral("GstPortalAddress"), QStringLiteral("https://www.gst.gov.in/")).toString();
    a.ewayBillLogin = settings.value(QStringLiteral("EwayBillLoginAddress"), QStringLiteral("https://ewaybillgst.gov.in/Login.aspx")).toString();
    return a;
}

}  // namespace corvane
