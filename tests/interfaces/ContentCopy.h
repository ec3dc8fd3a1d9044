// A copy of the service's shipped content with its site table edited, so a suite can run the
// real service on posts or adverts of its own (a missing picture, no posts, an unsafe name).
#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

struct ContentCopy
{
    QTemporaryDir dir;

    static QString shipped()
    {
        return qEnvironmentVariable("CORVANE_SOURCE_DIR") + QStringLiteral("/service/content");
    }

    // Copies the shipped content; false when it cannot.
    bool make()
    {
        const QString from = shipped();
        QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            const QString to = dir.path() + file.mid(from.size());
            QDir().mkpath(QFileInfo(to).path());
            if (!QFile::copy(file, to))
                return false;
        }
        return true;
    }

    // Replaces the first match of `pattern` in site.xml by `replacement`.
    bool editSite(const QString &pattern, const QString &replacement)
    {
        QFile f(dir.path() + QStringLiteral("/site.xml"));
        if (!f.open(QIODevice::ReadOnly))
            return false;
        QString text = QString::fromUtf8(f.readAll());
        f.close();
        const QRegularExpression re(pattern, QRegularExpression::DotMatchesEverythingOption);
        const auto m = re.match(text);
        if (!m.hasMatch())
            return false;
        text.replace(m.capturedStart(), m.capturedLength(), replacement);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        f.write(text.toUtf8());
        return true;
    }

    QString path() const { return dir.path(); }
};
