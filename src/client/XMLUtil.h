// Loads one XML data file of the application folder and hands the parsed document to its
// caller: class-level only. LoadMXL starts a load; XML_LOADED is raised once per load, later
// (never inside the call), with the document in `myXML`. A file that is missing or not
// well-formed gives an empty document and a debug-log line, and still completes once.
// Loads made while one is under way wait for it; each completion reaches only the listeners
// registered when its load was started.
#pragma once

#include "ClassEventSource.h"

#include <QDomDocument>
#include <QString>

class XMLUtil : public ClassEventSource<XMLUtil>
{
public:
    XMLUtil() = delete;

    // The document parsed last.
    static inline QDomDocument myXML;

    // `path` is relative to the application folder; callers add the desktop prefix ("bin/")
    // themselves (AppPaths::dataPath).
    static void LoadMXL(const QString &path);

private:
    friend struct XMLUtilQueue;
    static void finish(const QDomDocument &doc, quint64 mark);
};
