#pragma once
// Small services of the shell that need a window or the printing system: the
// folder picker, the default printer, and the reading of the SMS gateway parts
// with its error box.

#include "shell/session.h"

#include <QPrinterInfo>
#include <QString>

#include <optional>

class QWidget;

namespace corvane {

/// Lets the user pick a folder, starting at `startFolder` when that is an
/// existing folder. Returns the chosen path, or "" when cancelled.
[[nodiscard]] QString BrowseForFolder(QWidget* owner, const QString& startFolder, const QString& title);

/// The system's default printer, or nothing when none is configured.
[[nodiscard]] std::optional<QPrinterInfo> GetDefaultPrinter();

/// Reads the SMS gateway parts from the company's options (readGlobalOptions);
/// a failure shows "Error <n>\r <description>" in an information box with an
/// empty title. Returns false then.
bool LoadGlobalOptions(Session& session, QWidget* parent = nullptr);

}  // namespace corvane
