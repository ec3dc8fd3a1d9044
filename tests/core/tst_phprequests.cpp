// The request catalogue: every operation's script, `ui`, exact field set and channel, the
// account check on requests that name a person by id, the field text of numbers, the
// request address and the rule for the service address.
#include "GlobalVarContainer.h"
#include "PhpRequests.h"
#include "ServiceChannel.h"

#include <QRegularExpression>
#include <QtTest>

using Fields = PhpRequests::Fields;
// Lets a ServiceRequest be held in a QVariant, which is how a data column carries it from the
// table to QFETCH.
Q_DECLARE_METATYPE(ServiceRequest)

class TestPhpRequests : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row. Setting the
    // login here keeps the account that one test switches to from reaching the next.
    void init()
    {
        GlobalVarContainer::Reset();
        GlobalVarContainer::ACCOUNT_EMAIL = QStringLiteral("ann@example.com");
        GlobalVarContainer::ACCOUNT_PASSWORD = QStringLiteral("secret1");
    }

    // Each row holds a request already built by the real function, followed by what it should
    // contain. Qt Test runs this function before init() is called for the first row, so the
    // builders see the login set here, and the finished requests keep that login when init() later
    // resets the globals.
    void catalogue_data()
    {
        QTest::addColumn<ServiceRequest>("request");
        QTest::addColumn<QString>("script");
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<int>("channel");

        // Built in init() order: the account login is set before the data function runs.
        GlobalVarContainer::ACCOUNT_EMAIL = QStringLiteral("ann@example.com");
        GlobalVarContainer::ACCOUNT_PASSWORD = QStringLiteral("secret1");
        const QString admin = QStringLiteral("app_admin.php");
        const QString profile = QStringLiteral("profile_builder.php");
        // The channel column is declared as int, and a value streamed into a row must have exactly
        // the column's type, so the enum value is converted once here.
        const int G = ServiceRequest::General;
        // Requests that add the account check under its usual names are expected to hold these two
        // fields, equal to the globals set above.
        const Fields login{{"email", "ann@example.com"}, {"password", "secret1"}};
        // Returns the first set with the second merged in. The first is taken by value, so shared
        // constants such as `names` stay unchanged, and on an equal key the second set wins.
        // Example: with(names, login) joins 8 fields and 2 to give 10.
        auto with = [](Fields a, const Fields &b) {
            for (auto it = b.cbegin(); it != b.cend(); ++it)
                a.insert(it.key(), it.value());
            return a;
        };

        // Site content.
        QTest::addRow("GetPages") << PhpRequests::GetPages() << "pages_admin.php" << Fields{{"ui", "getpages"}} << G;
        QTest::addRow("GetChapters") << PhpRequests::GetChapters() << profile << Fields{{"ui", "getchapters"}} << G;
        QTest::addRow("GetBlogPosts") << PhpRequests::GetBlogPosts() << admin << Fields{{"ui", "get_blogs"}} << G;
        // The one row that expects the Update channel; the others expect General. The cast is
        // needed for the same reason as in G.
        QTest::addRow("GetUpdates") << PhpRequests::GetUpdates() << admin << Fields{{"ui", "getvendorupdates"}}
                                    << int(ServiceRequest::Update);
        QTest::addRow("GetAd") << PhpRequests::GetAd() << admin << Fields{{"ui", "get_ad"}} << G;
        QTest::addRow("GetNewsImage") << PhpRequests::GetNewsImage() << admin << Fields{{"ui", "get_news_mage"}} << G;
        QTest::addRow("GetNews") << PhpRequests::GetNews() << admin << Fields{{"ui", "get_news"}} << G;
        QTest::addRow("GetReferences") << PhpRequests::GetReferences() << profile << Fields{{"ui", "getref"}} << G;
        // The script name comes from the caller. No `ui` is sent, but an empty `id` is, and since
        // the field sets are compared whole, dropping the empty field would fail the row.
        QTest::addRow("LoadXML") << PhpRequests::LoadXML("some_admin.php") << "some_admin.php" << Fields{{"id", ""}} << G;

        // Accounts and people: pass-through, `ui` included.
        const Fields getAccount{{"ui", "get_account"}, {"email", "x@y.com"}, {"password", "typed1"}};
        QTest::addRow("SaveNewData get_account") << PhpRequests::SaveNewData(getAccount) << admin << getAccount << G;
        const Fields addAccount{{"ui", "add_account"}, {"email", "x@y.com"}, {"password", "typed1"}, {"affiliate", "0"}};
        QTest::addRow("SaveNewData add_account") << PhpRequests::SaveNewData(addAccount) << admin << addAccount << G;
        const Fields getUsers{{"ui", "get_users"}, {"email", "x@y.com"}, {"password", "typed1"}};
        QTest::addRow("SaveNewData get_users") << PhpRequests::SaveNewData(getUsers) << admin << getUsers << G;
        // The date of birth must leave as it came, 1980-3-5 with no zeros added, and the empty
        // middle names must stay in the set as empty fields.
        const Fields addUser{{"ui", "add_user"}, {"first_name", "Ann"}, {"middle_name", ""}, {"last_name", "Lee"},
                             {"cfirst_name", "Ann"}, {"cmiddle_name", ""}, {"clast_name", "Lee"},
                             {"dob", "1980-3-5"}, {"gender", "1"}, {"user_name", "ann"}, {"aid", "7"},
                             {"email", "ann@example.com"}, {"password", "secret1"}, {"vendor", "9"}};
        QTest::addRow("SaveNewData add_user, unpadded dob") << PhpRequests::SaveNewData(addUser) << admin << addUser << G;
        const Fields names{{"ui", "edit_usernames"}, {"id", "12"}, {"first_name", "A"}, {"middle_name", "B"},
                           {"last_name", "C"}, {"cfirst_name", "D"}, {"cmiddle_name", "E"}, {"clast_name", "F"}};
        QTest::addRow("SaveUserNameData") << PhpRequests::SaveUserNameData(names) << admin << with(names, login) << G;
        // This set already carries the old login under oldemail and oldpass, so the expected
        // fields are the input itself, with nothing added.
        const Fields allLogin{{"ui", "editalluserslogin"}, {"email", "new@y.com"}, {"pass", "newpw1"},
                              {"oldemail", "ann@example.com"}, {"oldpass", "secret1"}};
        QTest::addRow("EditUser editalluserslogin") << PhpRequests::EditUser(allLogin) << admin << allLogin << G;
        const Fields ownLogin{{"ui", "edituserlogin"}, {"id", "12"}, {"email", "kid@y.com"}, {"pass", "kidpw1"}};
        QTest::addRow("EditUser edituserlogin")
            << PhpRequests::EditUser(ownLogin) << admin
            << with(ownLogin, {{"oldemail", "ann@example.com"}, {"oldpass", "secret1"}}) << G;
        QTest::addRow("CheckForExisiting") << PhpRequests::CheckForExisiting("q@y.com") << admin
                                           << Fields{{"ui", "checkaccount"}, {"email", "q@y.com"}} << G;
        const Fields del{{"ui", "deleteuser"}, {"id", "12"}};
        QTest::addRow("DeleteUser") << PhpRequests::DeleteUser(del) << admin << with(del, login) << G;
        // An operation name with no meaning of its own shows that these two builders pass on
        // whatever `ui` they are given and differ only in the script.
        const Fields any{{"ui", "anything"}, {"a", "1"}};
        QTest::addRow("SaveNewAccount") << PhpRequests::SaveNewAccount(any) << admin << any << G;
        QTest::addRow("ShareWithFriend") << PhpRequests::ShareWithFriend(any) << "sendmail.php" << any << G;
        QTest::addRow("EmailPassword, no ui") << PhpRequests::EmailPassword("r@y.com") << "send_email.php"
                                              << Fields{{"email", "r@y.com"}} << G;

        // Reading texts.
        QTest::addRow("GetCore") << PhpRequests::GetCore(11, 7.0, 22) << profile
                                 << Fields{{"ui", "getcore"}, {"core1", "11"}, {"core2", "7"}, {"core3", "22"}} << G;
        QTest::addRow("GetReadings") << PhpRequests::GetReadings(23, 5) << profile
                                     << Fields{{"ui", "getprofile"}, {"ref", "23"}, {"num", "5"}} << G;
        // Uses the same operation and field names as GetReadings, but `num` is a letter here, so
        // the field has to accept text as well as numbers.
        QTest::addRow("GetTransits, letter") << PhpRequests::GetTransits(36, "J") << profile
                                             << Fields{{"ui", "getprofile"}, {"ref", "36"}, {"num", "J"}} << G;
        QTest::addRow("GetReadingSet") << PhpRequests::GetReadingSet(64) << profile
                                       << Fields{{"ui", "getallprofile"}, {"ref", "64"}} << G;
        QTest::addRow("GetForecastChapters") << PhpRequests::GetForecastChapters(31) << profile
                                             << Fields{{"ui", "getsinglechapters"}, {"id", "31"}} << G;
        // The five arguments are all different, so two of them swapped on the way to their fields
        // would show: 2 is the month, 7 the day, 12 the person, 1 the daily flag and 4 the number.
        QTest::addRow("GetForecasts")
            << PhpRequests::GetForecasts(2, 7, 12, 1, 4) << admin
            << with(Fields{{"ui", "forecast"}, {"month", "2"}, {"day", "7"}, {"id", "12"}, {"daily", "1"}, {"num", "4"}}, login)
            << G;
        QTest::addRow("GetChallenges") << PhpRequests::GetChallenges() << admin << Fields{{"ui", "get_challenges"}} << G;
        // The four rtype rows fix where the operation changes: 0 and 0.5 ask for
        // get_compatabilities, 1 and 2 for get_relationship_forecast. The type itself is not sent;
        // it only chooses the `ui`. The 0.5 row would catch a parameter turned into an integer
        // type with rounding up, or a test for anything above zero.
        QTest::addRow("GetCompatibility rtype 0") << PhpRequests::GetCompatibility(3, 8) << admin
                                                  << Fields{{"ui", "get_compatabilities"}, {"one", "3"}, {"two", "8"}} << G;
        QTest::addRow("GetCompatibility rtype 0.5") << PhpRequests::GetCompatibility(3, 8, 0.5) << admin
                                                    << Fields{{"ui", "get_compatabilities"}, {"one", "3"}, {"two", "8"}} << G;
        QTest::addRow("GetCompatibility rtype 1") << PhpRequests::GetCompatibility(3, 8, 1) << admin
                                                  << Fields{{"ui", "get_relationship_forecast"}, {"one", "3"}, {"two", "8"}} << G;
        QTest::addRow("GetCompatibility rtype 2") << PhpRequests::GetCompatibility(3, 8, 2) << admin
                                                  << Fields{{"ui", "get_relationship_forecast"}, {"one", "3"}, {"two", "8"}} << G;
        QTest::addRow("GetDualities") << PhpRequests::GetDualities(6, 9) << admin
                                      << Fields{{"ui", "dualities"}, {"essence", "6"}, {"year", "9"}} << G;
        QTest::addRow("GetPersonalMonths") << PhpRequests::GetPersonalMonths(5) << admin
                                           << Fields{{"ui", "personalmonths"}, {"year", "5"}} << G;
        QTest::addRow("GetSingleMonths") << PhpRequests::GetSingleMonths(5, 12) << admin
                                         << Fields{{"ui", "singlemonths"}, {"year", "5"}, {"month", "12"}} << G;
        QTest::addRow("GetMasterIR") << PhpRequests::GetMasterIR(45) << "ir_admin.php" << Fields{{"ui", "get"}, {"num", "45"}} << G;
        QTest::addRow("GetLostObject") << PhpRequests::GetLostObject(45) << "lo_admin.php" << Fields{{"ui", "get"}, {"num", "45"}} << G;
        QTest::addRow("GetAddressReading") << PhpRequests::GetAddressReading("37") << "aa_admin.php"
                                           << Fields{{"ui", "get"}, {"num", "37"}} << G;
        QTest::addRow("GetPhoneReading") << PhpRequests::GetPhoneReading("91") << "pa_admin.php"
                                         << Fields{{"ui", "get"}, {"num", "91"}} << G;
        // The values are integers in a QVariantMap, while the expected fields are text, so these
        // rows also cover the conversion. The `ui` is not in the map and has to be added by the
        // builder.
        const QVariantMap cores{{"core1", 1}, {"core2", 11}, {"core3", 6}};
        const Fields coreFields{{"ui", "get"}, {"core1", "1"}, {"core2", "11"}, {"core3", "6"}};
        // The last argument selects the script, 0 for the male one and 1 for the female one, and
        // does not appear among the fields.
        QTest::addRow("GetPeopleNameAnalyzerReport male") << PhpRequests::GetPeopleNameAnalyzerReport(cores, 0)
                                                          << "name_analyzer_admin_male.php" << coreFields << G;
        QTest::addRow("GetPeopleNameAnalyzerReport female") << PhpRequests::GetPeopleNameAnalyzerReport(cores, 1)
                                                            << "name_analyzer_admin_female.php" << coreFields << G;
        QTest::addRow("GetNameAnalyzerReport") << PhpRequests::GetNameAnalyzerReport(cores)
                                               << "name_analyzer_admin.php" << coreFields << G;
        QTest::addRow("GetTalentCodex") << PhpRequests::GetTalentCodex() << "tt_admin.php" << Fields{{"ui", "get_all"}} << G;

        // Reading history.
        QTest::addRow("GetNameReports") << PhpRequests::GetNameReports(12) << admin
                                        << with(Fields{{"ui", "get_name_reports"}, {"uid", "12"}}, login) << G;
        // The gender argument is left out, yet the field is still expected, with the text "0".
        QTest::addRow("AddNameReport default gender")
            << PhpRequests::AddNameReport("Acme", 12, 0) << admin
            << with(Fields{{"ui", "add_name_reports"}, {"uname", "Acme"}, {"userID", "12"}, {"report_type", "0"}, {"gender", "0"}}, login)
            << G;
        QTest::addRow("AddNameReport person")
            << PhpRequests::AddNameReport("Mia", 12, 2, 1) << admin
            << with(Fields{{"ui", "add_name_reports"}, {"uname", "Mia"}, {"userID", "12"}, {"report_type", "2"}, {"gender", "1"}}, login)
            << G;
        QTest::addRow("GetReflectionReports") << PhpRequests::GetReflectionReports(12) << admin
                                              << with(Fields{{"ui", "get_reflection_reports"}, {"uid", "12"}}, login) << G;
        // The digits are joined without separators, 3, 1, 4 and so on to "314159265". The date is
        // passed in, which keeps the row independent of the day it runs on, and its month and day
        // are padded to two digits, unlike a date of birth.
        QTest::addRow("AddReflectionReport on 7 February")
            << PhpRequests::AddReflectionReport({3, 1, 4, 1, 5, 9, 2, 6, 5}, 12, QDate(2015, 2, 7)) << admin
            << with(Fields{{"ui", "add_reflection_reports"}, {"userID", "12"}, {"num", "314159265"}, {"repDate", "2015-02-07"}}, login)
            << G;
        QTest::addRow("GetRelationships") << PhpRequests::GetRelationships(12) << admin
                                          << with(Fields{{"ui", "get_relationships"}, {"uid", "12"}}, login) << G;
        // The date of birth is stored as 4/9/1975 and expected as 1975-4-9: the year moves to the
        // front and the other two parts keep their order and gain no zeros. user_name is in the
        // record but not in the expected set, so the builder must leave it out. The integer gender
        // becomes "0".
        const PersonRecord partner{{"first_name", "Bo"}, {"middle_name", ""}, {"last_name", "Kim"},
                                   {"cfirst_name", "Bo"}, {"cmiddle_name", ""}, {"clast_name", "Park"},
                                   {"user_name", "bo"}, {"dob", "4/9/1975"}, {"gender", 0}};
        QTest::addRow("AddRelationship, parts unchanged")
            << PhpRequests::AddRelationship(partner, 12, 1) << admin
            << with(Fields{{"ui", "add_relationship"}, {"first_name", "Bo"}, {"middle_name", ""}, {"last_name", "Kim"},
                           {"cfirst_name", "Bo"}, {"cmiddle_name", ""}, {"clast_name", "Park"}, {"dob", "1975-4-9"},
                           {"userID", "12"}, {"gender", "0"}, {"report_type", "1"}},
                    login)
            << G;
    }

    // Comparing the whole field set means that an extra field fails a row just as a missing one
    // does. isValid() is checked too, so every script name in the catalogue must pass the rule
    // that the refusal test below tries out.
    void catalogue()
    {
        QFETCH(ServiceRequest, request);
        QFETCH(QString, script);
        QFETCH(Fields, fields);
        QFETCH(int, channel);
        QCOMPARE(request.script, script);
        QCOMPARE(request.fields, fields);
        QCOMPARE(int(request.channel), channel);
        QVERIFY(request.isValid());
    }

    void numbersAreSentInPlainDecimalForm_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("text");
        QTest::addRow("int") << QVariant(11) << "11";
        QTest::addRow("whole double") << QVariant(11.0) << "11";
        // This size matters because Qt's default number text keeps six significant digits and
        // would turn 9999999.0 into "1e+07".
        QTest::addRow("large whole double") << QVariant(9999999.0) << "9999999";
        QTest::addRow("fraction") << QVariant(2.5) << "2.5";
        QTest::addRow("negative") << QVariant(-1.0) << "-1";
        // Text is passed on unchanged; reading it as a number first would lose the leading zero.
        QTest::addRow("text") << QVariant(QStringLiteral("07")) << "07";
        QTest::addRow("not a number") << QVariant(std::numeric_limits<double>::quiet_NaN()) << "NaN";
    }
    void numbersAreSentInPlainDecimalForm()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, text);
        QCOMPARE(PhpRequests::fieldText(value), text);
    }

    // Switches the account after init() has set one, then builds a request: the builder must read
    // the globals at the moment of the call and not keep a login from earlier.
    void requestsFollowTheAccountLoginAtTheTimeTheyAreBuilt()
    {
        GlobalVarContainer::ACCOUNT_EMAIL = QStringLiteral("bob@example.com");
        GlobalVarContainer::ACCOUNT_PASSWORD = QStringLiteral("other22");
        const ServiceRequest r = PhpRequests::GetNameReports(3);
        QCOMPARE(r.fields.value("email"), QStringLiteral("bob@example.com"));
        QCOMPARE(r.fields.value("password"), QStringLiteral("other22"));
        // Requests that carry no person id carry no account login either.
        QVERIFY(!PhpRequests::GetPages().fields.contains("password"));
        QVERIFY(!PhpRequests::GetReadings(23, 5).fields.contains("email"));
    }

    // A script has to be a bare file name. The refused rows each break that in a different way:
    // leaving the folder, entering another one, bringing a query, naming a whole address, or being
    // empty.
    void scriptNamesOtherThanPlainPhpFilesAreRefused_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("valid");
        QTest::addRow("plain") << "ir_admin.php" << true;
        QTest::addRow("parent folder") << "../secret.php" << false;
        QTest::addRow("sub folder") << "a/b.php" << false;
        QTest::addRow("query") << "a.php?x=1" << false;
        QTest::addRow("absolute") << "http://evil.example/a.php" << false;
        QTest::addRow("empty") << "" << false;
    }
    void scriptNamesOtherThanPlainPhpFilesAreRefused()
    {
        QFETCH(QString, script);
        QFETCH(bool, valid);
        // LoadXML takes its script name from the caller, which makes it the way to bring any name
        // to the check. The request is still built for a refused name; isValid() is what reports
        // the refusal.
        QCOMPARE(PhpRequests::LoadXML(script).isValid(), valid);
    }

    void addressCarriesARandomWholeNumberBelowTenMillion()
    {
        // The number is either a lone 0 or has one to seven digits with no leading zero, so 0 and
        // 9999999 match while 007 and 10000000 do not. Both ends are anchored, so nothing may
        // follow the number.
        const QRegularExpression form(QStringLiteral("^https://svc\\.example/admin/pages_admin\\.php\\?ran=(0|[1-9][0-9]{0,6})$"));
        QSet<QString> seen;
        for (int i = 0; i < 200; ++i) {
            const QString a = ServiceChannel::attemptAddress(QStringLiteral("https://svc.example/admin/"),
                                                             QStringLiteral("pages_admin.php"));
            const auto m = form.match(a);
            QVERIFY2(m.hasMatch(), qPrintable(a));
            QVERIFY(m.captured(1).toLongLong() <= 9999999);
            seen.insert(m.captured(1));
        }
        // Among 200 draws from ten million values, a repeat is expected about 0.002 times, so a
        // sound generator practically cannot fail here. The limit still allows up to nine repeats.
        QVERIFY(seen.size() > 190); // fresh numbers, not one fixed value
        // A base without its final slash still forms a path under it.
        QVERIFY(ServiceChannel::attemptAddress("https://svc.example/admin", "a.php").startsWith("https://svc.example/admin/a.php?ran="));
    }

    void serviceAddressMustBeSecureUnlessLoopback_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<bool>("allowed");
        QTest::addRow("https") << "https://svc.example/admin/" << true;
        QTest::addRow("http remote") << "http://svc.example/admin/" << false;
        QTest::addRow("http 127.0.0.1") << "http://127.0.0.1:8787/admin/" << true;
        QTest::addRow("http 127.8.9.10") << "http://127.8.9.10/admin/" << true;
        QTest::addRow("http ::1") << "http://[::1]:8787/admin/" << true;
        QTest::addRow("http 128.0.0.1") << "http://128.0.0.1/admin/" << false;
        QTest::addRow("http name") << "http://localhost.example/admin/" << false;
        QTest::addRow("ftp") << "ftp://svc.example/admin/" << false;
        QTest::addRow("empty") << "" << false;
    }
    void serviceAddressMustBeSecureUnlessLoopback()
    {
        QFETCH(QString, base);
        QFETCH(bool, allowed);
        // Only the text of the address is judged, so the test needs no running service and the
        // example hosts need not exist.
        QCOMPARE(ServiceChannel::isAllowedBase(base), allowed);
    }
};

// These tests build and inspect requests without showing a window, so a main function with only a
// core application is enough and no display is needed.
QTEST_GUILESS_MAIN(TestPhpRequests)
#include "tst_phprequests.moc"
