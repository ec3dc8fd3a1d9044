/*
 * Lets the user enter people to compare with, then builds a report of one chart picture per talent
 * item. Each added person goes into USER_ARRAY and gets a row; getReport then computes the
 * strengths, requests the items, draws and saves the charts, and loads the HTML that shows them.
 * The steps are linked by events, several of them from the shared PhpUtility and ImageSaver, so
 * each listener is removed once it has served. m_closed and m_failed stop work that is still
 * queued, and Release undoes the registrations from whichever step was reached.
 */
#include "TalentCompatibilityModule.h"

#include "AppRoot.h"
#include "BtnBasic.h"
#include "Btn_CloseModule.h"
#include "CV_Event.h"
#include "ComboBox.h"
#include "DebugLog.h"
#include "GlobalVarContainer.h"
#include "ImageSaver.h"
#include "LayoutAsset.h"
#include "MouseEvent.h"
#include "PhpUtility.h"
#include "PhpUtilityEvent.h"
#include "Stage.h"
#include "TalentCompatibilityChart.h"
#include "TextField.h"
#include "TextFit.h"
#include "Tween.h"
#include "User.h"
#include "WebView.h"

#include <QElapsedTimer>
#include <QTimer>
#include <cmath>
#include <QStringList>

namespace {

constexpr qreal kCloseFromRight = 5;
constexpr qreal kFormDesignWidth = 700;
constexpr qreal kRowDesignWidth = 600;
constexpr qreal kSideMargin = 30;      // the form and the list stand 30 px from the left
constexpr qreal kBelowHeader = 20;
constexpr qreal kButtonMargin = 20;    // from the stage's right and bottom edges
constexpr qreal kButtonGap = 20;
constexpr qreal kButtonFont = 26;
constexpr qreal kRowGap = 5;
constexpr qreal kTitleToRows = 10;
constexpr qreal kTitleRoom = 700 - 40 - 80; // header units left of the close button
constexpr qreal kNameRoom = 600 - 92 - 60;  // row units right of the avatar, left of the chevron
constexpr qreal kNameEnd = 24;              // the form's inner margin on the right
constexpr int kFadeMs = 1000;

const QStringList &monthNames()
{
    static const QStringList names = {
        QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),
        QStringLiteral("April"),   QStringLiteral("May"),      QStringLiteral("June"),
        QStringLiteral("July"),    QStringLiteral("August"),   QStringLiteral("September"),
        QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December"),
    };
    return names;
}

// Birth names first, current names after them in the same order: onCopyName relies on the distance
// of 3 and addUser on the positions.
const QStringList &nameFields()
{
    static const QStringList fields = {
        QStringLiteral("firstname_txt"),     QStringLiteral("middlename_txt"),     QStringLiteral("lastname_txt"),
        QStringLiteral("firstname_int_txt"), QStringLiteral("middlename_int_txt"), QStringLiteral("lastname_int_txt"),
    };
    return fields;
}

} // namespace

TalentCompatibilityModule::TalentCompatibilityModule(DisplayObject *parent)
    : Sprite(parent), m_user(GlobalVarContainer::USER)
{
    LayoutAsset::build(this, QStringLiteral("Talent_Compatibility_Module"));
    setObjectName(QStringLiteral("Talent_Compatibility_Module"));

    m_htmlLoader = new WebView(this);

    m_btnClose = ReadingScreenFrame::AddClose(this);
    m_btnClose->addEventListener(MouseEvent::CLICK, this, &TalentCompatibilityModule::closeReport);

    // Stays null when the layout has no such part, which is why later uses test it.
    m_form = qobject_cast<Sprite *>(findPart(QStringLiteral("reportFields")));
    if (m_form) {
        if (TextField *user = m_form->textPart(QStringLiteral("user_txt"))) {
            user->setText(m_user ? m_user->FULL_NAME_STRING : QString());
            // A field at x 100 gets 700 - 100 - 24 = 576 units.
            TextFit::ShrinkToWidth(user, kFormDesignWidth - user->x() - kNameEnd);
        }
        m_combo = new ComboBox(m_form->part(QStringLiteral("month_combo")));
        // Each item carries its month number, 1 to 12, which addUser reads back through value().
        for (int m = 0; m < monthNames().size(); ++m)
            m_combo->addItem(monthNames().at(m), m + 1);
        if (DisplayObject *copy = m_form->part(QStringLiteral("btn_copyname"))) {
            copy->setMouseChildren(false);
            copy->setButtonMode(true);
            copy->addEventListener(MouseEvent::CLICK, this, &TalentCompatibilityModule::onCopyName);
        }
    }

    // The compared people: the title line, then one row per added person.
    m_list = new Sprite(this);
    m_list->setObjectName(QStringLiteral("userList"));
    Sprite *line = LayoutAsset::create(QStringLiteral("Chart_TextLine"), m_list);
    if (TextField *t = line->textPart(QStringLiteral("title_txt"))) {
        t->setAutoSize(TextField::AutoSize::Left);
        // The line is set as HTML, so the name is escaped to show characters such as & or < as
        // they are.
        t->setHtmlText(QStringLiteral("<font size='22px'>Compatibility for ")
                       + (m_user ? m_user->FULL_NAME_STRING.toHtmlEscaped() : QString()) + QStringLiteral(" and</font>"));
        TextFit::ShrinkToWidth(t, kRowDesignWidth);
    }
    m_listRows = new Sprite(m_list);
    m_listRows->setObjectName(QStringLiteral("rows"));
    // Measured after the title is filled and fitted, because the rows start below it.
    m_listRows->setY(line->height() + kTitleToRows);
    m_list->setVisible(false);

    m_btnGetReport = MakeButton(QStringLiteral("btn_getreport"), QStringLiteral("<b>Get Report</b>"), 0x5a4fa2,
                                &TalentCompatibilityModule::getReport);
    m_btnCancel = MakeButton(QStringLiteral("btn_cancel"), QStringLiteral("Cancel"), 0x5b5478,
                             &TalentCompatibilityModule::cancelAdd);
    m_btnAddUser = MakeButton(QStringLiteral("btn_adduser"), QStringLiteral("<b>Add User</b>"), 0x5a4fa2,
                              &TalentCompatibilityModule::addUser);
    m_btnAddOther = MakeButton(QStringLiteral("btn_addother"), QStringLiteral("Add Another User"), 0x5a4fa2,
                               &TalentCompatibilityModule::addOtherUser);
    // Only Add User is offered at first; Get Report appears once a person has been added.
    ShowButtons(true, false, false, false);

    // Has no parent until getReport puts it on the screen; up to then the destructor must delete
    // it.
    m_cover = LayoutAsset::create(QStringLiteral("LoadingCover"));
    m_cover->setObjectName(QStringLiteral("cover"));
    // The cover is handed over as a getter because it is deleted after the fade, when m_cover
    // becomes null.
    ReadingScreenFrame::NoticeRetries(this, [this] { return m_cover.data(); }, [this](const QString &t) { SetDetail(t); });

    // The charts are drawn here, off the visible display list; the saver draws each alone.
    m_offscreen = new Sprite(this);
    m_offscreen->setVisible(false);

    // Runs after the list, buttons and cover are made, since it places all of them and uses m_list
    // and m_listRows without a null test.
    SetupScreen();
    SetDetail(QStringLiteral("Setting up Chart"));

    // The user takes the first of the five places, leaving four for added people.
    if (m_user)
        USER_ARRAY << m_user;
    if (AppRoot *main = GlobalVarContainer::MainBase)
        main->TrackPage(QStringLiteral("Traits and Talents Compatibility"));
}

TalentCompatibilityModule::~TalentCompatibilityModule()
{
    Release();
    // A cover that was never shown, or was already taken off after its fade, has no parent to
    // delete it.
    if (m_cover && !m_cover->parentObject())
        delete m_cover;
}

BtnBasic *TalentCompatibilityModule::MakeButton(const QString &name, const QString &label, quint32 color,
                                                void (TalentCompatibilityModule::*handler)(Event &))
{
    auto *button = new BtnBasic(label, color, 1, kButtonFont, false, this);
    button->setObjectName(name);
    button->addEventListener(MouseEvent::CLICK, this, handler);
    return button;
}

qreal TalentCompatibilityModule::HeaderHeight() const
{
    return ReadingScreenFrame::HeaderHeight(ReadingScreenFrame::HeaderOf(this));
}

void TalentCompatibilityModule::SetupScreen()
{
    ReadingScreenFrame::FitHeader(this, TITLE, kHeaderTint);
    ReadingScreenFrame::PlaceClose(m_btnClose, kCloseFromRight);
    if (TextField *title = ReadingScreenFrame::Text(ReadingScreenFrame::HeaderOf(this), QStringLiteral("title_txt")))
        TextFit::ShrinkToWidth(title, kTitleRoom);

    const qreal w = GlobalVarContainer::ScreenW;
    const qreal top = HeaderHeight() + kBelowHeader;
    // A screen 760 wide gives (760 - 60) / 700 = 1.
    const qreal sc = (w - 2 * kSideMargin) / kFormDesignWidth;
    if (m_form) {
        m_form->setScale(sc);
        m_form->setPos(kSideMargin, top);
    }
    // Must come before the list is sized, because the room for the list ends at the new y of the
    // Get Report button.
    PlaceButtons();

    // The list is scaled so that its title and four rows fit between the header and buttons.
    const qreal buttonsTop = m_btnGetReport ? m_btnGetReport->y() : GlobalVarContainer::ScreenH;
    // The first person stands in the title, so four rows are reckoned: 4 * (96 + 5) = 404 units
    // below it.
    const qreal designH = m_listRows->y() + (MAX_USERS - 1) * (96 + kRowGap);
    const qreal room = buttonsTop - kButtonGap - top;
    // The smaller scale wins, so the list fits both ways: a width scale of 1.1 with 450 of room
    // for 500 units gives 0.9.
    m_listScale = qMin((w - 2 * kSideMargin) / kRowDesignWidth, room / designH);
    m_list->setScale(m_listScale);
    m_list->setPos(kSideMargin, top);
    FitCover();
}

void TalentCompatibilityModule::PlaceButtons()
{
    const qreal w = GlobalVarContainer::ScreenW;
    const qreal h = GlobalVarContainer::ScreenH;
    const qreal sc = (w - 2 * kSideMargin) / kFormDesignWidth;
    // Scaling comes first because the placement below works with the buttons' widths and heights.
    for (BtnBasic *b : {m_btnGetReport.data(), m_btnCancel.data(), m_btnAddUser.data(), m_btnAddOther.data()})
        if (b)
            b->setScale(sc);
    // "Get Report" and "Cancel" at the right end, the two add buttons left of them.
    for (BtnBasic *b : {m_btnGetReport.data(), m_btnCancel.data()})
        if (b)
            b->setPos(w - b->width() - kButtonMargin, h - b->height() - kButtonMargin);
    // The add buttons take their place from the right-hand ones, which must therefore be placed
    // already.
    if (m_btnAddUser && m_btnCancel)
        m_btnAddUser->setPos(m_btnCancel->x() - kButtonGap - m_btnAddUser->width(), m_btnCancel->y());
    if (m_btnAddOther && m_btnGetReport)
        m_btnAddOther->setPos(m_btnGetReport->x() - kButtonGap - m_btnAddOther->width(), m_btnGetReport->y());
}

// Sets all four buttons at once, so no state inherits one from the state before. For example
// (true, true, false, false) is the form reopened from the list: Add User and Cancel.
void TalentCompatibilityModule::ShowButtons(bool addUser, bool cancel, bool getReport, bool addOther)
{
    if (m_btnAddUser)
        m_btnAddUser->setVisible(addUser);
    if (m_btnCancel)
        m_btnCancel->setVisible(cancel);
    if (m_btnGetReport)
        m_btnGetReport->setVisible(getReport);
    if (m_btnAddOther)
        m_btnAddOther->setVisible(addOther);
}

// A missing part reads the same as an empty field.
QString TalentCompatibilityModule::FormText(const QString &part) const
{
    const TextField *t = m_form ? m_form->textPart(part) : nullptr;
    return t ? t->text() : QString();
}

void TalentCompatibilityModule::ClearForm()
{
    if (!m_form)
        return;
    for (const QString &f : nameFields() + QStringList{QStringLiteral("day_txt"), QStringLiteral("year_txt")})
        if (TextField *t = m_form->textPart(f))
            t->setText(QString());
    if (m_combo) {
        m_combo->close();
        // Puts the month back to January, the first item.
        m_combo->setSelectedIndex(0);
    }
}

void TalentCompatibilityModule::onCopyName(Event &)
{
    if (!m_form || m_closed)
        return;
    // Field i fills field i + 3, so firstname_txt goes to firstname_int_txt. The current names are
    // overwritten, even by empty birth names.
    for (int i = 0; i < 3; ++i)
        if (TextField *to = m_form->textPart(nameFields().at(i + 3)))
            to->setText(FormText(nameFields().at(i)));
}

void TalentCompatibilityModule::addUser(Event &)
{
    // The limit includes the user: with five entries the click does nothing.
    if (m_closed || !m_form || USER_ARRAY.size() >= MAX_USERS)
        return;
    // Whatever was typed: the engine turns what is no name or date into no number.
    TalentCompatibility::Names n{FormText(nameFields().at(0)), FormText(nameFields().at(1)), FormText(nameFields().at(2)),
                                 FormText(nameFields().at(3)), FormText(nameFields().at(4)), FormText(nameFields().at(5))};
    const int month = m_combo ? m_combo->value().toInt() : 1;
    // The size is taken before the person is appended: with only the user in the list it is 1 and
    // the record is named other_1.
    const PersonRecord record = TalentCompatibility::AddedRecord(n, month, FormText(QStringLiteral("day_txt")),
                                                                 FormText(QStringLiteral("year_txt")), int(USER_ARRAY.size()));
    const std::shared_ptr<User> person = User::Create(record, true);
    // Without a person the form stays open with its text, and neither the list nor the buttons
    // change.
    if (!person)
        return;
    USER_ARRAY << person;
    m_form->setVisible(false);
    // Clearing has to wait until the record is made, since FormText reads these same fields.
    ClearForm();
    AddRow(record);
    m_list->setVisible(true);
    // With four people the test 4 <= 4 still offers another; with five the button stays hidden.
    ShowButtons(false, false, true, USER_ARRAY.size() <= MAX_USERS - 1);
}

void TalentCompatibilityModule::AddRow(const PersonRecord &record)
{
    // Counted before the row is created, because creating it adds it to m_listRows. With two rows
    // present i is 2, so the new one is user_3, two row steps down.
    const int i = int(m_listRows->numChildren());
    Sprite *row = LayoutAsset::create(QStringLiteral("Btn_UserSelect"), m_listRows);
    row->setObjectName(QStringLiteral("user_%1").arg(i + 1));
    row->NUM = i + 1;
    row->setY(i * (row->height() + kRowGap));
    // Names and dates are shown as text, never read as markup.
    if (TextField *name = row->textPart(QStringLiteral("uname_txt"))) {
        name->setText(record.value(QStringLiteral("cfirst_name")).toString() + QLatin1Char(' ')
                      + record.value(QStringLiteral("clast_name")).toString());
        TextFit::ShrinkToWidth(name, kNameRoom);
    }
    if (TextField *dob = row->textPart(QStringLiteral("dob_txt")))
        dob->setText(record.value(QStringLiteral("dob")).toString());
}

void TalentCompatibilityModule::addOtherUser(Event &)
{
    if (m_closed)
        return;
    m_list->setVisible(false);
    if (m_form)
        m_form->setVisible(true);
    ShowButtons(true, true, false, false);
}

void TalentCompatibilityModule::cancelAdd(Event &)
{
    if (m_closed)
        return;
    if (m_form)
        m_form->setVisible(false);
    // Drops what was typed, so the next addOtherUser opens an empty form.
    ClearForm();
    m_list->setVisible(true);
    ShowButtons(false, false, true, USER_ARRAY.size() <= MAX_USERS - 1);
}

void TalentCompatibilityModule::getReport(Event &)
{
    // A cover with a parent means a report is already under way, and a null one that it was shown
    // and deleted; both end the click here.
    if (m_closed || !m_cover || m_cover->parentObject())
        return;
    // Inserting at the header's index moves the header one place up, so it stays above the cover.
    addChildAt(m_cover, childIndex(ReadingScreenFrame::HeaderOf(this)));
    SetDetail(QStringLiteral("Setting up Chart"));
    SetProgress(QString());
    m_list->setVisible(false);
    if (m_form)
        m_form->setVisible(false);
    ShowButtons(false, false, false, false);

    // The buttons that add people are hidden by now, so the strengths stay in step with USER_ARRAY
    // until the charts are drawn.
    resultsArray = TalentCompatibility::GetResults(USER_ARRAY);
    // Registered before the request goes out, so the reply cannot arrive unheard.
    PhpUtility::addEventListener(PhpUtilityEvent::PXML_LOADED, this, &TalentCompatibilityModule::onCodexLoaded);
    PhpUtility::GetTalentCodex();
}

void TalentCompatibilityModule::onCodexLoaded(Event &)
{
    // PhpUtility is shared: left in place, this listener would also run on replies to later
    // requests.
    PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, this, &TalentCompatibilityModule::onCodexLoaded);
    if (m_closed)
        return;
    // Tested before the items are read, so that an unreachable service is not reported as an empty
    // list.
    if (PhpUtility::myXML.transportFailed()) {
        Fail(SERVICE_UNREACHABLE);
        return;
    }
    codexArray = TalentCompatibility::ReadCodex(PhpUtility::myXML.items(), resultsArray);
    if (codexArray.isEmpty()) {
        Fail(NO_ITEMS);
        return;
    }
    HIGHEST_VALUE = TalentCompatibility::HighestValue(codexArray);
    CUT_OFF = TalentCompatibility::CutOff(codexArray);
    // One chart object serves all items; DrawChart loads each item into it in turn.
    m_chart = new TalentCompatibilityChart(HIGHEST_VALUE, USER_ARRAY, m_offscreen);
    // The charts are drawn one per turn of the event loop and handed to the workers, which
    // encode and write them side by side; their completions come one by one, in order.
    loadCnt = 0;
    // loadCnt counts charts drawn and m_savedCnt completions received. Drawing can run ahead of
    // saving, and the cover follows the saves.
    m_savedCnt = 0;
    m_pictureSizes.clear();
    ShowChart(0);
    ImageSaver::addEventListener(CV_Event::SAVE_COMPLETE, this, &TalentCompatibilityModule::onChartSaved);
    DrawChart();
}

void TalentCompatibilityModule::DrawChart()
{
    // A turn queued earlier can still arrive after the screen was closed, and must not draw or
    // save then.
    if (m_closed || m_failed)
        return;
    // A few charts per turn, a few milliseconds' worth, so that the cover still moves.
    QElapsedTimer slice;
    slice.start();
    // The body runs at least once per turn, so drawing advances even if one chart uses up the
    // slice. A turn is queued only while items remain, so loadCnt is a valid index on entry.
    do {
        const TalentCompatibility::Codex &item = codexArray.at(loadCnt);
        m_chart->LoadChart({item.title, item.perc});
        // Noted in drawing order, so that entry i describes picture i. A chart 640.7 by 300.2 is
        // entered as 640 wide and 300 plus kExtraRows high.
        m_pictureSizes << QSize(int(std::floor(m_chart->width())), int(std::floor(m_chart->height())) + ImageSaver::kExtraRows);
        // The file name carries the item's position, the same one the document uses in the
        // picture's address.
        ImageSaver::SaveImage(m_chart, TalentCompatibility::PictureName(loadCnt), m_user ? m_user->ID : User::NaN, this);
        ++loadCnt;
    } while (loadCnt < codexArray.size() && slice.elapsed() < kDrawSliceMs);
    // Goes back to the event loop between slices. With this as the timer's context, the call is
    // dropped if the module is destroyed first.
    if (loadCnt < codexArray.size())
        QTimer::singleShot(0, this, [this] { DrawChart(); });
}

void TalentCompatibilityModule::ShowChart(int index)
{
    SetDetail(QStringLiteral("Creating Chart: ") + codexArray.at(index).title);
    // Index 0 shows as 1. The denominator is fixed, so the last number shown depends on how many
    // items came.
    SetProgress(QString::number(index + 1) + QLatin1Char('/') + TotalSteps);
}

void TalentCompatibilityModule::onChartSaved(Event &)
{
    if (m_closed)
        return;
    // A failed picture is logged but still counted; otherwise the count would never reach the
    // list's size and the document would not be built.
    if (!ImageSaver::lastSaveSucceeded())
        DebugLog::write(QStringLiteral("Talent compatibility: picture %1 not saved").arg(TalentCompatibility::PictureName(m_savedCnt)));
    ++m_savedCnt;
    if (m_savedCnt < codexArray.size()) {
        // Picture m_savedCnt - 1 has just completed, so the cover names the one awaited next.
        ShowChart(m_savedCnt);
        return;
    }
    // Released after the last picture, so later saves of other screens never reach this one.
    ImageSaver::removeEventListener(CV_Event::SAVE_COMPLETE, this, &TalentCompatibilityModule::onChartSaved);
    CreateDocument();
}

void TalentCompatibilityModule::CreateDocument()
{
    const auto &chapters = GlobalVarContainer::ALL_CHAPTERS;
    // A chapter that is not in the map comes back as an empty pointer, which the document shows as
    // an empty title and text.
    const ChapterIntroPtr first = chapters.value(TalentCompatibility::kFirstChapter);
    const ChapterIntroPtr second = chapters.value(TalentCompatibility::kSecondChapter);
    m_html = TalentCompatibility::CreateDocument(first.get(), second.get(),
                                                 ImageSaver::pictureFolder(m_user ? m_user->ID : User::NaN),
                                                 int(codexArray.size()), CUT_OFF, m_pictureSizes,
                                                 TalentCompatibility::PicturesOnFirstScreen(m_pictureSizes, GlobalVarContainer::ScreenH));
    if (!m_htmlLoader || m_htmlLoader->isDisposed())
        return;
    if (!m_htmlLoader->isAttached() && GlobalVarContainer::MainStage)
        m_htmlLoader->attach(GlobalVarContainer::MainStage.data());
    // Registered before loading starts, so that the completion which begins the fade is not
    // missed.
    m_htmlLoader->addEventListener(WebView::COMPLETE, this, &TalentCompatibilityModule::onHtmlLoaded);
    m_htmlLoader->loadString(m_html, QStringLiteral("text/html"));
}

void TalentCompatibilityModule::onHtmlLoaded(Event &)
{
    // Removed after the first completion, so another load in the same view does not start a second
    // fade.
    if (m_htmlLoader)
        m_htmlLoader->removeEventListener(WebView::COMPLETE, this, &TalentCompatibilityModule::onHtmlLoaded);
    if (m_closed || !m_cover)
        return;
    // The guarded copy turns null if the cover is deleted during the fade, which the completion
    // handler tests.
    QPointer<Sprite> cover = m_cover;
    Tween::to(cover, "alpha", 0, kFadeMs)->setEasing(QEasingCurve::OutQuint)->onComplete(this, [this, cover] {
        if (cover && cover->parentObject() == this)
            removeChild(cover);
        if (cover)
            cover->deleteLater();
        // The screen can be closed while the fade runs; the web view is then not placed.
        if (!m_closed)
            ReadingScreenFrame::PlaceWebView(m_htmlLoader, ReadingScreenFrame::HeaderOf(this));
    });
}

void TalentCompatibilityModule::SetDetail(const QString &text)
{
    // Item titles come from the service and the field takes HTML, so the text is escaped first.
    if (TextField *t = ReadingScreenFrame::Text(m_cover, QStringLiteral("detail_txt")))
        t->setHtmlText(text.toHtmlEscaped());
    // The new text may take a different amount of room, so the cover is fitted again.
    FitCover();
}

void TalentCompatibilityModule::SetProgress(const QString &text)
{
    if (TextField *t = ReadingScreenFrame::Text(m_cover, QStringLiteral("prog_txt")))
        t->setHtmlText(text.toHtmlEscaped());
    FitCover();
}

void TalentCompatibilityModule::FitCover()
{
    // After the fade the cover is gone, and SetupScreen can still call this.
    if (!m_cover)
        return;
    const qreal hh = HeaderHeight();
    ReadingScreenFrame::FitCover(m_cover, hh, GlobalVarContainer::ScreenH - hh - ReadingScreenFrame::kCoverGap,
                                 GlobalVarContainer::ScreenW / ReadingScreenFrame::kTextDesignWidth);
}

void TalentCompatibilityModule::Fail(const QString &message)
{
    // The build ends here: the cover says why and stays; nothing more is sent or saved.
    DebugLog::write(QStringLiteral("Talent compatibility: ") + message);
    // Keeps DrawChart from running. m_closed is left alone, so the close button still works.
    m_failed = true;
    Release();
    // Written after Release, so that no progress text from a later completion replaces the
    // message.
    SetDetail(message);
    SetProgress(QString());
}

// Can run more than once, for example after a failure, on closing and again in the destructor, so
// each step must also work when there is nothing left to undo.
void TalentCompatibilityModule::Release()
{
    PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, this, &TalentCompatibilityModule::onCodexLoaded);
    ImageSaver::removeEventListener(CV_Event::SAVE_COMPLETE, this, &TalentCompatibilityModule::onChartSaved);
    // SaveImage was given the same pointer, which ties the pending pictures to this module.
    ImageSaver::cancel(this);
    if (m_htmlLoader)
        m_htmlLoader->removeEventListener(WebView::COMPLETE, this, &TalentCompatibilityModule::onHtmlLoaded);
    if (m_combo)
        m_combo->close();
}

void TalentCompatibilityModule::closeReport(Event &)
{
    if (m_closed)
        return;
    // Set before anything is torn down, so that handlers still to run return at once and a second
    // click does nothing.
    m_closed = true;
    if (m_btnClose) {
        m_btnClose->removeEventListener(MouseEvent::CLICK, this, &TalentCompatibilityModule::closeReport);
        m_btnClose->setMouseEnabled(false);
    }
    Release();
    // Comes last: a listener may dispose of the module, so nothing here touches it afterwards.
    dispatchEvent(CV_Event(CV_Event::CLOSE_MODULE));
}

// Separate from Release, which only drops the web view's listener; closeReport leaves the view
// itself undisposed.
void TalentCompatibilityModule::CloseWebview()
{
    ReadingScreenFrame::DisposeWebView(m_htmlLoader);
}
