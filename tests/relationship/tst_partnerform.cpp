// The partner form's rules without a scene: panel steps, the checks of Get report, the review
// texts, the partner record, the earlier partners read from a service reply, and the three
// readings' constants.
#include "PartnerForm.h"
#include "RelationshipReading.h"
#include "ServiceReply.h"

#include <QTest>

// Exercises the partner form as plain data: a filled form is changed field by field, stepped
// through its panels, validated, shown as review texts and turned into a record. Records of the
// same kind are then read from a service reply, filtered by report type, and the constants of the
// three readings are pinned last. The slots share no state, as those that need a form start from a
// fresh copy. Months are zero-based in the form and one-based in its texts, so month 2 with day 7
// is March 7.
class TestPartnerForm : public QObject
{
    Q_OBJECT

    static PartnerForm filled()
    {
        // Gender is left at its default here, so a test that depends on it has to set it first.
        PartnerForm f;
        f.firstName = "John";
        f.middleName = "Michael";
        f.lastName = "Doe";
        f.currentFirstName = "John";
        f.currentLastName = "Doe";
        f.month = 2;
        f.day = "7";
        f.year = "1980";
        return f;
    }

private slots:
    void panels()
    {
        PartnerForm f = filled();
        // Prev on the first panel returns false and leaves the form there; Next does the same on
        // the last panel further down.
        QVERIFY(!f.Prev());
        QCOMPARE(f.PageState(), QString("SETUP"));
        QVERIFY(f.Next());
        QCOMPARE(f.PageState(), QString("BIRTH"));
        QVERIFY(f.year.isEmpty()); // every entry into the birth panel empties the year
        f.year = "1980";
        // The year is typed again first because the step into BIRTH cleared it. Two steps lead
        // from BIRTH to REVIEW, so one panel lies between them.
        QVERIFY(f.Next() && f.Next());
        QCOMPARE(f.PageState(), QString("REVIEW"));
        QVERIFY(!f.Next());
        QVERIFY(f.Prev() && f.Prev());
        QCOMPARE(f.PageState(), QString("BIRTH"));
        QVERIFY(f.year.isEmpty());
        QCOMPARE(f.firstName, QString("John")); // the rest stays
        f.Next();
        f.Next();
        // Going back to BIRTH emptied the year and nobody typed it again, so a form that began
        // complete now fails as missing input.
        QCOMPARE(f.Validate(2026).message, PartnerForm::MissingMessage());
    }

    void checks_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("fade");
        QTest::newRow("valid") << "John" << "7" << "1980" << 2 << "" << 0;
        // The check for a future year must run before the one for missing fields: name and day are
        // empty too, yet the answer is the not-born message.
        QTest::newRow("future year, all else empty") << "" << "" << "2027" << 0
                                                     << PartnerForm::NotBornMessage() << 4000;
        // The current year itself passes, since 2026 is not later than 2026.
        QTest::newRow("this year") << "John" << "1" << "2026" << 0 << "" << 0;
        QTest::newRow("empty year") << "John" << "7" << "" << 2 << PartnerForm::MissingMessage() << 6000;
        // A year of three digits counts as missing input, not as a wrong date, and so gets the
        // longer fade of 6000 ms.
        QTest::newRow("three-digit year") << "John" << "7" << "198" << 2 << PartnerForm::MissingMessage() << 6000;
        QTest::newRow("no first name") << "" << "7" << "1980" << 2 << PartnerForm::MissingMessage() << 6000;
        QTest::newRow("no day") << "John" << "" << "1980" << 2 << PartnerForm::MissingMessage() << 6000;
        // Day 0 is filled in, so it gets past the check for missing fields and fails as a date.
        QTest::newRow("day 0") << "John" << "0" << "1980" << 2 << PartnerForm::NoSuchDateMessage() << 4000;
        QTest::newRow("February 30") << "John" << "30" << "1980" << 1 << PartnerForm::NoSuchDateMessage() << 4000;
        QTest::newRow("February 29, 1981") << "John" << "29" << "1981" << 1 << PartnerForm::NoSuchDateMessage() << 4000;
        // 1980 is a leap year and 1981 is not, so the same day and month pass here and fail in the
        // row above.
        QTest::newRow("February 29, 1980") << "John" << "29" << "1980" << 1 << "" << 0;
        QTest::newRow("April 31") << "John" << "31" << "1980" << 3 << PartnerForm::NoSuchDateMessage() << 4000;
        // Four digits and not in the future, so the year gets past the first two checks and is
        // refused as a date.
        QTest::newRow("year 0000") << "John" << "1" << "0000" << 0 << PartnerForm::NoSuchDateMessage() << 4000;
    }

    void checks()
    {
        QFETCH(QString, first);
        QFETCH(QString, day);
        QFETCH(QString, year);
        QFETCH(int, month);
        QFETCH(QString, message);
        QFETCH(int, fade);
        PartnerForm f = filled();
        f.firstName = first;
        f.day = day;
        f.year = year;
        f.month = month;
        // The current year is an argument, so the expected results do not change with the date of
        // the test run.
        const PartnerForm::Check c = f.Validate(2026);
        QCOMPARE(c.message, message);
        QCOMPARE(c.fadeAfterMs, fade);
        QCOMPARE(c.ok(), message.isEmpty());
    }

    void reviewAndRecord()
    {
        PartnerForm f = filled();
        f.middleName.clear();
        f.gender = 1;
        // An empty middle name must not leave a second space between the first and last name.
        QCOMPARE(f.ReviewName(), QString("John Doe"));
        QCOMPARE(f.ReviewCurrentName(), QString("John Doe"));
        QCOMPARE(f.ReviewDob(), QString("3-7-1980"));
        QCOMPARE(f.ReviewGender(), QString("Female"));
        f.gender = 0;
        QCOMPARE(f.ReviewGender(), QString("Male"));
        const PersonRecord r = f.Record();
        // The record writes the date with slashes, the review text with dashes; both turn the
        // zero-based month 2 into 3 and add no leading zeros.
        QCOMPARE(r.value("dob").toString(), QString("3/7/1980"));
        QCOMPARE(r.value("id").toString(), QString("-1"));
        QCOMPARE(r.value("user_name").toString(), QString("other"));
        QCOMPARE(r.value("cmiddle_name").toString(), QString());
        QCOMPARE(r.value("middle_name").toString(), QString());
        QCOMPARE(r.value("gender").toString(), QString("0"));
    }

    void partnersOfReply()
    {
        const ServiceReply reply(
            "<root><data>"
            "<item><first_name>Ann</first_name><last_name>Lee</last_name><cfirst_name>Ann</cfirst_name>"
            "<clast_name>Lee</clast_name><user_name>bob</user_name><gender>1</gender>"
            "<dob>1980-03-07</dob><report_type>1</report_type></item>"
            "<item><first_name>Sam</first_name><gender>0</gender><dob>1975-12-29</dob><report_type>0</report_type></item>"
            "<item><first_name>Zoe</first_name><gender>1</gender><dob>1990-01-02</dob><report_type>1</report_type></item>"
            "<item><first_name>Odd</first_name><gender>1</gender><dob>1990-01-02</dob><report_type></report_type></item>"
            "</data></root>");
        bool any = false;
        // Items 1 and 3 have report type 1 and come back in reply order. The form's own fixed
        // values replace the reply's: user_name "bob" becomes "other", and id is "-1" although the
        // item has none.
        const auto yearly = PartnerForm::PartnersOf(reply, 1, &any);
        QVERIFY(any);
        QCOMPARE(yearly.size(), 2);
        QCOMPARE(yearly[0]->value("first_name").toString(), QString("Ann"));
        // Dates from the service go from year-month-day to month/day/year and keep their leading
        // zeros, unlike those the form writes itself.
        QCOMPARE(yearly[0]->value("dob").toString(), QString("03/07/1980"));
        QCOMPARE(yearly[0]->value("user_name").toString(), QString("other"));
        QCOMPARE(yearly[0]->value("id").toString(), QString("-1"));
        QCOMPARE(yearly[1]->value("first_name").toString(), QString("Zoe"));
        // One match, Sam: the item with an empty report type is not taken for type 0.
        QCOMPARE(PartnerForm::PartnersOf(reply, 0).size(), 1);
        QVERIFY(PartnerForm::PartnersOf(reply, 2, &any).isEmpty());
        QVERIFY(any); // other types only: an empty list, not the form
        // The flag is still true from the call before, so finding it false afterwards shows that
        // the call writes it even when there are no items.
        PartnerForm::PartnersOf(ServiceReply("<root><data></data></root>"), 0, &any);
        QVERIFY(!any);
        PartnerForm::PartnersOf(ServiceReply::failed(), 0, &any);
        QVERIFY(!any);
    }

    void readings()
    {
        QCOMPARE(RelationshipReading::Profile().title, QString("RELATIONSHIP REPORT"));
        QCOMPARE(RelationshipReading::YearlyForecast().title, QString("RELATIONSHIP FORECAST"));
        QCOMPARE(RelationshipReading::MonthlyForecast().title, QString("RELATIONSHIP MONTHLY FORECAST"));
        // These numbers are the ones PartnersOf filters by, so changing one would change which
        // earlier partners a reading finds.
        QCOMPARE(RelationshipReading::Profile().reportType, 0);
        QCOMPARE(RelationshipReading::YearlyForecast().reportType, 1);
        QCOMPARE(RelationshipReading::MonthlyForecast().reportType, 2);
        QCOMPARE(RelationshipReading::Profile().resizeMargin, 20.0);
        QCOMPARE(RelationshipReading::MonthlyForecast().resizeMargin, 5.0);
        QVERIFY(RelationshipReading::Profile().cancelAtBirthPanel);
        QVERIFY(!RelationshipReading::YearlyForecast().cancelAtBirthPanel);
        QCOMPARE(RelationshipReading::Profile().tint, 0xC9293Cu);
    }
};

// This main creates no GUI application, so the form and the readings' constants must stay usable
// without one.
QTEST_GUILESS_MAIN(TestPartnerForm)
#include "tst_partnerform.moc"
