/*
 * Runs an entry screen with two text fields, a help text and a report button; a KeyAnalyzerVariant
 * supplies what differs between analyzers, from symbols and restrictions to the key and the
 * request. A tap on the button checks both fields, sends one request and, on the reply, shows the
 * reading on a cover laid over the panel. The close button removes that cover first and closes the
 * screen only when no reading is shown. m_requestOut and m_closed guard this path, and Release
 * detaches the screen from the service and the stage.
 */
#include "KeyAnalyzerScreen.h"

#include "AppRoot.h"
#include "CV_Event.h"
#include "FieldTabOrder.h"
#include "GlobalVarContainer.h"
#include "LayoutAsset.h"
#include "MouseEvent.h"
#include "NumberKey.h"
#include "PhpUtility.h"
#include "PhpUtilityEvent.h"
#include "ReadingScreenFrame.h"
#include "Stage.h"
#include "Tween.h"

#include <QVariant>
#include <cmath>

namespace {

constexpr qreal kPanelDesignWidth = 600;
constexpr qreal kPanelBelowHeader = 25;
constexpr qreal kPanelSideMargin = 20;  // each side: the panel is the stage width less 40
constexpr qreal kBottomMargin = 20;     // below the panel, on the stage
constexpr qreal kHelpPadding = 24;      // inside the panel, around the help text
constexpr qreal kHelpLeast = 160;       // the help window the panel keeps on short stages
constexpr qreal kCloseFromRight = 5;    // header units
constexpr qreal kCoverTextX = 30;
constexpr qreal kCoverTextTop = 20;
// Twice the top offset: the text starts 20 below the cover's top edge and ends 20 above its bottom
// edge.
constexpr qreal kCoverTextShorter = 40; // the text and its bar against the cover
constexpr int kReportFrame = 4;

} // namespace

// The order matters. The close button must exist before LayoutHeader places it, and FitPanel needs
// the fields and the help position that BuildPanel finds. The cover is built last and taken off
// the screen again at once.
KeyAnalyzerScreen::KeyAnalyzerScreen(const KeyAnalyzerVariant &variant, DisplayObject *parent)
    : Sprite(parent), m_variant(variant)
{
    LayoutAsset::build(this, variant.symbol);
    setObjectName(variant.symbol);

    m_btnClose = ReadingScreenFrame::AddClose(this);
    m_btnClose->addEventListener(MouseEvent::CLICK, this, &KeyAnalyzerScreen::onCloseTap);
    LayoutBack();
    LayoutHeader(true);
    BuildPanel();
    FitPanel();
    BuildCover();

    // Registered with this screen as the owner, which is how Release removes it through
    // removeAllListenersOf. The m_closed test covers a resize that arrives after closing.
    if (Stage *stage = GlobalVarContainer::MainStage)
        stage->addEventListener(Stage::RESIZE, this, [this](Event &e) {
            if (!m_closed)
                onStageResize(e);
        });
    if (AppRoot *main = GlobalVarContainer::MainBase)
        main->TrackPage(variant.pageView);
}

KeyAnalyzerScreen::~KeyAnalyzerScreen()
{
    Release();
}

// The size grows in proportion to the stage width, 30 at a width of 600, rounded to the nearest
// whole number: a width of 390 gives 19.5 and so 20, and 320 gives 16.
int KeyAnalyzerScreen::ReadingFontSize(qreal stageW)
{
    return int(std::floor(stageW * 30 / 600 + 0.5));
}

QString KeyAnalyzerScreen::ConvertName(const QString &text)
{
    return NumberKey::ConvertName(text);
}

void KeyAnalyzerScreen::LayoutBack()
{
    if (DisplayObject *back = findPart(QStringLiteral("back"))) {
        back->setPos(0, 0);
        back->setWidth(GlobalVarContainer::ScreenW);
        back->setHeight(GlobalVarContainer::ScreenH);
    }
}

// With scaleHeader true, or when there is no header part, the shared frame code fits the header
// and places the close button. Otherwise only the bar's width and the positions of the title and
// the button change.
void KeyAnalyzerScreen::LayoutHeader(bool scaleHeader)
{
    DisplayObject *header = ReadingScreenFrame::HeaderOf(this);
    if (scaleHeader || !header) {
        ReadingScreenFrame::FitHeader(this, m_variant.headerTitle, kHeaderTint);
        ReadingScreenFrame::PlaceClose(m_btnClose, kCloseFromRight);
        return;
    }
    // The bar alone takes the stage width; the header keeps its scale.
    const qreal s = header->scale() > 0 ? header->scale() : 1;
    // Widths inside the header are multiplied by its scale on the stage, so the stage width is
    // divided by it first: at scale 2 on a stage 800 wide, the bar gets 400 units. The test above
    // keeps the divisor positive.
    const qreal barW = GlobalVarContainer::ScreenW / s;
    if (DisplayObject *bar = header->findPart(QStringLiteral("back")))
        bar->setWidth(barW);
    if (TextField *t = ReadingScreenFrame::Text(header, QStringLiteral("title_txt")))
        t->setX(ReadingScreenFrame::kTitleX);
    if (m_btnClose)
        m_btnClose->setPos(barW - kCloseFromRight - m_btnClose->width(), ReadingScreenFrame::kCloseTop);
}

void KeyAnalyzerScreen::BuildPanel()
{
    // A part of this name that the layout already supplies is reused; otherwise an empty one is
    // made, so the panel symbol has somewhere to be built.
    m_fields = qobject_cast<Sprite *>(findPart(QStringLiteral("afields")));
    if (!m_fields) {
        m_fields = new Sprite(this);
        m_fields->setObjectName(QStringLiteral("afields"));
    }
    LayoutAsset::build(m_fields, m_variant.panelSymbol);
    m_first = ReadingScreenFrame::Text(m_fields, m_variant.firstField);
    m_second = ReadingScreenFrame::Text(m_fields, m_variant.secondField);
    m_mssg = ReadingScreenFrame::Text(m_fields, QStringLiteral("mssg_txt"));
    m_desc = ReadingScreenFrame::Text(m_fields, QStringLiteral("desc_txt"));
    if (m_first)
        m_first->setRestrict(m_variant.firstRestriction);
    if (m_second)
        m_second->setRestrict(m_variant.secondRestriction);
    // The message field stays in the layout but is invisible until ShowMessage raises its alpha.
    if (m_mssg)
        m_mssg->setAlpha(0);
    ArmTabOrder();

    // The report button: the shared report symbol at its fourth frame.
    m_btnReport = m_fields->findPart(QStringLiteral("btn_report"));
    if (auto *holder = qobject_cast<Sprite *>(m_btnReport.data())) {
        LayoutAsset::build(holder, QStringLiteral("RelationshipReportButton"));
        holder->gotoAndStop(kReportFrame);
        holder->setButtonMode(true);
        // The parts inside the button take no mouse events of their own, so a tap on any of them
        // counts as a tap on the button.
        holder->setMouseChildren(false);
        holder->addEventListener(MouseEvent::CLICK, this, &KeyAnalyzerScreen::onReportTap);
    }

    if (m_desc) {
        // The help text's designed top is recorded before a ScrollingText takes over the field.
        // FitPanel and FitHelp calculate from this value, not from the field's current position.
        m_helpTop = m_desc->y();
        m_desc->setHtmlText(m_variant.helpText());
        m_help = new ScrollingText(m_desc, m_variant.scrollerPart);
    }
}

void KeyAnalyzerScreen::ArmTabOrder()
{
    // The screen is passed as the QObject parent and deletes the filter with itself, so no pointer
    // to it is kept.
    new FieldTabOrder({m_first, m_second}, this);
}

// Chooses one scale for the whole panel and then lets FitHelp use the height that is left. On a
// stage 640 wide the width rule gives (640 - 40) / 600 = 1.
void KeyAnalyzerScreen::FitPanel()
{
    if (!m_fields)
        return;
    const qreal w = GlobalVarContainer::ScreenW;
    const qreal h = GlobalVarContainer::ScreenH;
    const qreal top = ReadingScreenFrame::HeaderHeight(ReadingScreenFrame::HeaderOf(this)) + kPanelBelowHeader;
    // Uniformly to the stage width less 40; on a low, wide stage only as large as keeps the
    // fields, the button and a window of help text above the bottom.
    qreal scale = (w - 2 * kPanelSideMargin) / kPanelDesignWidth;
    // The least height the panel needs, in its own units. With the help text at 400 this is 400 +
    // 160 + 24 = 584, so a stage with only 292 free below the header brings the scale down to 0.5.
    const qreal least = m_helpTop + kHelpLeast + kHelpPadding;
    if (least * scale > h - top - kBottomMargin)
        scale = (h - top - kBottomMargin) / least;
    // On a very low stage the free height can reach zero or less. This floor keeps the scale
    // positive, which FitHelp needs because it divides by it.
    scale = qMax<qreal>(0.05, scale);
    m_fields->setScale(scale);
    m_fields->setPos((w - kPanelDesignWidth * scale) / 2, top);
    FitHelp();
}

// Runs after the panel has its scale and position, since it reads both.
void KeyAnalyzerScreen::FitHelp()
{
    if (!m_fields || !m_help || !m_desc)
        return;
    const qreal scale = m_fields->scale();
    // Free stage height turned into panel units: 300 left on the stage at scale 0.5 is room for
    // 600 units.
    const qreal room = (GlobalVarContainer::ScreenH - kBottomMargin - m_fields->y()) / scale;
    // What remains below the top of the help text less the padding under it, but never under 24,
    // so the help window keeps a positive height even when there is no room.
    const qreal visible = qMax<qreal>(kHelpPadding, room - m_helpTop - kHelpPadding);
    m_help->Fit(kHelpPadding, m_helpTop, kPanelDesignWidth - 2 * kHelpPadding, visible);
    // The background follows the help window. When there is room enough, its lower edge comes to
    // lie exactly kBottomMargin above the bottom of the stage.
    if (DisplayObject *panel = m_fields->findPart(QStringLiteral("panel_back")))
        panel->setHeight(m_helpTop + visible + kHelpPadding);
}

void KeyAnalyzerScreen::BuildCover()
{
    m_cover = LayoutAsset::create(QStringLiteral("ReadingCover"), this);
    m_report = ReadingScreenFrame::Text(m_cover, QStringLiteral("report_txt"));
    if (m_report)
        m_reading = new ScrollingText(m_report, QStringLiteral("r_Scroller"));
    FitCover();
    // Made once and kept; it goes on the screen only while a reading is shown.
    removeChild(m_cover);
}

// Lays the cover over everything below the header, whose current height is read on each call. The
// qMax keeps the height from turning negative when the header is taller than the stage.
void KeyAnalyzerScreen::FitCover()
{
    if (!m_cover)
        return;
    const qreal w = GlobalVarContainer::ScreenW;
    const qreal top = ReadingScreenFrame::HeaderHeight(ReadingScreenFrame::HeaderOf(this));
    const qreal h = qMax<qreal>(0, GlobalVarContainer::ScreenH - top);
    m_cover->setPos(0, top);
    if (DisplayObject *back = m_cover->findPart(QStringLiteral("back"))) {
        back->setPos(0, 0);
        back->setWidth(w);
        back->setHeight(h);
    }
    if (DisplayObject *rule = m_cover->findPart(QStringLiteral("rule")))
        rule->setWidth(w);
    if (m_reading)
        m_reading->Fit(kCoverTextX, kCoverTextTop, w - 2 * kCoverTextX, h - kCoverTextShorter);
}

void KeyAnalyzerScreen::onReportTap(Event &)
{
    getReport();
}

void KeyAnalyzerScreen::getReport()
{
    // One request at a time on the service's one channel: a second tap or Enter while the
    // reading is on its way is ignored.
    if (m_closed || m_requestOut || !m_first || !m_second)
        return;
    // Only the first field is converted; the second is taken as typed. Refusal judges the
    // converted form, so text that the conversion changes is checked in its changed state.
    const QString cleaned = ConvertName(m_first->text());
    const QString second = m_second->text();
    const QString refusal = Refusal(cleaned, second);
    // An empty refusal means the input is accepted. A refused entry changes nothing but the
    // message, and the fields keep their text for correction.
    if (!refusal.isEmpty()) {
        ShowMessage(refusal);
        return;
    }
    // Copies are kept because the reply comes later, when the fields may hold other text;
    // ShowReading builds its heading line from these copies.
    m_firstString = cleaned;
    m_secondString = second;
    m_firstValue = NumberKey::Root(m_variant.value(cleaned));
    m_secondValue = NumberKey::Root(m_variant.value(second));
    // The key is made from the first field as typed, not from the converted text that the checks
    // and the values above use.
    const qint64 key = qint64(m_variant.key(m_first->text(), second));
    // Set before the request goes out and cleared in onReadingLoaded, so the guard at the top
    // holds for the whole wait.
    m_requestOut = true;
    PhpUtility::addEventListener(PhpUtilityEvent::PXML_LOADED, this, &KeyAnalyzerScreen::onReadingLoaded);
    m_variant.request(QVariant(key));
}

void KeyAnalyzerScreen::onReadingLoaded(Event &)
{
    // The listener is removed before anything else, because PXML_LOADED also announces replies to
    // other requests. It is added again with the next request.
    PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, this, &KeyAnalyzerScreen::onReadingLoaded);
    m_requestOut = false;
    if (m_closed)
        return;
    QString reading;
    if (PhpUtility::myXML.transportFailed()) {
        reading = QStringLiteral("<font color='#c9293c'>") + ReadingScreenFrame::SERVICE_UNREACHABLE + QStringLiteral("</font>");
    } else {
        // An empty "desc" text counts as no data and gets a message of its own, apart from the one
        // for a failed transport.
        reading = PhpUtility::myXML.firstItemText(QStringLiteral("desc"));
        if (reading.isEmpty())
            reading = QStringLiteral("<font color='#ff0000'>No Data Entered</font>");
        reading.replace(QLatin1Char('\r'), QStringLiteral("<br/>"));
    }
    ShowReading(reading);
}

void KeyAnalyzerScreen::ShowReading(const QString &reading)
{
    if (!m_cover)
        return;
    // The line is built from typed text and is escaped, whereas the reading is put in as HTML so
    // that its tags and line breaks take effect.
    const QString line = m_variant.reportLine(m_firstString, m_secondString).toHtmlEscaped();
    addChild(m_cover);
    // Fitted again on every showing, as the stage or the header may have changed size while the
    // cover was off the screen.
    FitCover();
    if (m_report)
        m_report->setHtmlText(QStringLiteral("<font size='%1'>").arg(ReadingFontSize(GlobalVarContainer::ScreenW))
                              + line + QStringLiteral("<br/><br/>") + reading + QStringLiteral("</font>"));
    if (m_reading)
        m_reading->Refresh();
    // The fields are emptied once the reading is up, so closing it returns the user to a blank
    // entry. The heading line does not suffer, since it was made from the stored copies.
    if (m_first)
        m_first->setText(QString());
    if (m_second)
        m_second->setText(QString());
}

void KeyAnalyzerScreen::closeReading()
{
    if (readingShown())
        removeChild(m_cover);
}

void KeyAnalyzerScreen::ShowMessage(const QString &text)
{
    if (!m_mssg)
        return;
    m_mssg->setText(text);
    m_mssg->setAlpha(1);
    // The timer fires later, when the field may already be gone; the QPointer is then null and the
    // fade is skipped.
    const QPointer<TextField> field(m_mssg);
    m_messageHolds.push_back(m_timers->startOneShot(kMessageMs, [field] {
        if (field)
            Tween::to(field, "alpha", 0, kFadeMs)->setEasing(QEasingCurve::OutQuint);
    }));
}

void KeyAnalyzerScreen::onCloseTap(Event &)
{
    if (m_closed)
        return;
    // While a reading is shown the close button takes the reading away first.
    if (readingShown()) {
        closeReading();
        return;
    }
    closeReport();
}

void KeyAnalyzerScreen::closeReport()
{
    // Set before the listeners are removed and the event is sent, so a handler that still runs in
    // between sees the screen as closed and returns.
    m_closed = true;
    if (m_btnClose)
        m_btnClose->removeEventListener(MouseEvent::CLICK, this, &KeyAnalyzerScreen::onCloseTap);
    Release();
    CV_Event e(CV_Event::CLOSE_MODULE);
    // Sent last, after Release, and no member is touched afterwards, since a listener may respond
    // by removing the screen.
    dispatchEvent(e);
}

// Called by closeReport and again by the destructor, so every step here must bear being repeated.
// The destructor's call covers a screen that is deleted without having been closed.
void KeyAnalyzerScreen::Release()
{
    PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, this, &KeyAnalyzerScreen::onReadingLoaded);
    if (Stage *stage = GlobalVarContainer::MainStage)
        stage->removeAllListenersOf(this);
    m_messageHolds.clear();
}
