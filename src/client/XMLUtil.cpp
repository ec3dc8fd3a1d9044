/*
 * Loads XML data files through a queue, one file per pass of the event loop, and announces each
 * result with XML_LOADED. The document is published in the shared myXML just before the event, so
 * a listener should read it while handling the event, as the next load replaces it.
 */
#include "XMLUtil.h"

#include "AppPaths.h"
#include "DebugLog.h"
#include "XMLUtilityEvent.h"
#include "XmlReading.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QQueue>
#include <QTimer>

// The class's one loading channel: a queue of loads, worked off one per turn of the event loop.
struct XMLUtilQueue
{
    struct Load
    {
        QString path;
        quint64 mark;
    };

    static QQueue<Load> &queue()
    {
        static QQueue<Load> q;
        return q;
    }
    static bool &scheduled()
    {
        static bool s = false;
        return s;
    }

    static void schedule()
    {
        // One timer at a time is enough, because each run schedules the next.
        if (scheduled() || queue().isEmpty())
            return;
        scheduled() = true;
        QTimer::singleShot(0, QCoreApplication::instance(), [] {
            // Cleared first, or the schedule() call below would return early and leave a second
            // queued load waiting.
            scheduled() = false;
            if (queue().isEmpty())
                return;
            const Load load = queue().dequeue();
            const QDomDocument doc = read(load.path);
            schedule(); // the next load, if any, runs on a later turn
            XMLUtil::finish(doc, load.mark);
        });
    }

    static QDomDocument read(const QString &relative)
    {
        const QString path = AppPaths::applicationFile(relative);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            DebugLog::write(QStringLiteral("Could not read the data file %1: %2").arg(path, file.errorString()));
            // An unreadable file still ends in XML_LOADED, with an empty document, so waiting
            // listeners are not left hanging.
            return {};
        }
        QDomDocument doc;
        QString error;
        if (!XmlReading::parse(QString::fromUtf8(file.readAll()), doc, &error))
            DebugLog::write(QStringLiteral("Could not parse the XML %1: %2").arg(path, error));
        return doc;
    }
};

void XMLUtil::LoadMXL(const QString &path)
{
    // The mark is taken when the load is requested, not when the file is read.
    XMLUtilQueue::queue().enqueue({path, registrationMark()});
    XMLUtilQueue::schedule();
}

void XMLUtil::finish(const QDomDocument &doc, quint64 mark)
{
    myXML = doc;
    XMLUtilityEvent event(XMLUtilityEvent::XML_LOADED);
    dispatchEventRegisteredBefore(event, mark);
}
