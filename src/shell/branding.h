#pragma once
// The installation's branding row: the `Develop` table of Package.mdb, one row
// prepared with the installation and only ever read by the program. It holds
// the pictures of the splash and the main frame, the dealer's name and contact
// texts, the web pages the Help menu opens and two switches of the home panel.

#include "platform/database.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace corvane {

struct Develop {
    QByteArray SplashPicture;  ///< a whole picture file: the splash's background
    QByteArray MainPicture;    ///< a whole picture file: behind the main frame's windows
    QString Company;           ///< the dealer's company name
    QString mobile;            ///< the dealer's contact numbers
    QString email;
    QString Website;  ///< shown as text
    QString CSTNo;    ///< the dealer's partner code
    QString OM1;      ///< SMS gateway request parts used by the bill print dialog
    QString OM2;      ///< web site opened by Help > Visit Our Website
    QString OM3;      ///< live-chat page
    QString OM5;      ///< text appended to the SMS carrying a bill's PDF link
    QString OT3;
    QString OT4;
    QString OT7;  ///< empty or "N": the home panel shows its calendar page
    QString OT8;  ///< empty or "N": the home panel shows the dealer's lines

    /// Picture column by name ("SplashPicture" or "MainPicture").
    [[nodiscard]] const QByteArray& picture(const QString& column) const;
};

/// Reads the first `Develop` row; nothing when the table has no row. Throws
/// DbError when the table cannot be read (no database, no table).
[[nodiscard]] std::optional<Develop> readDevelop(const Database* packageDb);

}  // namespace corvane
