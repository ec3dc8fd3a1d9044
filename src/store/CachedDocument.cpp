/*
 * Names, writes, finds and purges HTML reports in the storage root. The file name is the whole
 * cache key, so a new version number, person or, for the diamond report, age leads to another name
 * and a miss in Exists. Write and Purge put their work off to a later turn of the event loop,
 * while WriteNow and PurgeFolder do that same work at once. The purge counts live in one shared
 * result, which is filled in before the completion event goes out.
 */
#include "CachedDocument.h"

#include "AppPaths.h"
#include "CV_Event.h"
#include "DebugLog.h"
#include "GlobalVarContainer.h"
#include "NumberText.h"
#include "User.h"
#include "WebView.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPointer>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTimer>
#include <cmath>

namespace {

// Lives with the application, so no deferred write or listing outlives it.
QObject *serviceContext()
{
    // Made by the first caller and owned by the application object; the guarded pointer turns null
    // when it is deleted.
    static QPointer<QObject> context;
    if (!context)
        context = new QObject(QCoreApplication::instance());
    return context;
}

CachedDocument::PurgeResult &lastPurge()
{
    static CachedDocument::PurgeResult result;
    return result;
}

QString versionText(double version)
{
    // Gives the shortest digits that read back as the same double, so 1.2 is "1.2" and carries no
    // rounding tail into the file name.
    return QString::number(version, 'g', QLocale::FloatingPointShortest);
}

QString documentName(const QString &kind, double version, const QStringList &tail)
{
    // Version 1.2 with the tail "57" and the kind "profile" gives profile_1_2_57.html.
    return kind + QLatin1Char('_') + CachedDocument::VersionA(version) + QLatin1Char('_')
        + CachedDocument::VersionB(version) + QLatin1Char('_') + tail.join(QLatin1Char('_'))
        + QStringLiteral(".html");
}

// Removes an entry for good: a file, or a folder with what it holds.
bool removeEntry(const QFileInfo &entry)
{
    // A link to a folder is removed as a file, so only the link goes and the folder it points to
    // keeps its contents.
    if (entry.isDir() && !entry.isSymLink())
        return QDir(entry.absoluteFilePath()).removeRecursively();
    return QFile::remove(entry.absoluteFilePath());
}

// Moves an entry to the system trash. When the platform has no trash folder it can make, Qt
// reports success with a relative trash path, having moved the entry beside the working
// folder: that is put back and counts as refused.
bool moveToTrash(const QFileInfo &entry)
{
    QString where;
    if (!QFile::moveToTrash(entry.absoluteFilePath(), &where))
        return false;
    if (QFileInfo(where).isAbsolute())
        return true;
    const QFileInfo moved(where);
    // Undoes the move in full: the entry goes back, then its record in the sibling info folder is
    // deleted. For files/a.html that record is info/a.html.trashinfo.
    QDir().rename(moved.absoluteFilePath(), entry.absoluteFilePath());
    const QString info = QDir(moved.absolutePath() + QStringLiteral("/../info")).filePath(moved.fileName() + QStringLiteral(".trashinfo"));
    QFile::remove(info);
    // rmdir removes only empty folders, so a trash folder that holds other entries stays.
    QDir().rmdir(moved.absolutePath());
    QDir().rmdir(QFileInfo(info).absolutePath());
    DebugLog::write(QStringLiteral("Purge: no system trash could be made"));
    return false;
}

} // namespace

QString CachedDocument::VersionA(double version)
{
    return versionText(version).section(QLatin1Char('.'), 0, 0);
}

QString CachedDocument::VersionB(double version)
{
    const QString text = versionText(version);
    const int dot = text.indexOf(QLatin1Char('.'));
    // A whole-number version has no second piece; "0" stands for it in both the test and
    // the write, so 1.0 names profile_1_0_<ID>.html.
    return dot < 0 ? QStringLiteral("0") : text.mid(dot + 1);
}

QString CachedDocument::ProfileName(double version, double id)
{
    return documentName(QStringLiteral("profile"), version, {NumberText(id)});
}

QString CachedDocument::TalentsName(double version, double id)
{
    return documentName(QStringLiteral("talents"), version, {NumberText(id)});
}

QString CachedDocument::DiamondName(double version, double age, double id)
{
    return documentName(QStringLiteral("diamond"), version, {NumberText(age), NumberText(id)});
}

QString CachedDocument::ProfileName()
{
    const auto &u = GlobalVarContainer::USER;
    // Without a person the name is empty, which Exists answers with false and WriteNow refuses.
    return u ? ProfileName(GlobalVarContainer::VERSION_NUMBER, u->ID) : QString();
}

QString CachedDocument::TalentsName()
{
    const auto &u = GlobalVarContainer::USER;
    return u ? TalentsName(GlobalVarContainer::VERSION_NUMBER, u->ID) : QString();
}

QString CachedDocument::DiamondName()
{
    const auto &u = GlobalVarContainer::USER;
    return u ? DiamondName(GlobalVarContainer::VERSION_NUMBER, u->REAL_AGE, u->ID) : QString();
}

bool CachedDocument::IsDocumentName(const QString &name)
{
    // Profile and talents names carry three pieces after the kind, diamond names four, and no
    // piece may hold "_", "." or "/". So profile_1_2_57.html fits, while profile_1_2.html and
    // profile_1_2_5.7.html do not.
    static const QRegularExpression form(
        QStringLiteral("^(?:(?:profile|talents)_[^_./]+_[^_./]+_[^_./]+|diamond_[^_./]+_[^_./]+_[^_./]+_[^_./]+)\\.html$"));
    return form.match(name).hasMatch();
}

QString CachedDocument::Path(const QString &name)
{
    return AppPaths::storageFile(name);
}

QString CachedDocument::Address(const QString &name)
{
    return QUrl::fromLocalFile(Path(name)).toString();
}

bool CachedDocument::Exists(const QString &name)
{
    if (name.isEmpty())
        return false;
    // A folder of that name does not count as a document.
    return QFileInfo(Path(name)).isFile();
}

void CachedDocument::Show(WebView *view, const QString &name)
{
    if (view)
        view->load(Address(name));
}

bool CachedDocument::WriteNow(const QString &name, const QString &html)
{
    // A separator would lead into another folder, but a document has to lie directly in the
    // storage root, where the purge lists entries.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))) {
        DebugLog::write(QStringLiteral("Cached document not written: \"%1\" is not a plain file name").arg(name));
        return false;
    }
    QSaveFile file(Path(name));
    const QByteArray bytes = html.toUtf8();
    // The checks run in order, and commit is reached only after every byte was taken. Until commit
    // succeeds, an earlier file of that name stays as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        DebugLog::write(QStringLiteral("Cached document not written: %1: %2").arg(Path(name), file.errorString()));
        return false;
    }
    return true;
}

void CachedDocument::Write(const QString &name, const QString &html, QObject *context,
                           std::function<void(bool ok)> done)
{
    // A null context looks the same as one that has gone, so nothing is written for it either.
    QPointer<QObject> guard(context);
    // The timer hangs on the application-wide object and the lambda holds its own copies, so the
    // caller's strings may go out of scope.
    QTimer::singleShot(0, serviceContext(), [guard, name, html, done = std::move(done)] {
        if (!guard)
            return; // the report went away: nothing is written for it
        const bool ok = WriteNow(name, html);
        if (guard && done)
            done(ok);
    });
}

bool CachedDocument::IsPurged(const QString &name)
{
    // The second piece decides, not the ending: "a.html" and "a.html.bak" are taken, "a.b.html"
    // and "a.HTML" are not.
    const QStringList pieces = name.split(QLatin1Char('.'));
    return pieces.size() > 1 && pieces.at(1) == QLatin1String("html");
}

CachedDocument::PurgeResult CachedDocument::PurgeFolder(const QString &root)
{
    PurgeResult result;
    // The list is complete before the first entry moves, so the moves cannot disturb the loop.
    // Hidden and system entries are included.
    const QFileInfoList entries = QDir(root).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QFileInfo &entry : entries) {
        const QString name = entry.fileName();
        if (!IsPurged(name))
            continue;
        if (moveToTrash(entry)) {
            ++result.trashed;
            continue;
        }
        // Deleting for good is kept to names of the document form; another entry the purge
        // selects, such as notes.html, is left when the trash refuses it.
        if (IsDocumentName(name) && removeEntry(entry)) {
            DebugLog::write(QStringLiteral("Purge: the trash refused %1; deleted").arg(name));
            ++result.deleted;
            continue;
        }
        DebugLog::write(QStringLiteral("Purge: %1 could not be moved to the trash; left in place").arg(name));
        ++result.stayed;
    }
    return result;
}

void CachedDocument::Purge()
{
    // Taken at the time of the call, not in the timer, so a listener added in between is not told
    // of this purge.
    const quint64 mark = registrationMark();
    QTimer::singleShot(0, serviceContext(), [mark] {
        // Stored before the event is raised, so listeners can read the new counts through
        // LastPurge.
        lastPurge() = PurgeFolder(AppPaths::storageFolder());
        const PurgeResult &r = lastPurge();
        DebugLog::write(QStringLiteral("Purge: %1 trashed, %2 deleted, %3 stayed").arg(r.trashed).arg(r.deleted).arg(r.stayed));
        CV_Event done(PURGE_COMPLETE);
        dispatchEventRegisteredBefore(done, mark);
    });
}

CachedDocument::PurgeResult CachedDocument::LastPurge()
{
    // Before the first purge has run, all three counts are 0.
    return lastPurge();
}
