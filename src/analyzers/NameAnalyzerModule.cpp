/*
 * Takes a name from the entry panel or the history to a finished reading. A new name is checked,
 * stored and then converted; a name picked from the history goes straight to the conversion, as it
 * is stored already. Both paths meet in ConvertName, which sends the three numbers, and end in
 * onReadingsLoaded, which builds the document. The replies arrive through one shared event and one
 * shared result, PhpUtility::myXML, so a handler takes itself off before the next request goes
 * out.
 */
#include "NameAnalyzerModule.h"

#include "AnalyzerFields.h"
#include "GlobalVarContainer.h"
#include "HistoryList.h"
#include "MouseEvent.h"
#include "NameReportDocument.h"
#include "PhpUtility.h"
#include "PhpUtilityEvent.h"
#include "ReadingScreenFrame.h"
#include "TextField.h"
#include "User.h"

#include <QDomElement>
#include <QVariantList>
#include <QVariantMap>

namespace {

constexpr qreal kButtonBelowList = 60;

// Joins a variant's introduction to the shared list of rules; wholeNames becomes the second
// bullet, the one rule whose wording differs.
QString help(const QString &lead, const QString &wholeNames)
{
    return lead + QStringLiteral("<br/><br/>NOTE:<br/>"
                                 "&#8226; Use only the 26 letters of the English alphabet.<br/>&#8226; ")
        + wholeNames
        + QStringLiteral("<br/>&#8226; Use no hyphens, foreign characters, periods, commas or other punctuation."
                         "<br/>&#8226; Write numbers as words, such as ten for 10 and two hundred for 200."
                         "<br/>&#8226; Upper or lower case letters may be used.");
}

} // namespace

const QString &NameAnalyzerModule::PeopleHelp()
{
    static const QString text = help(
        QStringLiteral("This tool is meant for anyone pondering a name for a baby or a change of name. It analyzes "
                       "each name and describes the effect that the name will have on the person who bears it."),
        QStringLiteral("Use whole names; do not abbreviate."));
    return text;
}

const QString &NameAnalyzerModule::BusinessHelp()
{
    static const QString text = help(
        QStringLiteral("This tool helps you choose a name that conveys the energy and influence you want your "
                       "customers to feel when they hear the name of your product or business."),
        QStringLiteral("Use whole names; do not abbreviate: an association known by three initials is written "
                       "out as its full name."));
    return text;
}

const QList<TimedText> &NameAnalyzerModule::Messages()
{
    static const QList<TimedText> table{
        {QStringLiteral("gender"), QStringLiteral("Please select a gender"), 4000},
        {QStringLiteral("name"), QStringLiteral("Please enter a name"), 4000},
        {QStringLiteral("failed"), QStringLiteral("There was a problem submitting. Please try again."), 6000},
    };
    return table;
}

NameAnalyzerModule::NameAnalyzerModule(DisplayObject *parent)
    : NameAnalyzerModule(NameAdvisorVariant::People(), parent)
{
}

// The base class is constructed before m_variant, so its arguments are read from the parameter and
// not from the member. The reference must outlive the screen, which the static tables of
// NameAdvisorVariant guarantee.
NameAnalyzerModule::NameAnalyzerModule(const NameAdvisorVariant &variant, DisplayObject *parent)
    : AdvisorScreen(QString(variant.headerTitle), variant.entryFrame,
                    variant.hasGender ? PeopleHelp() : BusinessHelp(), QString(AnalyzerFields::kNameRestriction),
                    kButtonBelowList, QString(variant.pageView), parent)
    , m_variant(variant)
{
    // People: a new message stops a fade still running; businesses: the earlier fade runs on.
    m_message->setKeepsRunningFade(!m_variant.newMessageStopsFade);
    if (m_variant.hasGender) {
        for (DisplayObject *b : {btn_male(), btn_female()}) {
            if (!b)
                continue;
            // With the children out of the way, a click anywhere on the button counts as one on
            // the button itself.
            b->setMouseChildren(false);
            b->setButtonMode(true);
        }
        if (DisplayObject *male = btn_male())
            male->addEventListener(MouseEvent::CLICK, this, [this](Event &) { SetGender(0); });
        if (DisplayObject *female = btn_female())
            female->addEventListener(MouseEvent::CLICK, this, [this](Event &) { SetGender(1); });
        // Starts with no choice made, so getReport refuses until a gender is clicked.
        SetGender(-1);
    }
    // Comes last, when the buttons and the message settings that onHistory relies on are in place.
    GetHistory();
}

NameAnalyzerModule::~NameAnalyzerModule()
{
    // Virtual calls no longer reach a derived class inside a destructor; the qualified name says
    // so plainly. Without this call the shared service could still hold handlers of a destroyed
    // screen.
    NameAnalyzerModule::ReleaseService();
}

DisplayObject *NameAnalyzerModule::btn_male() const
{
    return reportFields() ? reportFields()->findPart(QStringLiteral("btn_male")) : nullptr;
}

DisplayObject *NameAnalyzerModule::btn_female() const
{
    return reportFields() ? reportFields()->findPart(QStringLiteral("btn_female")) : nullptr;
}

// Drops both handlers because the screen can be closed while either the store or the reading
// request is out.
void NameAnalyzerModule::ReleaseService()
{
    PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, this, &NameAnalyzerModule::onNameReportAdded);
    PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, this, &NameAnalyzerModule::onReadingsLoaded);
}

// Frame 1 shows a button as chosen and frame 2 as not chosen: 0 puts male on 1 and female on 2,
// while -1 puts both on 2. Buttons that the panel lacks are skipped.
void NameAnalyzerModule::SetGender(int g)
{
    gender = g;
    if (DisplayObject *male = btn_male())
        male->gotoAndStop(g == 0 ? 1 : 2);
    if (DisplayObject *female = btn_female())
        female->gotoAndStop(g == 1 ? 1 : 2);
}

void NameAnalyzerModule::ShowMessage(const QString &key)
{
    const TimedText &m = MessageTable::find(Messages(), key);
    m_message->show(m.text, m.ms);
}

// Chooses the first view from the history reply: the entry panel if it has no items, otherwise the
// list of earlier names.
void NameAnalyzerModule::onHistory(const QList<QDomElement> &items)
{
    if (items.isEmpty()) {
        // A first use: the entry panel at once, no list, no cancel button.
        SetGender(-1);
        ShowEntry(false);
        return;
    }
    QVariantList entries;
    // The entries built here come back in onRowChosen, so their shape must match what it unpacks:
    // a list of name and gender number for people, a bare string for businesses. A gender text
    // that is no number becomes 0.
    for (const QDomElement &item : RowsOfType(items, m_variant.reportType)) {
        const QString name = item.firstChildElement(QStringLiteral("uname")).text();
        if (m_variant.hasGender)
            entries << QVariant(QVariantList{name, item.firstChildElement(QStringLiteral("gender")).text().trimmed().toInt()});
        else
            entries << name;
    }
    if (m_variant.hasGender)
        ShowList(new PurchasedPeopleNamesList(entries, ListHeight()));
    else
        ShowList(new PurchaseNamesList(entries, ListHeight()));
}

// Clears the earlier choice of gender, which a row picked from the history may have set, so that
// it must be made anew for the new name.
void NameAnalyzerModule::onNewReport()
{
    DropList();
    SetGender(-1);
    ShowEntry(true);
}

// Asks for the history again instead of bringing back the old list, which onNewReport dropped.
void NameAnalyzerModule::onCancel()
{
    if (m_variant.cancelEmptiesField)
        if (TextField *name = nameField())
            name->setText(QString());
    GetHistory();
}

// Checks the entry, then locks it and sends the name to be stored. The gender is checked before
// the name, so if both are missing the user sees the gender message first.
void NameAnalyzerModule::getReport()
{
    TextField *field = nameField();
    const QString typed = field ? field->text() : QString();
    if (m_variant.hasGender && gender < 0) {
        ShowMessage(QStringLiteral("gender"));
        return;
    }
    // A name without one character that counts (blanks or signs only) is no name to read: the
    // service would refuse to store it.
    NameNumbers probe;
    // The probe is a separate object, so a refused entry leaves the results in numbers as they
    // were. The text "?!" cleans to nothing and is refused; "7" becomes "seven" and passes.
    probe.ConvertName(typed);
    if (typed.isEmpty() || !probe.CountsSomething()) {
        ShowMessage(QStringLiteral("name"));
        return;
    }
    ORIG_NAME = typed;
    // From here until the reply, neither Enter nor the buttons can send the name a second time.
    setEnterArmed(false);
    HideEntryButtons();
    ShowCover();
    // The handler is added before the request is made, so that the reply can't come before there
    // is something to receive it.
    PhpUtility::addEventListener(PhpUtilityEvent::PXML_LOADED, this, &NameAnalyzerModule::onNameReportAdded);
    PhpUtility::AddNameReport(ORIG_NAME, m_user->ID, m_variant.reportType, m_variant.hasGender ? gender : 0);
}

// Handles the reply to the store request: "success" leads on to the reading, and any other reply
// reopens the entry.
void NameAnalyzerModule::onNameReportAdded(Event &)
{
    // Must go before ConvertName adds the next handler for the same event; otherwise the reading's
    // reply would be taken for a store reply as well.
    PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, this, &NameAnalyzerModule::onNameReportAdded);
    if (closed())
        return;
    if (PhpUtility::myXML == QStringLiteral("success")) {
        SetCoverDetail(QStringLiteral("Name Report"));
        SetCoverProgress(QStringLiteral("0/4"));
        ConvertName(ORIG_NAME);
        return;
    }
    // Back to the entry as it was, with the name and the gender kept.
    setEnterArmed(true);
    btn_report()->setVisible(true);
    // A first use has no list to go back to, so its cancel button stays hidden.
    btn_cancelAdd()->setVisible(panelHasCancel());
    ShowMessage(QStringLiteral("failed"));
    RemoveCover();
}

// The gender is set before ConvertName because the people's request sends it along.
// QVariantList::value gives an empty variant for a missing element, which reads as an empty name
// or gender 0.
void NameAnalyzerModule::onRowChosen(const QVariant &entry)
{
    if (m_variant.hasGender) {
        const QVariantList pair = entry.toList();
        ORIG_NAME = pair.value(0).toString();
        SetGender(pair.value(1).toInt());
    } else {
        ORIG_NAME = entry.toString();
    }
    ConvertName(ORIG_NAME);
}

// Works out the numbers and asks for their reading. core1 to core3 carry the total, the vowels and
// the consonants in that order; swapping two would fetch texts for the wrong number.
void NameAnalyzerModule::ConvertName(const QString &name)
{
    numbers.ConvertName(name);
    const QVariantMap cores{{QStringLiteral("core1"), numbers.DOMINANT_IMPRESSION},
                            {QStringLiteral("core2"), numbers.VOWEL_VIBRATION},
                            {QStringLiteral("core3"), numbers.BASE_VIBRATION}};
    PhpUtility::addEventListener(PhpUtilityEvent::PXML_LOADED, this, &NameAnalyzerModule::onReadingsLoaded);
    if (m_variant.hasGender)
        PhpUtility::GetPeopleNameAnalyzerReport(cores, gender);
    else
        PhpUtility::GetNameAnalyzerReport(cores);
}

void NameAnalyzerModule::onReadingsLoaded(Event &)
{
    PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, this, &NameAnalyzerModule::onReadingsLoaded);
    if (closed())
        return;
    // Tells a failed connection apart from a reply without text: the first shows the error, while
    // the second still gives a document, with an empty reading.
    if (PhpUtility::myXML.transportFailed()) {
        Fail(ReadingScreenFrame::SERVICE_UNREACHABLE);
        return;
    }
    ShowDocument(NameReportDocument::Build(m_variant, GlobalVarContainer::ALL_CHAPTERS, ORIG_NAME,
                                           PhpUtility::myXML.firstItemText(QStringLiteral("desc")),
                                           GlobalVarContainer::IS_DROID));
}
