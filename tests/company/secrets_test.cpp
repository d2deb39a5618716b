// The installation settings, the password hash and the stored-secret
// protection that company creation and company information rely on.
#include "installation.h"
#include "platform/installationsettings.h"
#include "platform/passwordhash.h"
#include "platform/storedsecret.h"

#include <QFile>

#include <gtest/gtest.h>

namespace corvane {
namespace {

using testing::Installation;

TEST(PasswordHash, SaltedSlowAndSelfDescribing)
{
    // Hashing the same password twice gives different strings.
    const QString a = hashPassword("p@ss word");
    const QString b = hashPassword("p@ss word");
    EXPECT_NE(a, b);  // fresh salt each time
    EXPECT_TRUE(a.startsWith("pbkdf2-sha256$"));
    EXPECT_FALSE(a.contains("p@ss"));
    EXPECT_TRUE(verifyPassword("p@ss word", a));
    EXPECT_TRUE(verifyPassword("p@ss word", b));
    EXPECT_FALSE(verifyPassword("p@ss Word", a));
    EXPECT_FALSE(verifyPassword("", a));
    EXPECT_TRUE(verifyPassword("", hashPassword("")));
    // Refuses an empty stored value, a plain-text one, a truncated one, a non-numeric iteration
    // count and an iteration count of 999999999.
    for (const char* stored : {"", "p@ss word", "pbkdf2-sha256$1000$abc", "pbkdf2-sha256$x$AAAA$AAAA",
                               "pbkdf2-sha256$999999999$AAAAAAAAAAAAAAAAAAAAAA==$AAAA"})
        EXPECT_FALSE(verifyPassword("p@ss word", stored)) << stored;
}

TEST(StoredSecret, RoundTripMarkAndTamper)
{
    const QByteArray key(32, '\x11');
    const QByteArray other(32, '\x22');
    EXPECT_EQ(ProtectStoredSecret("", key), "");
    const QString stored = ProtectStoredSecret("mail-pässword", key);
    EXPECT_TRUE(isProtectedSecret(stored));
    EXPECT_FALSE(stored.contains("mail"));
    EXPECT_NE(stored, ProtectStoredSecret("mail-pässword", key));  // fresh nonce
    EXPECT_EQ(ReadStoredSecret(stored, key), "mail-pässword");
    // A wrong key yields an empty string, just as a tampered value does.
    EXPECT_EQ(ReadStoredSecret(stored, other), "");
    QString altered = stored;
    // Changes one character of the stored text, which must make reading fail.
    altered[10] = altered[10] == u'A' ? u'B' : u'A';
    EXPECT_EQ(ReadStoredSecret(altered, key), "");
    EXPECT_EQ(ReadStoredSecret("enc1:", key), "");
    // A value without the prefix is returned unchanged, so unprotected values still read back. The
    // prefix alone reads as empty.
    EXPECT_EQ(ReadStoredSecret("plain-old", key), "plain-old");
    // A key that is not the expected length makes ProtectStoredSecret throw.
    EXPECT_THROW((void)ProtectStoredSecret("x", QByteArray(5, 'k')), std::runtime_error);
}

TEST(InstallationSettings, BuiltDefaultsAndKeyMadeOnce)
{
    Installation install;
    InstallationSettings settings(install.folder());
    EXPECT_EQ(settings.defaultSuperUserName(), "a");
    EXPECT_EQ(settings.defaultSuperUserPassword(), "a");
    const QByteArray key = settings.secretKey();
    EXPECT_EQ(key.size(), 32);
    // A second settings object over the same folder reads back the same 32-byte key, so the key is
    // kept rather than made again.
    EXPECT_EQ(InstallationSettings(install.folder()).secretKey(), key);

    // Without a settings file the defaults hold and a key is made and kept.
    install.remove(InstallationSettings::fileName());
    EXPECT_EQ(settings.defaultSuperUserName(), "a");
    // With the file gone, the existing object makes a new key that differs from the old one and
    // writes a new settings file.
    const QByteArray made = settings.secretKey();
    EXPECT_EQ(made.size(), 32);
    EXPECT_NE(made, key);
    EXPECT_EQ(InstallationSettings(install.folder()).secretKey(), made);
    EXPECT_TRUE(QFile::exists(settings.path()));
}

}  // namespace
}  // namespace corvane
