# Writes the installation's settings file when it is missing; an existing one
# is left as it is, so an installation's own settings and key survive a
# rebuild. Run as: cmake -DTARGET=<folder>/Corvane.ini -P corvane-ini.cmake
if(EXISTS "${TARGET}")
  return()
endif()
# The key that protects stored outside-account passwords: 32 random bytes.
file(READ /dev/urandom key LIMIT 32 HEX)
string(LENGTH "${key}" key_length)
if(NOT key_length EQUAL 64)
  message(FATAL_ERROR "cannot read 32 random bytes for the installation's key")
endif()
file(WRITE "${TARGET}" "[Installation]
DefaultSuperUserName=a
DefaultSuperUserPassword=a
MailSettingsHost=myaccount.google.com
MailServerHost=smtp.gmail.com
MailServerPort=465
BackupTempFolder=Temp
BackupArchiveFolder=AutoBKP
SecretKey=${key}
")
