/*
 * Takes a surname, either typed or chosen from the history list, to a finished document through a
 * chain of service replies. A typed name is stored first and a chosen one is not; both routes then
 * meet in AnalyzeName, which computes the values and starts the requests. Each reply adds one
 * reading and asks for the next until the last one builds the document. ORIG_NAME, resultsArray,
 * readingsArray and loadCnt carry the state between replies, so they must be set before the first
 * request goes out.
 */
#include "AncestralInfluencesModule.h"

#include "AncestralDocument.h"
#include "AncestralSteps.h"
#include "AnalyzerFields.h"
#include "GlobalVarContainer.h"
#include "HistoryList.h"
#include "NameNumbers.h"
#include "PhpUtility.h"
#include "PhpUtilityEvent.h"
#include "ReadingScreenFrame.h"
#include "TextField.h"
#include "User.h"

#include <QDomElement>
#include <QVariantList>

namespace {

// Used both when a surname is stored and when the history rows are filtered. The two uses must
// agree, or stored surnames would not appear in the list again.
constexpr int kSurnameReportType = 1;
constexpr qreal kButtonBelowList = 80;

} // namespace

const QString &AncestralInfluencesModule::Help()
{
    static const QString text = QStringLiteral(
        "Please enter the last name of the ancestor you would like to analyze.<br/><br/>"
        "&#8226; Use only the surname of your ancestor.<br/>"
        "&#8226; Do not enter first or middle names.<br/>"
        "&#8226; Use no hyphens, foreign characters, periods, commas or other punctuation.<br/>"
        "&#8226; Use no abbreviations or extensions such as \"Jr\", \"Junior\", Sr, III, Esq or Dr.<br/>"
        "&#8226; Use no titles such as \"Count\" or \"Baron\".");
    return text;
}

// The size test comes first because at(0) needs a character to read; an empty string or one of
// several characters gives false.
bool AncestralInfluencesModule::CheckLetter(const QString &s)
{
    return s.size() == 1 && SurnameNumbers::CheckLetter(s.at(0));
}

AncestralInfluencesModule::AncestralInfluencesModule(DisplayObject *parent)
    : AdvisorScreen(QStringLiteral("ANCESTRAL INFLUENCES"), 1, Help(), QString(AnalyzerFields::kSurnameRestriction),
                    kButtonBelowList, QStringLiteral("Ancestral Influences"), parent)
{
    GetHistory();
}

AncestralInfluencesModule::~AncestralInfluencesModule()
{
    // Virtual dispatch in a destructor goes no further down than this class; the qualified name
    // makes plain which version runs.
    AncestralInfluencesModule::ReleaseService();
}

// Removes the listeners of both phases, since the screen can be left while either the store
// request or a reading request is out. PXML_LOADED is not tied to one request, so a listener left
// behind would also be called for replies to others.
void AncestralInfluencesModule::ReleaseService()
{
    PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, this, &AncestralInfluencesModule::onNameReportAdded);
    PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, this, &AncestralInfluencesModule::onReadingsLoaded);
}

void AncestralInfluencesModule::onHistory(const QList<QDomElement> &items)
{
    if (items.isEmpty()) {
        ShowEntry(false);
        return;
    }
    QVariantList names;
    for (const QDomElement &item : RowsOfType(items, kSurnameReportType))
        names << item.firstChildElement(QStringLiteral("uname")).text();
    ShowList(new PurchaseNamesList(names, ListHeight()));
}

void AncestralInfluencesModule::onNewReport()
{
    // The list stays built, out of sight, for a Cancel.
    if (pList())
        pList()->setVisible(false);
    ShowEntry(true);
}

// Without a list to go back to, the history is requested again and onHistory decides what to show.
// With one, the hidden list only needs to be made visible, and no request is made.
void AncestralInfluencesModule::onCancel()
{
    if (!pList()) {
        GetHistory();
        return;
    }
    pList()->setVisible(true);
    ShowNewReportButton(true);
}

void AncestralInfluencesModule::getReport()
{
    TextField *field = nameField();
    const QString typed = field ? field->text() : QString();
    // A surname needs at least one letter: blanks and commas alone are no name to read, and the
    // service refuses to store them.
    bool hasLetter = false;
    // One letter anywhere is enough: "de la" passes, while " , " leaves hasLetter false and ends
    // in the message below.
    for (const QChar c : typed)
        hasLetter = hasLetter || NameNumbers::IsLetter(c);
    if (!hasLetter) {
        if (TextField *help = helpField())
            help->setHtmlText(QStringLiteral("<font color='#c9293c'>") + NO_NAME + QStringLiteral("</font>"));
        return;
    }
    setEnterArmed(false);
    HideEntryButtons();
    // The name is kept as typed, blanks and commas included. The store request, the analysis, the
    // readings and the document's heading all use this one member.
    ORIG_NAME = typed;
    ShowCover();
    DropList();
    // The listener is in place before the request goes out, so the reply cannot be missed.
    PhpUtility::addEventListener(PhpUtilityEvent::PXML_LOADED, this, &AncestralInfluencesModule::onNameReportAdded);
    PhpUtility::AddNameReport(ORIG_NAME, m_user->ID, kSurnameReportType, 0);
}

// Takes its own listener off before AnalyzeName adds the one for the readings. Otherwise the first
// reading's reply would come here as well and start the analysis a second time.
void AncestralInfluencesModule::onNameReportAdded(Event &)
{
    // The store's reply is not read: the reading goes ahead whatever it says.
    PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, this, &AncestralInfluencesModule::onNameReportAdded);
    if (closed())
        return;
    AnalyzeName();
}

void AncestralInfluencesModule::onRowChosen(const QVariant &entry)
{
    ORIG_NAME = entry.toString();
    AnalyzeName();
}

// Starts a reading from ORIG_NAME alone, so the member must be set before the call. Without a
// user, the person's numbers stay at the defaults of PersonValues.
void AncestralInfluencesModule::AnalyzeName()
{
    SurnameNumbers::PersonValues person;
    if (m_user) {
        person.expression = m_user->EXPRESSION_VALUE;
        person.heartsDesire = m_user->HEARTSDESIRE_VALUE;
        person.personality = m_user->PERSONALITY_VALUE;
        person.heartsDesirePersonalityBridge = m_user->HDPB_VALUE;
    }
    surname.Analyze(ORIG_NAME, person);
    resultsArray = surname.resultsArray();
    // The readings and the counter are reset together: the number of readings held equals loadCnt
    // whenever a step is requested, and a second surname must not append to the first one's
    // readings.
    readingsArray.clear();
    loadCnt = 0;
    // One listener for the whole chain; each reply asks for the next step.
    PhpUtility::addEventListener(PhpUtilityEvent::PXML_LOADED, this, &AncestralInfluencesModule::onReadingsLoaded);
    RequestStep();
}

// loadCnt is the zero-based index of the step to request, so the cover shows "1/7" for 0 and "7/7"
// for 6. It must stay below TotalSteps, because at() throws beyond the last step, whereas value()
// would just give 0 for a missing result.
void AncestralInfluencesModule::RequestStep()
{
    const AncestralSteps::Step &step = AncestralSteps::kSteps.at(size_t(loadCnt));
    SetCoverDetail(QString(step.title));
    SetCoverProgress(QStringLiteral("%1/%2").arg(loadCnt + 1).arg(AncestralSteps::TotalSteps));
    PhpUtility::GetReadings(step.ref, resultsArray.value(loadCnt));
}

void AncestralInfluencesModule::onReadingsLoaded(Event &)
{
    if (closed()) {
        ReleaseService();
        return;
    }
    // A failed transport ends the chain: no reading is added and no further step is requested, so
    // no document is built from part of the readings.
    if (PhpUtility::myXML.transportFailed()) {
        Fail(ReadingScreenFrame::SERVICE_UNREACHABLE);
        return;
    }
    const QString profileName = m_user ? m_user->GetProfileName() : QString();
    readingsArray << AncestralDocument::PrepareReading(PhpUtility::myXML.firstItemText(QStringLiteral("desc")),
                                                       profileName, ORIG_NAME);
    // Counts the reading just added. After the first reply loadCnt is 1 and the second step is
    // requested; after the seventh it is 7, equal to TotalSteps, and the chain ends.
    ++loadCnt;
    if (loadCnt < AncestralSteps::TotalSteps) {
        RequestStep();
        return;
    }
    // The listener has served all seven replies and goes before the document is shown, so later
    // service traffic cannot add an eighth reading.
    PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, this, &AncestralInfluencesModule::onReadingsLoaded);
    GenerateReport();
}

void AncestralInfluencesModule::GenerateReport()
{
    const QString profileName = m_user ? m_user->GetProfileName() : QString();
    ShowDocument(AncestralDocument::Build(GlobalVarContainer::ALL_CHAPTERS, ORIG_NAME, profileName, readingsArray,
                                          GlobalVarContainer::IS_DROID));
}
