// A copy of the service's shipped content whose talent list holds no item, for the suites
// that check what a talent screen does with an empty list.
#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>

// Fills `dir` and returns it; empty when the talent list could not be replaced.
inline QString emptyTalentContent(const QString &dir)
{
    const QString from = qEnvironmentVariable("CORVANE_SOURCE_DIR") + "/service/content";
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString to = dir + file.mid(from.size());
        QDir().mkpath(QFileInfo(to).path());
        QFile::copy(file, to);
    }
    QFile talents(dir + "/talents.xml");
    talents.remove();
    if (!talents.open(QIODevice::WriteOnly))
        return QString();
    talents.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<content>\n"
                  "  <table script=\"tt_admin.php\" ui=\"get_all\" match=\"\">\n  </table>\n</content>\n");
    return dir;
}
