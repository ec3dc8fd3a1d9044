/*
 * Runs one update check and shows its outcome as a sliding notice. StartCheck asks for the list;
 * onUpdatesLoaded takes the reply from PhpUtility::myXML, lets UpdateCheck judge it and calls
 * ShowNotice only for a newer version. ShowNotice parks the notice above the stage and slides it
 * down; closing slides it back up and then removes it. m_pending and m_checked bar a second
 * request, while m_notice is a weak pointer to the notice.
 */
#include "UpdateNotice.h"

#include "AppDescriptor.h"
#include "AppRoot.h"
#include "CV_Event.h"
#include "DebugLog.h"
#include "GlobalVarContainer.h"
#include "NoticeModule.h"
#include "PhpUtility.h"
#include "PhpUtilityEvent.h"
#include "SystemBrowser.h"
#include "TextEvent.h"
#include "TextField.h"
#include "Tween.h"
#include "UpdateCheck.h"

#include <algorithm>

namespace {

constexpr int kSlideMs = 1000;
constexpr qreal kShownTop = 30;  // the notice's top once it has dropped in
constexpr qreal kHiddenGap = 10; // parked this far above the top edge
constexpr qreal kDesignWidth = 600;

} // namespace

UpdateNotice::UpdateNotice(QObject *parent)
    : QObject(parent)
{
}

NoticeModule *UpdateNotice::notice() const
{
    return m_notice;
}

void UpdateNotice::StartCheck()
{
    if (m_checked || m_pending)
        return;
    m_pending = true;
    // Listening comes first, so a reply raised within the request itself would still be heard.
    PhpUtility::addEventListener(PhpUtilityEvent::UPDATE_LOADED, this, &UpdateNotice::onUpdatesLoaded);
    PhpUtility::GetUpdates();
}

void UpdateNotice::onUpdatesLoaded(Event &)
{
    PhpUtility::removeEventListener(PhpUtilityEvent::UPDATE_LOADED, this, &UpdateNotice::onUpdatesLoaded);
    m_pending = false;
    // Set before the entry is looked up, so a reply without one also uses up this run's check.
    m_checked = true;

    const std::optional<UpdateEntry> entry =
        UpdateCheck::EntryFor(PhpUtility::myXML.items(), GlobalVarContainer::AFFILIATE_ID);
    if (!entry)
        return;
    // The running version as the descriptor gives it, also when nothing has read it yet.
    GlobalVarContainer::VERSION_NUMBER = AppDescriptor::versionNumber();
    if (!UpdateCheck::IsNewer(entry->version, GlobalVarContainer::VERSION_NUMBER)) {
        DebugLog::write(QStringLiteral("Update check: version %1 is not newer than %2")
                            .arg(entry->version, UpdateCheck::PlainVersion(GlobalVarContainer::VERSION_NUMBER)));
        return;
    }
    ShowNotice(UpdateCheck::NoticeText(*entry, GlobalVarContainer::VERSION_NUMBER));
}

void UpdateNotice::ShowNotice(const QString &html)
{
    AppRoot *root = GlobalVarContainer::MainBase;
    if (!root)
        return;
    m_notice = new NoticeModule(html);
    // Readable on a phone and on a desktop window alike: by the stage's shorter side.
    const qreal side = std::min(GlobalVarContainer::ScreenW, GlobalVarContainer::ScreenH);
    // The scale does not go below 1: a shorter side of 1080 gives 1.8, one of 540 stays at 1.
    m_notice->setScale(std::max(1.0, side / kDesignWidth));
    DropShadow shadow;
    shadow.distance = 4;
    shadow.angle = 90;
    shadow.color = Qt::black;
    shadow.alpha = 0.4;
    m_notice->setDropShadow(shadow);
    root->addChild(m_notice);
    m_notice->setPos((GlobalVarContainer::ScreenW - m_notice->width()) / 2, HiddenY());
    if (TextField *text = m_notice->titleField()) {
        text->setMouseEnabled(true); // its links open in the system browser
        text->addEventListener(TextEvent::LINK, this, &UpdateNotice::onLink);
    }
    m_notice->addEventListener(CV_Event::CLOSE_MODULE, this, &UpdateNotice::onNoticeClose);
    Tween::to(m_notice, "y", kShownTop, kSlideMs);
}

qreal UpdateNotice::HiddenY() const
{
    // A notice 200 high goes to y -210.
    return m_notice ? -(m_notice->height() + kHiddenGap) : 0;
}

void UpdateNotice::onLink(Event &event)
{
    if (auto *text = dynamic_cast<TextField *>(event.currentTarget()))
        SystemBrowser::open(text->linkHref());
}

void UpdateNotice::onNoticeClose(Event &)
{
    QPointer<NoticeModule> notice = m_notice;
    if (!notice)
        return;
    // Taken off first, so a second press during the slide starts no second removal.
    notice->removeEventListener(CV_Event::CLOSE_MODULE, this, &UpdateNotice::onNoticeClose);
    // The notice may be gone before the slide ends, so the end step holds it weakly and checks it
    // before removal.
    Tween::to(notice, "y", HiddenY(), kSlideMs)->onComplete(this, [this, notice] {
        if (notice && GlobalVarContainer::MainBase)
            GlobalVarContainer::MainBase->RemoveMe(notice);
        m_notice = nullptr;
    });
}
