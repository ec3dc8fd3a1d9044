// A relationship chain against the real corvane-service: the monthly forecast's six requests
// answered in order, a chain stopped mid-way that sends nothing more, and a service that cannot
// be reached ending the chain with `failed`.
#include "PhpUtility.h"
#include "RelationshipChain.h"
#include "RelationshipFixture.h"
#include "RelationshipMonthlyDocument.h"
#include "RelationshipMonthlyNumbers.h"
#include "GlobalVarContainer.h"
#include "GlobalVarContainerParsers.h"
#include "RelationshipForecastDocument.h"
#include "RelationshipProfileDocument.h"
#include "RelationshipProfileSteps.h"
#include "ServiceProcess.h"
#include "Settings.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Points the process at another service. The variable has to be set before the two reads, or they
// would pick up the previous address. The setting is process-wide, so a test that changes it must
// put it back for the others.
void useBase(const QString &base)
{
    qputenv("CORVANE_SERVICE_BASE_ADDRESS", base.toUtf8());
    Settings::reload();
    PhpUtility::ReadSettings();
}

// Flattens a request's keyed fields into the list of pairs that ServiceProcess::post takes, so a
// test can send the chain's own request by a second route.
FieldList fieldsOf(const ServiceRequest &request)
{
    FieldList fields;
    for (auto it = request.fields.begin(); it != request.fields.end(); ++it)
        fields.append({it.key(), it.value()});
    return fields;
}

} // namespace

// Runs chains of requests against a service process that is started once and shared by the slots.
// A test builds the requests from the two worked people, starts a chain, and lets the event loop
// deliver the replies until a signal or a timeout ends the wait. The replies are then compared
// with direct posts or turned into finished documents. The later slots cover chains that are
// stopped, destroyed or unable to connect. Base address, request policy and the count of pending
// requests are process-wide, so a slot has to leave them as it found them.
class TestRelationshipChain : public QObject
{
    Q_OBJECT

    ServiceProcess m_service;

    // The clock is fixed to the fixture's day, so the same six requests come out whatever the date
    // of the run. They are returned by value and do not depend on the two people, who are released
    // on return.
    QList<RelationshipRequest> monthlyRequests()
    {
        auto mary = RelationshipFixture::mary();
        auto john = RelationshipFixture::john();
        return RelationshipMonthlyNumbers(*mary, *john, PersonalCycles(NumerologyClock::Fixed(RelationshipFixture::kToday)))
            .Requests();
    }

private slots:
    void initTestCase()
    {
        // Set before useBase makes the settings load for the first time. If the service does not
        // start, Qt Test skips the other slots.
        qputenv("CORVANE_IGNORE_USER_SETTINGS", "1");
        QVERIFY(m_service.start());
        useBase(m_service.baseAddress());
    }

    void answeredInOrder()
    {
        const auto requests = monthlyRequests();
        RelationshipChain chain(1);
        // The spies must be connected before Start, or an early signal could be missed.
        QSignalSpy replied(&chain, &RelationshipChain::replied);
        QSignalSpy finished(&chain, &RelationshipChain::finished);
        chain.Start(requests);
        QVERIFY(finished.wait(20000));
        QCOMPARE(replied.count(), 6);
        QCOMPARE(chain.Replies().size(), 6);
        QVERIFY(!chain.IsRunning());
        for (int i = 0; i < 6; ++i) {
            const ServiceRequest request = RelationshipChain::RequestFor(requests[i], 1);
            const ServiceAnswer direct = m_service.post(request.script, fieldsOf(request));
            // Posting each request directly and comparing by index shows that reply i belongs to
            // request i, not merely that six replies came.
            QCOMPARE(chain.Replies()[i].firstItemText("desc"), ServiceReply(QString::fromUtf8(direct.body)).firstItemText("desc"));
            // Two empty texts would also compare equal, so an empty answer is ruled out
            // separately.
            QVERIFY2(!chain.Replies()[i].firstItemText("desc").isEmpty(), qPrintable(QString::number(i)));
        }
        // Request 4 is the first compatibility request after the four monthly ones. The same
        // request goes to a different "ui" depending on the report type: 1 for a forecast, 0 for
        // the profile.
        QCOMPARE(RelationshipChain::RequestFor(requests[4], 1).fields.value("ui"), QString("get_relationship_forecast"));
        QCOMPARE(RelationshipChain::RequestFor(requests[4], 0).fields.value("ui"), QString("get_compatabilities"));
        // This "year" is the personal year 4 of the first person, not the calendar year: request 0
        // is month(4,3).
        QCOMPARE(RelationshipChain::RequestFor(requests[0], 1).fields.value("year"), QString("4"));
    }

    // The profile of the worked people from the service's own texts: 22 replies, then a
    // document with all five sections.
    void profileDocument()
    {
        auto mary = RelationshipFixture::mary();
        auto john = RelationshipFixture::john();
        RelationshipChain chain(0);
        QSignalSpy finished(&chain, &RelationshipChain::finished);
        chain.Start(RelationshipProfileSteps::Requests(RelationshipNumbers::matchArray(*mary, *john),
                                                       RelationshipNumbers::NumbersOf(*mary),
                                                       RelationshipNumbers::NumbersOf(*john)));
        QVERIFY(finished.wait(30000));
        QCOMPARE(chain.Replies().size(), 22);
        const auto names = RelationshipPlaceholders::Of(*mary, *john);
        auto inputs = RelationshipProfileDocument::InputsFrom(names, chain.Replies(), *mary, *john, false);
        // Position 69 has to exist before the document is built from these chapters.
        QVERIFY(inputs.chapters.size() > 69);
        RelationshipProfileDocument doc(names, inputs);
        const QString html = doc.CreateDocument();
        QVERIFY(html.contains("<h3>Your Life Path's Compatibility is 17/8 and 19/1</h3>"));
        for (const QString &title : {"Life Path", "Expression", "Heart's Desire", "Personality", "Maturity Number"})
            QVERIFY2(html.contains("<h2 style='color:#303030'>" + title + "</h2>"), qPrintable(title));
        QVERIFY(!html.contains("\r"));
        // Looks for gendered placeholders left unreplaced, such as ~Fhe/Fshe~ or ~SHe/SShe~.
        QVERIFY(!html.contains(QRegularExpression("~[FS][A-Za-z]+/[FS][A-Za-z]+~")));
        QVERIFY(html.contains(inputs.compatibility[0]));
        // Every text contains the empty string, so the check above proves something only if this
        // entry has text.
        QVERIFY(!inputs.compatibility[0].isEmpty());
    }

    // Both forecasts of the worked people from the service's own texts and chapters.
    void forecastDocuments()
    {
        RelationshipChain chapterChain(1);
        QSignalSpy chaptersIn(&chapterChain, &RelationshipChain::finished);
        chapterChain.Start({{RelationshipRequest::Chapters, 0, 0}});
        QVERIFY(chaptersIn.wait(20000));
        const auto chapters = GlobalVarContainerParsers::ReadChapterIntros(chapterChain.Replies().value(0));
        // Guards the two positions read next: 70 opens the yearly document and 71 the monthly one.
        // Their titles must not be empty, or the later searches for them would succeed in any
        // document.
        QVERIFY(chapters.size() > 71);
        QVERIFY(!chapters[70]->Title.isEmpty() && !chapters[71]->Title.isEmpty());

        auto mary = RelationshipFixture::mary();
        auto john = RelationshipFixture::john();
        const PersonalCycles cycles(NumerologyClock::Fixed(RelationshipFixture::kToday));
        const auto names = RelationshipPlaceholders::Of(*mary, *john);

        // Building the yearly numbers also stores the day's cycles on john, who is used again for
        // the monthly numbers below; those come out the same as for a fresh john.
        const RelationshipForecastNumbers yearly(*mary, *john, cycles);
        RelationshipChain yearlyChain(1);
        QSignalSpy yearlyDone(&yearlyChain, &RelationshipChain::finished);
        yearlyChain.Start(yearly.Requests());
        QVERIFY(yearlyDone.wait(20000));
        const auto yearlyIn = RelationshipForecastDocument::InputsFrom(yearlyChain.Replies(), chapters, false);
        QCOMPARE(yearlyIn.replies.size(), 6);
        const QString yearlyHtml = RelationshipForecastDocument(names, yearly, yearlyIn).CreateDocument();
        QVERIFY(yearlyHtml.contains("<h3>Your Personal Year's Compatibility in 2026 is 4 and 2</h3>"));
        // John's personal year rises from 2 to 3 because the digits of 2027 add up to one more
        // than those of 2026.
        QVERIFY(yearlyHtml.contains("<h3 style='color:#1f2963'>John, your Personal Year in 2027 is 3</h3>"));
        QVERIFY(yearlyHtml.contains(chapters[70]->Title));
        // The document prints this text in place of an empty reading, so its absence shows that
        // the personal year readings arrived.
        QVERIFY(!yearlyHtml.contains("No Data Entered"));

        const RelationshipMonthlyNumbers monthly(*mary, *john, cycles);
        RelationshipChain monthlyChain(1);
        QSignalSpy monthlyDone(&monthlyChain, &RelationshipChain::finished);
        monthlyChain.Start(monthly.Requests());
        QVERIFY(monthlyDone.wait(20000));
        const auto monthlyIn = RelationshipMonthlyDocument::InputsFrom(monthlyChain.Replies(), chapters, false);
        // The six replies are split by position: the first four become month readings, the last
        // two compatibility texts.
        QCOMPARE(monthlyIn.months.size(), 4);
        QCOMPARE(monthlyIn.compatibility.size(), 2);
        QVERIFY(!monthlyIn.months[0].title.isEmpty());
        const QString monthlyHtml = RelationshipMonthlyDocument(names, monthly, monthlyIn).CreateDocument();
        QVERIFY(monthlyHtml.contains("<h3 style='color:#1f2963'>Mary, " + monthlyIn.months[0].title + "</h3>"));
        QVERIFY(monthlyHtml.contains("<h3>Your Personal Month's Compatibility for April, 2026 is 8 and 6</h3>"));
        QVERIFY(monthlyHtml.contains(chapters[71]->Title));
    }

    void stoppedMidway()
    {
        RelationshipChain chain(1);
        // Steps count from 0, so Stop is called from inside the delivery of the second reply, just
        // where the chain would send the third request.
        connect(&chain, &RelationshipChain::replied, &chain, [&chain](int step) {
            if (step == 1)
                chain.Stop();
        });
        QSignalSpy finished(&chain, &RelationshipChain::finished);
        chain.Start(monthlyRequests());
        // A stopped chain does not emit finished, so the test polls the number of replies instead
        // of waiting for that signal. The reply during which Stop was called is still kept.
        QTRY_COMPARE_WITH_TIMEOUT(chain.Replies().size(), 2, 20000);
        // A running chain makes its next request within the reply's delivery: none is out, so
        // none comes.
        QCOMPARE(PhpUtility::pendingRequests(), 0);
        QCOMPARE(chain.Replies().size(), 2);
        QCOMPARE(finished.count(), 0);
    }

    void destroyedWithAReplyOutstanding()
    {
        auto chain = std::make_unique<RelationshipChain>(1);
        chain->Start(monthlyRequests());
        // No event has been processed since Start, so the first request is still open when the
        // chain goes.
        chain.reset(); // the late reply reaches no listener
        // Waiting for zero lets the late reply arrive while the test still runs, and keeps the
        // open request out of the next slot's count.
        QTRY_COMPARE_WITH_TIMEOUT(PhpUtility::pendingRequests(), 0, 20000);
    }

    void unreachable()
    {
        // A single short retry delay and a short timeout make the failure come quickly, well
        // inside the 20 seconds allowed below.
        ServiceChannel::Policy quick;
        quick.retryDelaysMs = {10};
        quick.transferTimeoutMs = 2000;
        PhpUtility::setPolicy(quick);
        useBase(QStringLiteral("http://127.0.0.1:%1/admin/").arg(ServiceProcess::freePort()));
        RelationshipChain chain(1);
        QSignalSpy failed(&chain, &RelationshipChain::failed);
        QSignalSpy replied(&chain, &RelationshipChain::replied);
        chain.Start(monthlyRequests());
        QVERIFY(failed.wait(20000));
        QCOMPARE(replied.count(), 0);
        QVERIFY(!chain.IsRunning());
        QCOMPARE(PhpUtility::pendingRequests(), 0); // nothing more sent
        // Policy and base address belong to the whole process, so both are put back.
        PhpUtility::setPolicy(ServiceChannel::Policy());
        useBase(m_service.baseAddress());
    }
};

// The application object made here supplies the event loop on which the waits above depend.
QTEST_MAIN(TestRelationshipChain)
#include "tst_relationshipchain.moc"
