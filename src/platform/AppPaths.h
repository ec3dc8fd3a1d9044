// Where the application reads and writes: the read-only application folder (where the
// executable and its assets are; CORVANE_APP_DIR overrides it) and the writable storage
// folder (CORVANE_STORAGE_DIR overrides it).
#pragma once

#include <QString>

namespace AppPaths {

// Desktop builds keep data files, forecast pictures and the ready-made database under "bin/".
bool macOsLayout();

QString applicationFolder();
QString applicationFile(const QString &relative);
// A data file of the application folder, with the "bin/" prefix on desktop builds.
QString dataFile(const QString &relative);
// `relative` with the "bin/" prefix applied when the desktop layout is on.
QString dataPath(const QString &relative);

QString storageFolder();
QString storageFile(const QString &relative);

} // namespace AppPaths
