/*
 * Shows the talent report, either from the cached document or by building it. A build scores the
 * talent list and then runs two strands side by side: pictures drawn one per event loop turn and
 * counted as they are saved, and group texts requested one after another. AfterStep joins the
 * strands, and whichever ends last starts WriteDocument. Replies arrive through the shared
 * PhpUtility, so a handler drops its listener before the next request goes out. Failure, closing
 * and destruction all end in ReleaseListeners, which deletes the token that pending timers depend
 * on.
 */
#include "TalentsModule.h"

#include "AppRoot.h"
#include "Btn_CloseModule.h"
#include "CV_Event.h"
#include "CachedDocument.h"
#include "DebugLog.h"
#include "GlobalVarContainer.h"
#include "ImageSaver.h"
#include "LayoutAsset.h"
#include "MouseEvent.h"
#include "NumberColor.h"
#include "PhpUtility.h"
#include "PhpUtilityEvent.h"
#include "ProfileDocument.h"
#include "ProfileModule.h"
#include "ReadingScreenFrame.h"
#include "ServiceRetryNotice.h"
#include "Stage.h"
#include "TalentChart.h"
#include "TalentList.h"
#include "TextField.h"
#include "User.h"
#include "WebView.h"

#include <QTimer>
#include <cmath>

namespace {

constexpr qreal kCloseFromRight = 5;
constexpr qreal kCloseFromRightOnResize = 20;
constexpr qreal kTextDesignWidth = 600;
constexpr qreal kBarPitch = 70;
constexpr qreal kTallestBar = 500;

} // namespace

const QStringList &TalentsModule::GroupNames()
{
    static const QStringList names = {
        QStringLiteral("Individualism and Initiative"),
        QStringLiteral("Your Artistic Side"),
        QStringLiteral("Your Inner Self"),
        QStringLiteral("Your Humanitarian Side"),
        QStringLiteral("Your Ability to Enjoy Life"),
        QStringLiteral("How You Work with Others"),
        QStringLiteral("Your Sensitive Side"),
        QStringLiteral("Your Generous Caring Side"),
        QStringLiteral("Your Romantic Side"),
        QStringLiteral("Your Ability to Perservere and Reach Goals"),
        QStringLiteral("Your Practical and Realistic Side"),
        QStringLiteral("Business and Management"),
        QStringLiteral("Medicine and Education"),
        QStringLiteral("The Legal Field and Politics"),
        QStringLiteral("Arts and Design"),
        QStringLiteral("Sales, Advertising, and Public Relations"),
        QStringLiteral("Science, Engineering, and Construction"),
        QStringLiteral("Agriculture and Gardening"),
    };
    return names;
}

int TalentsModule::TextLevel(const QList<TalentItem> &group)
{
    return TalentScoring::GetGroupLevel(group);
}

bool TalentsModule::HasText(const QList<TalentItem> &group)
{
    return !group.isEmpty() && group.size() <= kMostItemsForText;
}

TalentsModule::TalentsModule(DisplayObject *parent) : Sprite(parent), m_user(GlobalVarContainer::USER)
{
    LayoutAsset::build(this, QStringLiteral("Profile_Module"));
    setObjectName(QStringLiteral("Talents_Module"));

    m_htmlLoader = new WebView(this);
    DisplayObject *header = findPart(QStringLiteral("header"));
    m_btnClose = new Btn_CloseModule(header ? header : this);
    m_btnClose->setObjectName(QStringLiteral("btn_close"));
    // Stays hidden until a document is on its way, the build has failed or there is no current
    // person.
    m_btnClose->setVisible(false);
    m_btnClose->addEventListener(MouseEvent::CLICK, this, &TalentsModule::onCloseTap);
    SetupHeader();
    ReadingScreenFrame::PlaceClose(m_btnClose, kCloseFromRight);

    // Created without a parent: only StartBuild puts it on the screen, so a cached opening never
    // shows it.
    m_cover = LayoutAsset::create(QStringLiteral("LoadingCover"));
    m_cover->setObjectName(QStringLiteral("cover"));
    // The cover is looked up through a lambda at the time of use, because it is deleted once the
    // document has loaded.
    m_retryNotice = ReadingScreenFrame::NoticeRetries(this, [this] { return m_cover.data(); },
                                                      [this](const QString &t) { SetDetail(t); });
    SetDetail(QStringLiteral("Setting Up the Charts"));
    SetProgress(NOTE);

    // The pictures are drawn here, off the visible display list; the saver draws each alone.
    m_offscreen = new Sprite(this);
    m_offscreen->setVisible(false);

    if (AppRoot *main = GlobalVarContainer::MainBase)
        main->TrackPage(QStringLiteral("Talents"));

    // Everything from here on reads m_user without a further check, so neither the cache nor a
    // build is tried without a person.
    if (!m_user) {
        DebugLog::write(QStringLiteral("Talent profile: no current person"));
        ShowClose();
        return;
    }
    if (CachedDocument::Exists(CachedDocument::TalentsName()))
        ShowCached();
    else
        StartBuild();
}

TalentsModule::~TalentsModule()
{
    ReleaseListeners();
    // A cover that was never added to the screen has no parent to delete it, as after a cached
    // opening.
    if (m_cover && !m_cover->parentObject())
        delete m_cover;
}

qreal TalentsModule::HeaderHeight() const
{
    return ReadingScreenFrame::HeaderHeight(ReadingScreenFrame::HeaderOf(this));
}

void TalentsModule::SetupHeader()
{
    ReadingScreenFrame::FitHeader(this, QStringLiteral("YOUR TALENT PROFILE"), kHeaderTint);
}

void TalentsModule::FitCover()
{
    // The constructor sets the cover's texts before the cover is on the screen; those calls stop
    // here, and StartBuild fits the cover once it has been added.
    if (!m_cover || m_cover->parentObject() != this)
        return;
    const qreal hh = HeaderHeight();
    // With a stage of 900 by 1000 and a header 100 high, the cover gets a height of 880 and its
    // texts a scale of 1.5.
    ReadingScreenFrame::FitCover(m_cover, hh, GlobalVarContainer::ScreenH - hh - ReadingScreenFrame::kCoverGap,
                           GlobalVarContainer::ScreenW / kTextDesignWidth);
}

void TalentsModule::SetDetail(const QString &text)
{
    if (TextField *t = ReadingScreenFrame::Text(m_cover, QStringLiteral("detail_txt"))) {
        // Details are plain text, so they are escaped to keep characters such as & and < visible;
        // SetProgress passes its markup through unchanged.
        t->setHtmlText(text.toHtmlEscaped());
        FitCover();
    }
}

void TalentsModule::SetProgress(const QString &html)
{
    if (TextField *t = ReadingScreenFrame::Text(m_cover, QStringLiteral("prog_txt"))) {
        t->setHtmlText(html);
        FitCover();
    }
}

void TalentsModule::ShowClose()
{
    if (m_btnClose)
        m_btnClose->setVisible(true);
}

// May run more than once, for example on closing and again in the destructor.
void TalentsModule::ReleaseListeners()
{
    PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, this, &TalentsModule::onCodexLoaded);
    PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, this, &TalentsModule::onReadingLoaded);
    ImageSaver::removeEventListener(CV_Event::SAVE_COMPLETE, this, &TalentsModule::onPictureSaved);
    ImageSaver::cancel(this);
    if (Stage *stage = GlobalVarContainer::MainStage)
        stage->removeEventListener(Stage::RESIZE, this, &TalentsModule::onStageResize);
    if (m_htmlLoader)
        m_htmlLoader->removeEventListener(WebView::COMPLETE, this, &TalentsModule::onHtmlLoaded);
    // The token is the context of the queued DrawGroup timers, so deleting it drops a turn that
    // has not run yet. The QPointer is null afterwards, which makes a repeated delete harmless.
    delete m_buildToken;
}

void TalentsModule::Fail(const QString &message)
{
    // The build ends here: the cover says why and stays, the close button shows, nothing more
    // is sent or written, and nothing is cached, so the next opening builds again.
    DebugLog::write(QStringLiteral("Talent profile: ") + message);
    m_failed = true;
    ReleaseListeners();
    SetDetail(message);
    SetProgress(QString());
    ShowClose();
}

// When this returns true, Fail has already run and the build is over, so the caller only has to
// return.
bool TalentsModule::ServiceFailed()
{
    if (!PhpUtility::myXML.transportFailed())
        return false;
    Fail(ProfileModule::SERVICE_UNREACHABLE);
    return true;
}

void TalentsModule::ShowCached()
{
    // The cached document at once: no cover, no request, no drawing, no resizes followed.
    m_kept = true;
    PlaceWebView();
    CachedDocument::Show(m_htmlLoader, CachedDocument::TalentsName());
    ShowClose();
}

void TalentsModule::PlaceWebView()
{
    if (!m_htmlLoader)
        return;
    // Attaches the view just once, while the rectangle below is set on each call. The header must
    // be laid out before this, as its height gives the top edge.
    if (!m_htmlLoader->isAttached() && GlobalVarContainer::MainStage)
        m_htmlLoader->attach(GlobalVarContainer::MainStage.data());
    const qreal hh = HeaderHeight();
    m_htmlLoader->setRect(QRectF(0, hh, GlobalVarContainer::ScreenW, GlobalVarContainer::ScreenH - hh));
}

void TalentsModule::StartBuild()
{
    m_buildToken = new QObject(this);
    // Inserted at the header's index, so that the header comes after the cover in the child order.
    addChildAt(m_cover, childIndex(findPart(QStringLiteral("header"))));
    FitCover();
    // The strengths must be ready before the list is requested, because onCodexLoaded scores the
    // items against them.
    resultsArray = TalentScoring::GetNumberStrengths(*m_user);
    HIGHEST = TalentScoring::HighestStrength(resultsArray);
    codexArray = QList<QList<TalentItem>>(TalentList::kGroups);
    SaveImageArray.clear();
    for (int g = 0; g < TalentList::kGroups; ++g)
        SaveImageArray << TalentDocument::PictureName(g);
    // Listening starts before the request, so a quick reply cannot be missed.
    PhpUtility::addEventListener(PhpUtilityEvent::PXML_LOADED, this, &TalentsModule::onCodexLoaded);
    PhpUtility::GetTalentCodex();
    if (Stage *stage = GlobalVarContainer::MainStage) {
        m_followResizes = true;
        stage->addEventListener(Stage::RESIZE, this, &TalentsModule::onStageResize);
    }
}

void TalentsModule::onCodexLoaded(Event &)
{
    // The reading requests answer with the same event. If this listener stayed, the first reading
    // would be parsed here as a talent list.
    PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, this, &TalentsModule::onCodexLoaded);
    if (ServiceFailed())
        return;
    const QList<TalentItem> items = TalentList::Read(PhpUtility::myXML, resultsArray);
    // Also reached when the reply had items but each of them was left out for its group number.
    if (items.isEmpty()) {
        Fail(EMPTY_LIST);
        return;
    }
    HIGHEST_VALUE = TalentScoring::HighestScore(items);
    codexArray = TalentList::Groups(items);
    SetDetail(QStringLiteral("Creating Proportional Chart"));
    // The pictures and the group texts go side by side: the charts are drawn one per turn of
    // the event loop and encoded on the workers, while the texts are asked for one at a time.
    saveCnt = 0;
    loadCnt = 0;
    ReadCnt = kFirstReading;
    m_readGroup = 0;
    ImageSaver::addEventListener(CV_Event::SAVE_COMPLETE, this, &TalentsModule::onPictureSaved);
    // Must be handed to the saver before the group charts, because onPictureSaved takes the first
    // completed save for this picture.
    MakeProportionalPicture();
    // One chart object serves all the groups: DrawGroup loads it anew on each turn. It needs the
    // highest score, so it is made after the items are read.
    m_chart = new TalentChart(HIGHEST_VALUE, m_offscreen);
    QTimer::singleShot(0, m_buildToken, [this] { DrawGroup(); });
    // If no group has a text, this sets m_textsDone and calls AfterStep at once; the count of
    // saved pictures then holds the document back.
    AskNextText();
}

void TalentsModule::MakeProportionalPicture()
{
    m_proportional = new Sprite(m_offscreen);
    m_proportional->setObjectName(QStringLiteral("proportional_chart"));
    // Whole stage units per point of strength, rounded down to keep the tallest bar within 500: a
    // highest strength of 8 gives 62 and a bar of 496. Without any strength the unit is 0, which
    // avoids dividing by zero.
    const double unit = HIGHEST > 0 ? std::floor(kTallestBar / HIGHEST) : 0;
    QList<Sprite *> bars;
    qreal tallest = 0;
    for (int n = 1; n <= 9; ++n) {
        Sprite *bar = LayoutAsset::create(QStringLiteral("TalentProportionalBar"), m_proportional);
        bar->setObjectName(QStringLiteral("bar_%1").arg(n));
        const quint32 color = NumberColor::At(n).value_or(0x1f1a3a);
        if (TextField *t = bar->textPart(QStringLiteral("title_txt"))) {
            t->setAutoSize(TextField::AutoSize::Center);
            // Padded with zeros to six hex digits; without that, a colour such as 0x00ff00 would
            // shrink to ff00.
            t->setHtmlText(QStringLiteral("<font color='#%1'>%2</font>").arg(color, 6, 16, QLatin1Char('0')).arg(n));
        }
        DisplayObject *back = bar->findPart(QStringLiteral("back"));
        NumberColor::Apply(back, n);
        const qreal h = resultsArray[n - 1] * unit;
        if (back) {
            // A number without strength keeps its title and label but shows no bar.
            back->setVisible(h > 0);
            if (h > 0)
                back->setHeight(h);
        }
        if (TextField *p = bar->textPart(QStringLiteral("perc_txt"))) {
            p->setAutoSize(TextField::AutoSize::Center);
            p->setText(TalentScoring::StrengthLabel(resultsArray[n - 1]));
            // Puts the label at the lower end of the bar, or at the bar's top edge when there is
            // no height.
            if (back)
                p->setY(back->y() + (h > 0 ? h : 0));
        }
        bar->setX((n - 1) * kBarPitch);
        bars << bar;
        // The second loop needs the final maximum. With a unit of 62, strengths 8 and 3 give
        // heights 496 and 186, so those bars start at 0 and 310 and both end at 496.
        tallest = qMax(tallest, h);
    }
    // All bars end on one line.
    for (int n = 1; n <= 9; ++n)
        bars.at(n - 1)->setY(tallest - resultsArray[n - 1] * unit);
    ImageSaver::SaveImage(m_proportional, TalentDocument::PROPORTIONAL, m_user->ID, this);
}

void TalentsModule::DrawGroup()
{
    // loadCnt counts the charts already drawn: at 0 this is group 1, read from index 0 and saved
    // as talent_0.jpg.
    const int g = loadCnt + 1;
    m_chart->LoadChart(codexArray.value(g - 1), g);
    ++loadCnt;
    ImageSaver::SaveImage(m_chart, SaveImageArray.value(g - 1), m_user->ID, this);
    // Each turn queues the next one, and the chain ends after group 18. With the token as context,
    // a queued turn does not run once the build has been ended.
    if (loadCnt < TalentList::kGroups)
        QTimer::singleShot(0, m_buildToken, [this] { DrawGroup(); });
}

void TalentsModule::ShowGroup(int g)
{
    // A picture may be saved while a text request is retried: the retry line then stays.
    m_retryNotice->step(QStringLiteral("Creating Chart: ") + GroupNames().value(g - 1));
    SetProgress(QString::number(g) + QLatin1Char('/') + TotalSteps);
}

void TalentsModule::onPictureSaved(Event &)
{
    // The proportional chart first, then the groups' charts in order; the cover names the
    // chart that comes next.
    const QString name = saveCnt == 0 ? TalentDocument::PROPORTIONAL : SaveImageArray.value(saveCnt - 1);
    if (!ImageSaver::lastSaveSucceeded()) {
        DebugLog::write(QStringLiteral("Talent profile: picture %1 not saved").arg(name));
        // A failed save does not stop the build. The document is still shown, but it is not
        // cached, so a later opening can draw the picture again.
        m_keep = false;
    }
    ++saveCnt;
    // After the increment the count equals the group whose chart is next: 1 after the proportional
    // picture, 18 after group 17. The last chart brings it to 19, and the picture strand is done.
    if (saveCnt <= TalentList::kGroups) {
        ShowGroup(saveCnt);
        return;
    }
    ImageSaver::removeEventListener(CV_Event::SAVE_COMPLETE, this, &TalentsModule::onPictureSaved);
    AfterStep();
}

void TalentsModule::AskNextText()
{
    // The text of each group with one comes under its chart, in the groups' order.
    while (m_readGroup < TalentList::kGroups && !HasText(codexArray.value(m_readGroup)))
        ++m_readGroup;
    if (m_readGroup >= TalentList::kGroups) {
        m_textsDone = true;
        AfterStep();
        return;
    }
    PhpUtility::addEventListener(PhpUtilityEvent::PXML_LOADED, this, &TalentsModule::onReadingLoaded);
    // ReadCnt rises with each text received, not with the group number. If group 2 has no text,
    // group 1 asks with 53 and group 3 with 54.
    PhpUtility::GetReadings(ReadCnt, TextLevel(codexArray.value(m_readGroup)));
}

void TalentsModule::onReadingLoaded(Event &)
{
    PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, this, &TalentsModule::onReadingLoaded);
    if (ServiceFailed())
        return;
    const QList<QDomElement> items = PhpUtility::myXML.items();
    // A reply without items gives a null element, whose title and text read as empty; the chain
    // goes on to the next group.
    const QDomElement first = items.isEmpty() ? QDomElement() : items.first();
    TalentDocument::Reading reading;
    reading.Title = first.firstChildElement(QStringLiteral("title")).text();
    reading.Desc = ProfileDocument::PrepareReading(first.firstChildElement(QStringLiteral("desc")).text(),
                                                   m_user->GetProfileName(), true);
    // Keyed by group from 1, as Build looks it up, while m_readGroup counts from 0. The insert
    // therefore has to come before the increment.
    ProfilesArray.insert(m_readGroup + 1, reading);
    ++ReadCnt;
    ++m_readGroup;
    AskNextText();
}

void TalentsModule::AfterStep()
{
    // Both strands call this once when they end. The first call finds the other strand unfinished
    // and does nothing; the second one writes the document.
    if (m_textsDone && saveCnt > TalentList::kGroups && !m_failed && !m_closed)
        WriteDocument();
}

void TalentsModule::WriteDocument()
{
    TalentDocument::Frame frame;
    frame.stageWidth = GlobalVarContainer::ScreenW;
    frame.largeScreen = GlobalVarContainer::LARGE_SCREEN;
    frame.droid = GlobalVarContainer::IS_DROID;
    const TalentDocument doc(GlobalVarContainer::ALL_CHAPTERS, ImageSaver::pictureFolder(m_user->ID), frame);
    if (!doc.HasChapters()) {
        DebugLog::write(QStringLiteral("Talent profile: chapters 82 to 87 missing; the document is shown but not kept"));
        // Build leaves the missing chapters empty, and caching that result would bring the gaps
        // back on later openings.
        m_keep = false;
    }
    m_html = doc.Build(ProfilesArray);
    PlaceWebView();
    // Added before either way of loading begins, so that the end of loading is noticed and the
    // cover is removed.
    if (m_htmlLoader)
        m_htmlLoader->addEventListener(WebView::COMPLETE, this, &TalentsModule::onHtmlLoaded);
    ShowClose();
    if (!m_keep) {
        // Skips the file and goes straight to showing the document from memory.
        onWritten(false);
        return;
    }
    CachedDocument::Write(CachedDocument::TalentsName(), m_html, m_buildToken,
                          [this](bool written) { onWritten(written); });
}

void TalentsModule::onWritten(bool written)
{
    if (m_closed || !m_htmlLoader)
        return;
    // With m_keep false no write was tried, and the reason was already logged where the flag was
    // cleared.
    if (!written && m_keep)
        DebugLog::write(QStringLiteral("Talent profile: the document could not be written; shown from memory"));
    m_kept = written;
    if (written)
        CachedDocument::Show(m_htmlLoader, CachedDocument::TalentsName());
    else
        m_htmlLoader->loadString(m_html);
}

void TalentsModule::onHtmlLoaded(Event &)
{
    // Only the first completed load matters, as it ends the cover's work; later loads in the view
    // no longer come here.
    if (m_htmlLoader)
        m_htmlLoader->removeEventListener(WebView::COMPLETE, this, &TalentsModule::onHtmlLoaded);
    // Removed at once, without a fade.
    if (m_cover && m_cover->parentObject() == this) {
        removeChild(m_cover);
        m_cover->deleteLater();
    }
}

void TalentsModule::onStageResize(Event &)
{
    if (!m_followResizes || m_closed)
        return;
    // The header is laid out first because FitCover measures its height. Once the cover is gone,
    // FitCover returns without doing anything.
    SetupHeader();
    ReadingScreenFrame::PlaceClose(m_btnClose, kCloseFromRightOnResize);
    FitCover();
}

void TalentsModule::onCloseTap(Event &)
{
    if (m_closed)
        return;
    // Set before anything else, so that a second tap or a late callback finds the screen closed.
    m_closed = true;
    if (m_btnClose) {
        m_btnClose->removeEventListener(MouseEvent::CLICK, this, &TalentsModule::onCloseTap);
        m_btnClose->setMouseEnabled(false);
    }
    ReleaseListeners();
    // Comes last, after the listeners are released: the opener reacts to this event by removing
    // the screen, so no member should be used after it.
    dispatchEvent(CV_Event(CV_Event::CLOSE_MODULE));
}

void TalentsModule::CloseWebview()
{
    if (m_htmlLoader && !m_htmlLoader->isDisposed())
        m_htmlLoader->dispose();
}
