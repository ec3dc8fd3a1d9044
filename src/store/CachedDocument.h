// The finished documents of the personality profile, the talent profile and the diamond spirit
// report, kept as HTML files in the root of the storage folder (beside CV_db) so that a later
// opening shows them at once. Names, existence test, show, write and the purge of all of them.
//
//     const QString name = CachedDocument::ProfileName();
//     if (CachedDocument::Exists(name)) CachedDocument::Show(webView, name);
//     else ... CachedDocument::Write(name, html, this, [this, name](bool ok) { ... });
//
//     CachedDocument::addEventListener(CachedDocument::PURGE_COMPLETE, this, &Me::onPurged);
//     CachedDocument::Purge();   // later: PURGE_COMPLETE, counts in LastPurge()
#pragma once

#include "ClassEventSource.h"

#include <QObject>
#include <QString>
#include <functional>

class WebView;

class CachedDocument : public ClassEventSource<CachedDocument>
{
public:
    CachedDocument() = delete;

    // Raised once per purge (a CV_Event of this type), when its moves are done.
    static inline const QString PURGE_COMPLETE = QStringLiteral("Cached Documents Purged");

    // The two pieces A and B of a version number written as decimal text and split at ".":
    // 1.2 gives "1" and "2"; 1.10 is the number 1.1 and gives "1" and "1"; a whole number
    // gives B = "0".
    static QString VersionA(double version);
    static QString VersionB(double version);

    // "profile_A_B_ID.html", "talents_A_B_ID.html", "diamond_A_B_AGE_ID.html".
    static QString ProfileName(double version, double id);
    static QString TalentsName(double version, double id);
    static QString DiamondName(double version, double age, double id);
    // The same for VERSION_NUMBER and the current person (USER); empty without a person.
    static QString ProfileName();
    static QString TalentsName();
    static QString DiamondName();

    // Whether `name` follows one of the three forms above.
    static bool IsDocumentName(const QString &name);

    // The absolute path and the local file address of a document in the storage root.
    static QString Path(const QString &name);
    static QString Address(const QString &name);
    // Whether a file of that name exists in the storage root, answered at once.
    static bool Exists(const QString &name);
    // Loads the file into the report's web view by its local file address.
    static void Show(WebView *view, const QString &name);

    // Writes `html` as UTF-8 bytes (no byte-order mark) under `name`, replacing a file of that
    // name, through a save file: the name only ever holds a whole document. The write runs in
    // a later turn of the event loop; `done(ok)` follows it. When `context` is gone by then,
    // nothing is written and nothing is called.
    static void Write(const QString &name, const QString &html, QObject *context,
                      std::function<void(bool ok)> done);
    // The write itself, at once.
    static bool WriteNow(const QString &name, const QString &html);

    // Lists the storage root (its own entries only, files and folders alike) in a later turn
    // of the event loop and moves every entry whose name's second "."-piece is exactly "html"
    // to the system trash, one after another. An entry the trash refuses is deleted when its
    // name is a document name (so an outdated document never shows again), else left and
    // logged. PURGE_COMPLETE follows, reaching the listeners registered before the call.
    static void Purge();

    struct PurgeResult
    {
        int trashed = 0; // moved to the system trash
        int deleted = 0; // the trash refused them; deleted
        int stayed = 0;  // should have gone and are still there
    };
    // The counts of the purge whose PURGE_COMPLETE was raised last.
    static PurgeResult LastPurge();
    // Whether the purge takes the entry `name` (second "."-piece exactly "html").
    static bool IsPurged(const QString &name);
    // The purge of the folder `root`, at once (Purge runs this on the storage root).
    static PurgeResult PurgeFolder(const QString &root);
};
