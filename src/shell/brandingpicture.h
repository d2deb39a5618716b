#pragma once
// Loading a picture stored in the branding row as a window's background.

#include "shell/branding.h"

#include <QPixmap>

namespace corvane {

/// Turns the bytes of a picture column of `row` into a picture, through a
/// temporary file that is removed again whatever happens. Returns false (and
/// leaves `picture` as it was) when the column is empty or not a readable picture.
bool LoadPictureFromDB(QPixmap& picture, const Develop& row, const QString& fieldName);

/// What `TestLoadPicture` found: the picture, or why there is none.
struct BrandingPictureResult {
    bool loaded = false;
    QPixmap picture;
    bool tableFailed = false;  ///< the Develop table could not be read
    QString errorDescription;  ///< the engine's text when it could not
};

/// Reads the branding row from Package.mdb and loads its picture column
/// ("SplashPicture" or "MainPicture"). An empty table is no error.
[[nodiscard]] BrandingPictureResult TestLoadPicture(const Database* packageDb, const QString& fieldName);

}  // namespace corvane
