// libFuzzer target: arbitrary bytes as a web-service reply (and as the items of a list reply)
// read through the reply slot and every start-up parser. Nothing here may crash, hang, leak or
// trip a sanitizer, whatever the service sends.
#include "DebugLog.h"
#include "GlobalVarContainer.h"
#include "GlobalVarContainerParsers.h"
#include "ServiceReply.h"
#include "XmlReading.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdint>

namespace {

void readEverything(const ServiceReply &r)
{
    (void)r.text();
    (void)(r == QStringLiteral("success"));
    (void)r.dataText();
    for (const QDomElement &item : r.items())
        (void)XmlReading::childText(item, QStringLiteral("desc"));
    (void)r.firstItemText(QStringLiteral("title"));
    (void)XmlReading::childText(r.rootItem(), QStringLiteral("id"));

    GlobalVarContainerParsers::ParsePages(r);
    GlobalVarContainerParsers::ParseMenu(r);
    GlobalVarContainerParsers::ParseChapterIntros(r);
    GlobalVarContainerParsers::ParseUsers(r);
    // Top-level chapters hold the children; a child holds none, so no record owns another
    // holder (or itself) and clearing the lists frees every record.
    for (const ChapterIntroPtr &c : GlobalVarContainer::CHAPTERS) {
        if (!(c->Parent < 1))
            __builtin_trap();
        for (const ChapterIntroPtr &sub : c->subs)
            if (!sub->subs.isEmpty() || sub->Parent < 1)
                __builtin_trap();
    }
    GlobalVarContainer::PAGES_ARRAY.clear();
    GlobalVarContainer::MENU_ARRAY.clear();
    GlobalVarContainer::NUMBER_COLORS.clear();
    GlobalVarContainer::CHAPTERS.clear();
    GlobalVarContainer::ALL_CHAPTERS.clear();
    GlobalVarContainer::USERS_ARRAY.clear();
    DebugLog::clear();
}

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static bool init = [] {
        qInstallMessageHandler(quiet);
        return true;
    }();
    (void)init;
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    readEverything(ServiceReply(text));
    // The same bytes as the body of a list reply reach the parsers' item handling.
    readEverything(ServiceReply(QStringLiteral("<response><data>") + text + QStringLiteral("</data></response>")));
    return 0;
}
