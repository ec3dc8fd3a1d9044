#include "FolderCopy.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTimer>
#include <algorithm>

FolderCopy::FolderCopy(QObject *parent) : QObject(parent) {}

FolderCopy::~FolderCopy() = default;

void FolderCopy::start(const QString &source, const QString &target, const QStringList &last)
{
    m_source = QDir(source).absolutePath();
    m_target = QDir(target).absolutePath();
    m_last = last;
    QTimer::singleShot(0, this, &FolderCopy::plan);
}

void FolderCopy::plan()
{
    const QDir source(m_source);
    if (!QFileInfo(m_source).isDir()) {
        fail(QStringLiteral("the folder %1 does not exist").arg(m_source));
        return;
    }
    m_folders = {QString()};
    m_files.clear();
    QDirIterator it(m_source, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QString relative = source.relativeFilePath(it.filePath());
        if (it.fileInfo().isDir())
            m_folders << relative;
        else
            m_files << relative;
    }
    std::sort(m_folders.begin(), m_folders.end());
    std::stable_sort(m_files.begin(), m_files.end(), [this](const QString &a, const QString &b) {
        const bool al = m_last.contains(a), bl = m_last.contains(b);
        return al == bl ? a < b : bl;
    });
    for (const QString &folder : std::as_const(m_folders)) {
        const QString path = folder.isEmpty() ? m_target : QDir(m_target).filePath(folder);
        if (!QDir().mkpath(path)) {
            fail(QStringLiteral("cannot create the folder %1").arg(path));
            return;
        }
    }
    m_next = 0;
    QTimer::singleShot(0, this, &FolderCopy::step);
}

void FolderCopy::step()
{
    if (!m_in) {
        if (m_next >= m_files.size()) {
            emit finished(true, QString());
            return;
        }
        const QString relative = m_files.at(m_next);
        m_in = std::make_unique<QFile>(QDir(m_source).filePath(relative));
        m_out = std::make_unique<QSaveFile>(QDir(m_target).filePath(relative));
        if (!m_in->open(QIODevice::ReadOnly)) {
            fail(QStringLiteral("cannot read %1: %2").arg(m_in->fileName(), m_in->errorString()));
            return;
        }
        if (!m_out->open(QIODevice::WriteOnly)) {
            fail(QStringLiteral("cannot write %1: %2").arg(m_out->fileName(), m_out->errorString()));
            return;
        }
    }
    const QByteArray chunk = m_in->read(kChunk);
    if (chunk.isEmpty() && !m_in->atEnd()) {
        fail(QStringLiteral("cannot read %1: %2").arg(m_in->fileName(), m_in->errorString()));
        return;
    }
    if (!chunk.isEmpty() && m_out->write(chunk) != chunk.size()) {
        fail(QStringLiteral("cannot write %1: %2").arg(m_out->fileName(), m_out->errorString()));
        return;
    }
    if (m_in->atEnd()) {
        if (!m_out->commit()) {
            fail(QStringLiteral("cannot write %1: %2").arg(m_out->fileName(), m_out->errorString()));
            return;
        }
        m_in.reset();
        m_out.reset();
        ++m_next;
    }
    QTimer::singleShot(0, this, &FolderCopy::step);
}

void FolderCopy::fail(const QString &error)
{
    if (m_out)
        m_out->cancelWriting(); // the temporary file is dropped, the target keeps its old file
    m_out.reset();
    m_in.reset();
    emit finished(false, error);
}
