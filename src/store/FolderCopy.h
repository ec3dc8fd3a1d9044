// Copies a folder into another one, a little at a time from the event loop, without removing
// anything the target already holds. Each file is written under a temporary name and renamed
// into place when complete (QSaveFile), so no file is ever left half-copied; files named in
// `last` are copied after all others, so their presence means the whole copy was made.
#pragma once

#include <QObject>
#include <QSaveFile>
#include <QStringList>
#include <QFile>
#include <memory>

class FolderCopy : public QObject
{
    Q_OBJECT
public:
    explicit FolderCopy(QObject *parent = nullptr);
    ~FolderCopy() override;

    // Starts the copy; `finished` follows later, never inside this call.
    void start(const QString &source, const QString &target, const QStringList &last = {});

    // Bytes copied per turn of the event loop.
    static constexpr qint64 kChunk = 256 * 1024;

signals:
    void finished(bool ok, const QString &error);

private:
    void plan();
    void step();
    void fail(const QString &error);

    QString m_source;
    QString m_target;
    QStringList m_last;
    QStringList m_folders; // relative paths to create
    QStringList m_files;   // relative paths to copy, in order
    int m_next = 0;
    std::unique_ptr<QFile> m_in;
    std::unique_ptr<QSaveFile> m_out;
};
