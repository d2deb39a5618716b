#pragma once
// The installation's own settings, kept in "Corvane.ini" in the program folder
// beside the program-wide databases. The build writes the file with its
// defaults when it is missing; an installation changes a value by editing it.
//
//   [Installation]
//   DefaultSuperUserName=a        first user offered by company creation
//   DefaultSuperUserPassword=a    that user's password when none is typed
//   SecretKey=<64 hex digits>     key protecting stored outside-account passwords
//   MailSettingsHost=...          host of the mail provider's account page
//
// Every workstation that opens the installation's companies reads the same
// file, so a password protected on one can be read back on another.

#include <QByteArray>
#include <QString>

namespace corvane {

class InstallationSettings {
public:
    /// The settings file of the installation whose program folder is given.
    explicit InstallationSettings(QString programFolder);

    /// File name of the settings file inside the program folder.
    static QString fileName();

    [[nodiscard]] QString path() const;

    [[nodiscard]] QString defaultSuperUserName() const;
    [[nodiscard]] QString defaultSuperUserPassword() const;
    [[nodiscard]] QString mailSettingsHost() const;

    /// Web pages the main frame opens: the maker's feedback form and live-chat
    /// page (no default: nothing opens until set), the GST portal's home page
    /// and the e-way-bill portal's login page.
    [[nodiscard]] QString feedbackFormAddress() const;
    [[nodiscard]] QString liveChatPageAddress() const;
    [[nodiscard]] QString gstPortalAddress() const;
    [[nodiscard]] QString ewayBillLoginAddress() const;

    /// The maker's web service that serves the what's-new feed, as
    /// "http://host[:port]" (no default: the feed cannot be fetched until set),
    /// and the "host:port" the home panel connects to to tell whether the
    /// machine is online (none by default: then nothing is contacted and the
    /// machine's own network state answers).
    [[nodiscard]] QString whatsNewServiceAddress() const;
    [[nodiscard]] QString onlineCheckAddress() const;

    /// The 32-byte key of `ProtectStoredSecret`. When the file holds none yet,
    /// a random key is made and written to the file, so it is made only once.
    /// Throws std::runtime_error when no key can be kept (the file cannot be written).
    [[nodiscard]] QByteArray secretKey() const;

private:
    [[nodiscard]] QString value(const QString& key, const QString& fallback) const;

    QString programFolder_;
};

}  // namespace corvane
