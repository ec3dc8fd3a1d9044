/*
 * Takes the finder from the picks to the shown document: the picker reports its picks, their sum
 * goes to the service, and the reply is wrapped in HTML and loaded into a web view. The reply
 * event and myXML belong to PhpUtility as a whole, so the reply listener is attached just before
 * the request and taken off at the first reply. m_closed is set once, by the close tap, and the
 * later handlers return when they see it.
 */
#include "LostObjectModule.h"

#include "AppRoot.h"
#include "CV_Event.h"
#include "GlobalVarContainer.h"
#include "LayoutAsset.h"
#include "LostObjectDocument.h"
#include "MouseEvent.h"
#include "PhpUtility.h"
#include "PhpUtilityEvent.h"
#include "ReadingScreenFrame.h"
#include "Stage.h"
#include "TextField.h"
#include "OneShotTimer.h"
#include "User.h"

namespace {

constexpr quint32 kHeaderTint = 0xB2C534;
constexpr qreal kCloseFromRight = 5;
constexpr qreal kDescWidthShare = 0.8;
constexpr qreal kDescBelowHeader = 15; // header units
constexpr int kRevealMs = 1000;

} // namespace

LostObjectModule::LostObjectModule(DisplayObject *parent)
    : Sprite(parent), m_user(GlobalVarContainer::USER)
{
    LayoutAsset::build(this, QStringLiteral("Message_Module"));
    setObjectName(QStringLiteral("Message_Module"));

    m_btnClose = ReadingScreenFrame::AddClose(this);
    m_btnClose->addEventListener(MouseEvent::CLICK, this, &LostObjectModule::onCloseTap);

    m_descHolder = ReadingScreenFrame::HoldDescription(this, DESCRIPTION);

    m_picker = new SquarePicker(this);
    // Must run before init, because the picker starts from the bottom edge of the description,
    // which is final only after it has been scaled and placed here.
    SetupScreen();
    m_picker->init(DescBottom());
    m_picker->addEventListener(SquarePicker::PICKING_DONE, this, &LostObjectModule::onPickingDone);

    if (Stage *stage = GlobalVarContainer::MainStage)
        stage->addEventListener(Stage::RESIZE, this, &LostObjectModule::onStageResize);
    if (AppRoot *main = GlobalVarContainer::MainBase)
        main->TrackPage(QStringLiteral("Lost Object Finder"));
}

LostObjectModule::~LostObjectModule()
{
    Release();
}

// Called by the close tap and again by the destructor, so each step has to bear being repeated.
void LostObjectModule::Release()
{
    PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, this, &LostObjectModule::onReadingLoaded);
    if (Stage *stage = GlobalVarContainer::MainStage)
        stage->removeEventListener(Stage::RESIZE, this, &LostObjectModule::onStageResize);
    if (m_reveal)
        m_reveal->cancel();
}

void LostObjectModule::SetupScreen()
{
    ReadingScreenFrame::FitHeader(this, QStringLiteral("LOST OBJECT FINDER"), kHeaderTint);
    ReadingScreenFrame::PlaceClose(m_btnClose, kCloseFromRight);
    const qreal w = GlobalVarContainer::ScreenW;
    const DisplayObject *header = findPart(QStringLiteral("header"));
    const qreal hs = header ? header->scale() : 1;
    if (m_descHolder) {
        // Measured in the holder's own units, so a second call would not scale on top of the
        // first: a stage width of 1000 and a design width of 400 give 800 / 400 = 2.
        const qreal design = m_descHolder->localBounds().width();
        if (design > 0)
            m_descHolder->setScale(w * kDescWidthShare / design);
        // The centring uses the width after scaling, so it has to follow setScale; 800 on a stage
        // of 1000 leaves 100 at each side.
        m_descHolder->setPos((w - m_descHolder->boundsIn(this).width()) / 2,
                             ReadingScreenFrame::HeaderHeight(ReadingScreenFrame::HeaderOf(this)) + kDescBelowHeader * hs);
    }
}

qreal LostObjectModule::DescBottom() const
{
    return m_descHolder ? m_descHolder->boundsIn(this).bottom() : 0;
}

void LostObjectModule::onPickingDone(Event &)
{
    if (m_closed || !m_picker)
        return;
    PickedArray = m_picker->PickedArray;
    cnt = int(PickedArray.size());
    sum = LostObjectDocument::Sum(PickedArray);
    m_picker->removeEventListener(SquarePicker::PICKING_DONE, this, &LostObjectModule::onPickingDone);
    removeChild(m_picker);
    // This handler runs inside the picker's own dispatch, so the picker must live until control is
    // back in the event loop; a plain delete would destroy it while its code is still on the
    // stack.
    m_picker->deleteLater();
    PhpUtility::addEventListener(PhpUtilityEvent::PXML_LOADED, this, &LostObjectModule::onReadingLoaded);
    PhpUtility::GetLostObject(sum);
}

void LostObjectModule::onReadingLoaded(Event &)
{
    // Left attached, this handler would also answer replies to requests made elsewhere and build a
    // second document.
    PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, this, &LostObjectModule::onReadingLoaded);
    if (m_closed)
        return;
    const QString name = m_user ? m_user->GetProfileName() : QString();
    // A transport failure is said as such, in red, where the reading would stand.
    const QString reading = PhpUtility::myXML.transportFailed()
                                ? QStringLiteral("<font color='#ff0000'>") + SERVICE_UNREACHABLE + QStringLiteral("</font>")
                                : LostObjectDocument::PrepareReading(PhpUtility::myXML.firstItemText(QStringLiteral("desc")), name);
    ShowDocument(reading);
}

void LostObjectModule::ShowDocument(const QString &reading)
{
    const auto &chapters = GlobalVarContainer::ALL_CHAPTERS;
    // A missing chapter comes back as a null pointer; title and introduction are then empty and
    // the reading still shows.
    const ChapterIntroPtr intro = chapters.value(LostObjectDocument::kChapter);
    // The line breaks are replaced in a copy, so the shared chapter text keeps its "\r".
    IntroString = LostObjectDocument::Build(intro ? intro->Title : QString(),
                                            intro ? QString(intro->Desc).replace(QStringLiteral("\r"), QStringLiteral("<br/>")) : QString(),
                                            reading, GlobalVarContainer::IS_DROID);
    m_webView = new WebView(this);
    if (GlobalVarContainer::MainStage)
        m_webView->attach(GlobalVarContainer::MainStage.data());
    m_webView->loadString(IntroString, QStringLiteral("text/html"));
    // The timer is kept in m_reveal so that Release can cancel it when the screen is closed within
    // that second.
    m_reveal = OneShotTimer::start(this, kRevealMs, [this] {
        if (m_closed)
            return;
        m_shown = true;
        PlaceWebView();
    });
}

void LostObjectModule::PlaceWebView()
{
    // CloseWebview may have disposed of the view already, and a disposed view must not be given a
    // rectangle.
    if (!m_webView || m_webView->isDisposed())
        return;
    const qreal top = ReadingScreenFrame::HeaderHeight(ReadingScreenFrame::HeaderOf(this));
    m_webView->setRect(QRectF(0, top, GlobalVarContainer::ScreenW, GlobalVarContainer::ScreenH - top));
}

void LostObjectModule::onStageResize(Event &)
{
    if (m_closed)
        return;
    // The header and close button follow; the picker and the document keep their layout.
    ReadingScreenFrame::FitHeader(this, QStringLiteral("LOST OBJECT FINDER"), kHeaderTint);
    ReadingScreenFrame::PlaceClose(m_btnClose, kCloseFromRight);
}

void LostObjectModule::onCloseTap(Event &)
{
    if (m_closed)
        return;
    m_closed = true;
    if (m_btnClose) {
        m_btnClose->removeEventListener(MouseEvent::CLICK, this, &LostObjectModule::onCloseTap);
        m_btnClose->setMouseEnabled(false);
    }
    // Null once the picks are done; before that, the picker is still on the screen and has to stop
    // answering.
    if (m_picker)
        m_picker->Disarm();
    Release();
    // Comes last, because the opener answers this event by removing the module.
    dispatchEvent(CV_Event(CV_Event::CLOSE_MODULE));
}

void LostObjectModule::CloseWebview()
{
    if (m_webView && !m_webView->isDisposed())
        m_webView->dispose();
}
