/*
 * Shows the chart calculator's HTML string in a web view under a tinted header. The constructor
 * does nearly all the work in a fixed order: layout parts, header, document, web view, then the
 * stage listener that redoes the header on a resize. A tap on the close button only dispatches
 * CLOSE_MODULE, and the web view goes when the opener calls CloseWebview.
 */
#include "ChartCalculatorModule.h"

#include "AppRoot.h"
#include "CV_Event.h"
#include "ChartCalculatorDocument.h"
#include "DebugLog.h"
#include "GlobalVarContainer.h"
#include "LayoutAsset.h"
#include "MouseEvent.h"
#include "NumerologyClock.h"
#include "ReadingScreenFrame.h"
#include "Stage.h"
#include "User.h"

namespace {
// The calculator's own tint, kept over the menu file's colour for this reading.
constexpr quint32 kHeaderTint = 0x6369A8;
} // namespace

ChartCalculatorModule::ChartCalculatorModule(DisplayObject *parent)
    : Sprite(parent)
{
    LayoutAsset::build(this, QStringLiteral("Profile_Module"));
    setObjectName(QStringLiteral("Profile_Module"));
    m_htmlLoader = new WebView(this);
    // The parts exist only once LayoutAsset has built the screen, so the lookups must follow it.
    m_back = findPart(QStringLiteral("back"));
    m_header = findPart(QStringLiteral("header"));
    // Without a header part the button hangs on the screen itself, so the screen can still be
    // closed.
    m_btnClose = new Btn_CloseModule(m_header ? m_header.data() : this);
    m_btnClose->setObjectName(QStringLiteral("btn_close"));
    m_btnClose->addEventListener(MouseEvent::CLICK, this, &ChartCalculatorModule::onCloseTap);
    Layout();

    if (const auto user = GlobalVarContainer::USER) {
        DocumentString = ChartCalculatorDocument::Build(*user, NumerologyClock::Default().Today().year(),
                                                        GlobalVarContainer::LARGE_SCREEN);
    } else {
        // With no current person DocumentString stays empty, and the web view below is still
        // placed and loaded with it.
        DebugLog::write(QStringLiteral("Chart calculator: no current person"));
    }
    ReadingScreenFrame::PlaceWebView(m_htmlLoader, m_header);
    m_htmlLoader->loadString(DocumentString);

    if (Stage *stage = GlobalVarContainer::MainStage)
        stage->addEventListener(Stage::RESIZE, this, &ChartCalculatorModule::onStageResize);
    if (AppRoot *main = GlobalVarContainer::MainBase)
        main->TrackPage(QStringLiteral("Chart Calculator"));
}

ChartCalculatorModule::~ChartCalculatorModule()
{
    // The stage is not owned by this screen, so the listener added in the constructor is taken off
    // here; otherwise a later resize would reach a destroyed object.
    if (Stage *stage = GlobalVarContainer::MainStage)
        stage->removeEventListener(Stage::RESIZE, this, &ChartCalculatorModule::onStageResize);
}

void ChartCalculatorModule::Layout()
{
    ReadingScreenFrame::LayoutHeader(m_back, m_header, m_btnClose, QStringLiteral("CHART CALCULATOR"), kHeaderTint);
}

void ChartCalculatorModule::onStageResize(Event &)
{
    Layout();
}

void ChartCalculatorModule::onCloseTap(Event &)
{
    if (m_closed)
        return;
    // Set before the dispatch, so a repeated tap, even one arriving while listeners run, cannot
    // send CLOSE_MODULE twice. The dispatch stays last because a listener may remove this screen.
    m_closed = true;
    if (m_btnClose) {
        m_btnClose->removeEventListener(MouseEvent::CLICK, this, &ChartCalculatorModule::onCloseTap);
        m_btnClose->setMouseEnabled(false);
    }
    dispatchEvent(CV_Event(CV_Event::CLOSE_MODULE));
}

void ChartCalculatorModule::CloseWebview()
{
    ReadingScreenFrame::DisposeWebView(m_htmlLoader);
}
