#pragma once
// Settings of the installation that are not in its databases: the web
// addresses the program opens. They live in "Corvane.ini" in the program
// folder (group "Web"); a missing file or key gives the default below.
//
//   [Web]
//   GstPortalAddress=https://www.gst.gov.in/

#include <QString>

namespace corvane {

inline const QString kInstallationSettingsFile = QStringLiteral("Corvane.ini");

struct WebAddresses {
    QString feedbackForm;     ///< FeedbackFormAddress: the maker's feedback form (no default)
    QString liveChatPage;     ///< LiveChatPageAddress: the live-chat pop-out page (no default)
    QString gstPortal;        ///< GstPortalAddress: the GST portal's home page
    QString ewayBillLogin;    ///< EwayBillLoginAddress: the e-way-bill portal's login page
};

[[nodiscard]] WebAddresses readWebAddresses(const QString& programFolder);

}  // namespace corvane
