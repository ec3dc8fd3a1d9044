/*
 * Turns a piece name into a display object filled with one person's values. Create first tries the
 * names that have a chart class of their own, then looks for a row in a table that pairs a layout
 * asset with functions reading its texts and colour indexes from a User. Those functions run only
 * when a piece is made, so the one table, built once, serves every person. Names is a separate
 * list, and Has answers from it alone, so a new piece needs an entry there as well as a table row
 * or a branch in Create.
 */
#include "ProfilePieces.h"

#include "ChartLessons_Module.h"
#include "ChartPrintName_Numbers.h"
#include "ChartText.h"
#include "Chart_Name_Module.h"
#include "DebugLog.h"
#include "LayoutAsset.h"
#include "NumberColor.h"
#include "Sprite.h"
#include "TextField.h"
#include "User.h"

#include <functional>
#include <vector>

namespace {

constexpr qreal kNameChartScale = 2;

using TextOf = std::function<QString(const User &)>;
using NumberOf = std::function<double(const User &)>;

// One text part and the function that gives its wording. The function is called with the person
// each time a piece is made.
struct TextFill
{
    QString part; // path of the text part inside the asset
    TextOf text;
};

// One colour index shared by several parts, so that parts such as "back" and "back2" of the life
// path piece always match.
struct TintFill
{
    QStringList parts; // every part tinted with the colour
    NumberOf index;    // the colour index
};

// A table row. The braces in assetPieces fill these fields by position, so their order here must
// stay as it is.
struct AssetPiece
{
    QString iclass;
    QString asset;
    std::vector<TextFill> texts;
    std::vector<TintFill> tints;
};

// A number field of the person, as decimal text or its chain shortened to first and last.
TextOf number(double User::*field)
{
    return [field](const User &u) { return ChartText::Number(u.*field); };
}
TextOf shortened(QString User::*field)
{
    return [field](const User &u) { return ChartText::FirstAndLast(u.*field); };
}
// The colour index for values that go through ChartText::DigitSum first. The table asks for 2
// passes for the life path, birth date and year values and 1 for the others that use this helper.
NumberOf sums(double User::*field, int passes)
{
    return [field, passes](const User &u) { return ChartText::DigitSum(u.*field, passes); };
}
// The colour index for values used as they stand, with no digit sum: rational, maturity and
// subconscious.
NumberOf itself(double User::*field)
{
    return [field](const User &u) { return u.*field; };
}
// A list shorter than four entries gives NaN for the missing cells instead of reading past its
// end. Only the upper end is checked, so `i` must not be negative; cycles passes 0 to 3.
double at(const QList<double> &list, int i)
{
    return i < list.size() ? list.at(i) : User::NaN;
}
// The month of the birth date as the date holds it ("07" of "07/04/1970").
QString birthMonth(const User &u)
{
    return u.DOB.section(QLatin1Char('/'), 0, 0);
}
// The month as a number for the tint, while the month text keeps its leading zero: "07" is shown
// as "07" but gives 7 here. A date whose first section is not a number, an empty one included,
// gives NaN.
double birthMonthNumber(const User &u)
{
    bool ok = false;
    const double m = birthMonth(u).toDouble(&ok);
    return ok ? m : User::NaN;
}

// The four cells of the challenge and pinnacle pieces.
AssetPiece cycles(const QString &iclass, const QString &asset, const QString &prefix,
                  QList<double> User::*list)
{
    AssetPiece p{iclass, asset, {}, {}};
    // Part names count from 1 and list entries from 0: with the prefix "chal", k = 1 fills
    // "chal1_txt" and tints "chal1_back" from entry 0. The lambdas copy `list` and `k`, since they
    // run long after this loop has ended.
    for (int k = 1; k <= 4; ++k) {
        p.texts.push_back({QStringLiteral("%1%2_txt").arg(prefix).arg(k),
                           [list, k](const User &u) { return ChartText::Number(at(u.*list, k - 1)); }});
        p.tints.push_back({{QStringLiteral("%1%2_back").arg(prefix).arg(k)},
                           [list, k](const User &u) { return ChartText::DigitSum(at(u.*list, k - 1)); }});
    }
    return p;
}

const std::vector<AssetPiece> &assetPieces()
{
    // Built on the first call and not changed afterwards, so the row pointers that assetPiece
    // hands out stay valid. Each row gives the piece name, the asset, the texts and the tints; a
    // part such as "mat/lp_txt" is a path to a part inside another part.
    static const std::vector<AssetPiece> pieces = {
        {"expression", "Chart_Expression",
         {{"Expval_txt", number(&User::EXPRESSION_VALUE)}, {"Expfull_txt", shortened(&User::EXPRESSION_VALUE_STRING)}},
         {{{"back"}, sums(&User::EXPRESSION_VALUE, 1)}}},
        {"heartsDesire", "Chart_HeartsDesire",
         {{"HDval_txt", number(&User::HEARTSDESIRE_VALUE)}, {"HDfull_txt", shortened(&User::HEARTSDESIRE_VALUE_STRING)}},
         {{{"back"}, sums(&User::HEARTSDESIRE_VALUE, 1)}}},
        {"personality", "Chart_Personality",
         {{"Persval_txt", number(&User::PERSONALITY_VALUE)}, {"Persfull_txt", shortened(&User::PERSONALITY_VALUE_STRING)}},
         {{{"back"}, sums(&User::PERSONALITY_VALUE, 1)}}},
        {"lifepath", "Chart_LifePath_Module",
         {{"lp_txt", number(&User::LIFEPATH_VALUE)}, {"lpdub_txt", shortened(&User::LIFEPATH_VALUE_STRING)}},
         {{{"back", "back2"}, sums(&User::LIFEPATH_VALUE, 2)}}},
        {"rational", "Chart_Rational_Module",
         {{"num_text1", [](const User &u) { return u.RATIONAL_VALUE_STRING; }},
          {"num_text2", [](const User &u) { return u.RATIONAL_VALUE_STRING; }}},
         {{{"back"}, itself(&User::RATIONAL_VALUE)}}},
        {"maturity", "Chart_Print_Maturity",
         {{"mat/lp_txt", number(&User::MATURITY_VALUE)}, {"mat/lpdub_txt", shortened(&User::MATURITY_VALUE_STRING)}},
         {{{"mat/back", "mat/back2", "triback"}, itself(&User::MATURITY_VALUE)}}},
        cycles("challenges", "Chart_Print_Challenges", "chal", &User::chalArray),
        {"periods", "Chart_Print_Period",
         {{"year_txt", [](const User &u) { return u.YEAR_VALUE_STRING; }},
          {"bday_txt", number(&User::BIRTHDATE)},
          {"month_txt", birthMonth}},
         {{{"bdayback"}, sums(&User::BIRTHDATE, 2)},
          {{"yearBack"}, sums(&User::YEAR_VALUE, 2)},
          {{"monthBack"}, [](const User &u) { return ChartText::DigitSum(birthMonthNumber(u)); }}}},
        cycles("pinnacles", "Chart_Print_Pinnacle", "pin", &User::PinCyclesArray),
        {"bday", "Chart_Star_Center",
         {{"bday_txt", number(&User::BIRTHDATE)}},
         {{{"back"}, sums(&User::BIRTHDATE, 2)}}},
        {"subconself", "Chart_SubCon_Self",
         {{"sub_txt", number(&User::SUBCONSCIOUS_VALUE)}},
         {{{"arcBack"}, itself(&User::SUBCONSCIOUS_VALUE)}}},
        {"bal", "Chart_Balance",
         {{"Balfull_txt", shortened(&User::BALANCE_VALUE_STRING)},
          {"Balval_txt", [](const User &u) { return ChartText::Number(ChartText::DigitSum(u.BALANCE_VALUE)); }}},
         {{{"balBack"}, sums(&User::BALANCE_VALUE, 1)}}},
    };
    return pieces;
}

// Null also for the names drawn by chart classes, which have no row here; that is why AssetOf
// answers them with the empty text.
const AssetPiece *assetPiece(const QString &iclass)
{
    for (const AssetPiece &p : assetPieces()) {
        if (p.iclass == iclass)
            return &p;
    }
    return nullptr;
}

DisplayObject *createAssetPiece(const AssetPiece &p, const User &user, DisplayObject *parent)
{
    Sprite *piece = LayoutAsset::create(p.asset, parent);
    for (const TextFill &f : p.texts) {
        // A text part that the asset lacks is skipped, and the rest of the piece is still filled.
        if (TextField *t = piece->textPart(f.part))
            t->setText(f.text(user));
    }
    for (const TintFill &f : p.tints) {
        // Worked out once per fill, before the loop over the parts, so all of them get the same
        // index.
        const double index = f.index(user);
        for (const QString &name : f.parts)
            NumberColor::Apply(piece->part(name), index);
    }
    return piece;
}

} // namespace

const QStringList &ProfilePieces::Names()
{
    static const QStringList names = {
        QStringLiteral("nameModule"), QStringLiteral("nameNumbers"), QStringLiteral("expression"),
        QStringLiteral("heartsDesire"), QStringLiteral("personality"), QStringLiteral("lifepath"),
        QStringLiteral("rational"), QStringLiteral("maturity"), QStringLiteral("challenges"),
        QStringLiteral("periods"), QStringLiteral("pinnacles"), QStringLiteral("karmic"),
        QStringLiteral("bday"), QStringLiteral("subconself"), QStringLiteral("bal")};
    return names;
}

bool ProfilePieces::Has(const QString &iclass)
{
    return Names().contains(iclass);
}

QString ProfilePieces::AssetOf(const QString &iclass)
{
    const AssetPiece *p = assetPiece(iclass);
    return p ? p->asset : QString();
}

DisplayObject *ProfilePieces::Create(const QString &iclass, const User &user, DisplayObject *parent)
{
    if (iclass == QLatin1String("nameModule")) {
        // Drawn at twice its size: the document shows it at its own width (the page's at
        // most), where its letters read like the text beside them.
        auto *chart = new Chart_Name_Module(user, true, true, parent);
        chart->setScale(kNameChartScale);
        return chart;
    }
    if (iclass == QLatin1String("nameNumbers"))
        return new ChartPrintName_Numbers(user, parent);
    if (iclass == QLatin1String("karmic"))
        return new ChartLessons_Module(user, false, parent);
    // The table is searched only after the class names above, and Names is not consulted: a name
    // listed there without a row or a branch ends in the log line below.
    if (const AssetPiece *p = assetPiece(iclass))
        return createAssetPiece(*p, user, parent);
    DebugLog::write(QStringLiteral("Profile picture list names no chart piece \"%1\"").arg(iclass));
    return nullptr;
}
