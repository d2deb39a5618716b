/*
 * Reads installation-wide settings from an INI file in the program folder, each key under the
 * Installation group, with a fallback when the key is missing. Every read opens the file afresh,
 * so edits made while the program runs are seen. secretKey is the one method that writes: it
 * creates and stores a random key the first time one is needed.
 */
#include "platform/installationsettings.h"

#include <QDir>
#include <QSettings>

#include <openssl/rand.h>

#include <stdexcept>

namespace corvane {

namespace {
constexpr int kKeyBytes = 32;
const QString kGroup = QStringLiteral("Installation/");

// Only text that decodes to exactly 32 bytes is accepted, as 64 hex digits do. Anything else gives
// an empty key, which secretKey treats as no key and replaces.
QByteArray keyFromText(const QString& text)
{
    const QByteArray key = QByteArray::fromHex(text.toLatin1());
    return key.size() == kKeyBytes ? key : QByteArray();
}
}  // namespace

InstallationSettings::InstallationSettings(QString programFolder) : programFolder_(std::move(programFolder)) {}

QString InstallationSettings::fileName()
{
    return QStringLiteral("Corvane.ini");
}

QString InstallationSettings::path() const
{
    return QDir(programFolder_).filePath(fileName());
}

QString InstallationSettings::value(const QString& key, const QString& fallback) const
{
    const QSettings settings(path(), QSettings::IniFormat);
    return settings.value(kGroup + key, fallback).toString();
}

QString InstallationSettings::defaultSuperUserName() const
{
    return value(QStringLiteral("DefaultSuperUserName"), QStringLiteral("a"));
}

QString InstallationSettings::defaultSuperUserPassword() const
{
    return value(QStringLiteral("DefaultSuperUserPassword"), QStringLiteral("a"));
}

QString InstallationSettings::mailSettingsHost() const
{
    return value(QStringLiteral("MailSettingsHost"), QStringLiteral("myaccount.google.com"));
}

QString InstallationSettings::feedbackFormAddress() const
{
    return value(QStringLiteral("FeedbackFormAddress"), QString());
}

QString InstallationSettings::liveChatPageAddress() const
{
    return value(QStringLiteral("LiveChatPageAddress"), QString());
}

QString InstallationSettings::gstPortalAddress() const
{
    return value(QStringLiteral("GstPortalAddress"), QStringLiteral("https://www.gst.gov.in/"));
}

QString InstallationSettings::ewayBillLoginAddress() const
{
    return value(QStringLiteral("EwayBillLoginAddress"), QStringLiteral("https://ewaybillgst.gov.in/Login.aspx"));
}

QString InstallationSettings::whatsNewServiceAddress() const
{
    return value(QStringLiteral("WhatsNewServiceAddress"), QString());
}

QString InstallationSettings::onlineCheckAddress() const
{
    return value(QStringLiteral("OnlineCheckAddress"), QString());
}

QByteArray InstallationSettings::secretKey() const
{
    QSettings settings(path(), QSettings::IniFormat);
    const QString name = kGroup + QStringLiteral("SecretKey");
    QByteArray key = keyFromText(settings.value(name).toString());
    if (!key.isEmpty())
        return key;

    // The new key is written as hex, and the file is synced and its status checked before
    // returning, so a key is never handed out without being stored. Later calls then read that
    // same key back.
    key.resize(kKeyBytes);
    if (RAND_bytes(reinterpret_cast<unsigned char*>(key.data()), kKeyBytes) != 1)
        throw std::runtime_error("no random source for the installation's secret key");
    settings.setValue(name, QString::fromLatin1(key.toHex()));
    settings.sync();
    if (settings.status() != QSettings::NoError)
        throw std::runtime_error("cannot write the installation's secret key to " + path().toStdString());
    return key;
}

}  // namespace corvane
