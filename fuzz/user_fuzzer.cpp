// libFuzzer target: builds a person from arbitrary bytes split into the record's fields, then
// reads every field back and runs the engine's text and date helpers on the same texts.
// Nothing here may crash, hang or trip a sanitizer.
#include "CoreNameModule.h"
#include "GlobalNumUtilities.h"
#include "GlobalUtilities.h"
#include "NumerologyState.h"
#include "User.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <cstring>

namespace {

// Field order in the input, separated by newlines.
const char *const kKeys[] = {"first_name", "middle_name", "last_name", "cfirst_name",
                             "cmiddle_name", "clast_name", "dob", "id", "gender",
                             "user_name", "last_login"};

QString decode(const QByteArray &bytes, bool utf16)
{
    if (!utf16)
        return QString::fromUtf8(bytes);
    // Raw UTF-16 code units reach lone surrogates and other odd characters.
    QString s;
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        s.append(QChar(char16_t(uint8_t(bytes[i]) | (uint8_t(bytes[i + 1]) << 8))));
    return s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 4)
        return 0;
    // Header: flags, then the day the person is built (years 1900-2155).
    const uint8_t flags = data[0];
    const QDate today = QDate(1900 + data[1], 1 + data[2] % 12, 1).addDays(data[3] % 31);
    const QByteArray body(reinterpret_cast<const char *>(data + 4), qsizetype(size - 4));
    const bool isOther = flags & 1;
    const bool utf16 = flags & 2;

    const QList<QByteArray> pieces = body.split('\n');
    PersonRecord record;
    for (qsizetype i = 0; i < pieces.size() && i < qsizetype(std::size(kKeys)); ++i)
        record.insert(QLatin1String(kKeys[i]), decode(pieces[i], utf16));
    if ((flags & 4) && record.contains("last_login"))
        record.insert("last_login", today.addDays(-int(flags >> 4)));

    // Helpers that take no clock read the default one: fixed too, so that a run never depends
    // on the time it is made at.
    NumerologyClock::SetDefault(NumerologyClock::Fixed(today));
    const auto person = User::Create(record, isOther, NumerologyClock::Fixed(today));

    for (const QString &name : User::FieldNames()) {
        (void)person->GetField(name);
        (void)person->GetResult(name);
    }
    (void)person->GetProfileName();
    for (const double n : {-1.0, 0.0, 1.0, 2.0, 3.0, 0.5})
        (void)person->GetTransit(n);
    (void)person->SetField(QStringLiteral("PERSONAL_YEAR_VALUE"), record.value("id"));

    for (auto it = record.cbegin(); it != record.cend(); ++it) {
        const QString text = it.value().toString();
        (void)GlobalUtilities::Capitalize(text);
        (void)GlobalUtilities::RemoveWhiteSpaces(text);
        (void)GlobalUtilities::strReplace(text, QStringLiteral("a"), text);
        (void)GlobalUtilities::isValidEmail(text);
        (void)GlobalUtilities::ConvertSQLDate(text);
        (void)GlobalUtilities::ParseMySQL(text);
        (void)GlobalUtilities::GetAgeFromDateString(text, today);
        (void)GlobalUtilities::Validate(text, QString(), text.size() % 7);
        (void)GlobalNumUtilities::GetKeyValue(text);
        for (qsizetype i = -1; i <= text.size() && i < 64; ++i)
            (void)CoreNameModule::CheckYvowel(i, text);
        (void)GlobalNumUtilities::CrunchNumbers(text.toDouble());
        (void)GlobalNumUtilities::GetLifeNumber(text.toDouble());
    }
    QList<double> values = person->FULL_NAME_VALUES_ARRAY;
    values << person->ID << person->REAL_AGE;
    (void)CoreNameModule::searchArraysForCommonItems(values);

    double raw = 0;
    std::memcpy(&raw, data, sizeof(raw) <= size ? sizeof(raw) : 0);
    (void)GlobalNumUtilities::CrunchNumbers(raw);
    (void)GlobalUtilities::GetFullDate({data[1] % 16, data[2], data[3]});

    NumerologyState::USER.reset();
    NumerologyState::OTHER_USER.reset();
    return 0;
}
