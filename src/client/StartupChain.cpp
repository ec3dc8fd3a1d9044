/*
 * Runs the start-up as a chain of callbacks: each handler removes its own listener, parses the
 * shared result object and starts the next request. Pages and chapters arrive through the same
 * event type, so the listener registered at the moment decides which parser gets the reply. A
 * transport failure leaves the step unchanged and schedules the same request again; only a
 * delivered reply moves the chain on.
 */
#include "StartupChain.h"

#include "AppPaths.h"
#include "DebugLog.h"
#include "GlobalVarContainer.h"
#include "GlobalVarContainerParsers.h"
#include "PhpUtility.h"
#include "PhpUtilityEvent.h"
#include "XMLUtil.h"
#include "XMLUtilityEvent.h"

#include <QTimer>

StartupChain::StartupChain(Cover cover, QObject *parent)
    : QObject(parent)
    , m_cover(std::move(cover))
{
}

StartupChain::~StartupChain()
{
    // Which of these is registered depends on the step reached, so all are removed without looking
    // at it.
    PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, this, &StartupChain::onPagesLoaded);
    PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, this, &StartupChain::onChaptersLoaded);
    XMLUtil::removeEventListener(XMLUtilityEvent::XML_LOADED, this, &StartupChain::onXmlLoaded);
    watchAttempts(false);
}

void StartupChain::watchAttempts(bool on)
{
    if (on)
        PhpUtility::addEventListener(PhpUtilityEvent::ATTEMPT_FAILED, this, &StartupChain::onAttemptFailed);
    else
        PhpUtility::removeEventListener(PhpUtilityEvent::ATTEMPT_FAILED, this, &StartupChain::onAttemptFailed);
}

void StartupChain::onAttemptFailed(Event &)
{
    detail(SERVICE_UNREACHABLE);
}

void StartupChain::start()
{
    // The step never returns to NotStarted, so a second call cannot start a parallel chain that
    // would parse the chapters twice.
    if (m_step != NotStarted)
        return;
    m_step = LoadingPages;
    title(LOADING_KNOWLEDGE);
    requestPages();
}

void StartupChain::requestPages()
{
    PhpUtility::addEventListener(PhpUtilityEvent::PXML_LOADED, this, &StartupChain::onPagesLoaded);
    watchAttempts(true);
    PhpUtility::GetPages();
}

void StartupChain::onPagesLoaded(Event &)
{
    // Must go before the chapters are requested: their reply raises PXML_LOADED too and would
    // otherwise be parsed as pages.
    PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, this, &StartupChain::onPagesLoaded);
    watchAttempts(false);
    if (PhpUtility::myXML.transportFailed()) {
        detail(SERVICE_UNREACHABLE);
        // The request function registers both listeners afresh, which is why they were removed
        // above. With this object as the timer's context, a pending retry is dropped when the
        // chain is destroyed.
        QTimer::singleShot(m_retryDelayMs, this, &StartupChain::requestPages);
        return;
    }
    // The unreachable line stays through the pause and the repeated attempts until a reply gets
    // here.
    detail(QString());
    GlobalVarContainerParsers::ParsePages(PhpUtility::myXML);

    m_step = LoadingMenu;
    title(LOADING_WISDOM);
    // Registered before the load is queued, because the load records its registration mark at that
    // moment.
    XMLUtil::addEventListener(XMLUtilityEvent::XML_LOADED, this, &StartupChain::onXmlLoaded);
    XMLUtil::LoadMXL(AppPaths::dataPath(QStringLiteral("xml/menu.xml")));
}

void StartupChain::onXmlLoaded(Event &)
{
    XMLUtil::removeEventListener(XMLUtilityEvent::XML_LOADED, this, &StartupChain::onXmlLoaded);
    GlobalVarContainerParsers::ParseMenu(XMLUtil::myXML);
    if (GlobalVarContainer::MENU_ARRAY.isEmpty())
        DebugLog::write(QStringLiteral("The menu data file holds no menu groups"));

    m_step = LoadingChapters;
    title(LOADING_INSIGHTS);
    requestChapters();
}

void StartupChain::requestChapters()
{
    PhpUtility::addEventListener(PhpUtilityEvent::PXML_LOADED, this, &StartupChain::onChaptersLoaded);
    watchAttempts(true);
    PhpUtility::GetChapters();
}

void StartupChain::onChaptersLoaded(Event &)
{
    PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, this, &StartupChain::onChaptersLoaded);
    watchAttempts(false);
    if (PhpUtility::myXML.transportFailed()) {
        detail(SERVICE_UNREACHABLE);
        QTimer::singleShot(m_retryDelayMs, this, &StartupChain::requestChapters);
        return;
    }
    detail(QString());
    // Once per run: the chapters are appended to what the lists hold.
    GlobalVarContainerParsers::ParseChapterIntros(PhpUtility::myXML);

    // Set before the hook runs, so step() already reports CheckingDatabase to code called from it.
    m_step = CheckingDatabase;
    if (m_databaseCheck)
        m_databaseCheck();
    // Set after the store has been asked, so it also stands behind the licence agreement.
    title(CHECKING_DATABASE);
}

void StartupChain::title(const QString &text)
{
    // Calling an empty std::function throws, so an unset hook is skipped.
    if (m_cover.setTitle)
        m_cover.setTitle(text);
}

void StartupChain::detail(const QString &text)
{
    if (m_cover.setDetail)
        m_cover.setDetail(text);
}
