/*
 * Deals the letters of a birth name into four rows and draws them in two passes. The public
 * constructors pass a pointer to the private one, where null means that the layout is built but
 * not filled. Fill takes the letters already sorted, so the boxes within a row come out in
 * alphabetical order without a further sort. The first pass places the letter boxes and gathers
 * the row sums and the right edge of the longest row; the second needs both to place the sum boxes
 * in one column.
 */
#include "ChartPlanes_Module.h"

#include "ChartPanel.h"
#include "ChartText.h"
#include "GlobalNumUtilities.h"
#include "LayoutAsset.h"
#include "NumberColor.h"
#include "TextField.h"
#include "User.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

const QString kAsset = QStringLiteral("ExpressionPlanes_Module");
constexpr int kPlanes = 4;
constexpr qreal kBoxAlpha = 0.6;

} // namespace

ChartPlanes_Module::ChartPlanes_Module(bool ip, DisplayObject *parent)
    : ChartPlanes_Module(ChartPanel::CurrentUser(QStringLiteral("Planes panel")), ip, parent)
{
}

ChartPlanes_Module::ChartPlanes_Module(const User &user, bool ip, DisplayObject *parent)
    : ChartPlanes_Module(&user, ip, parent)
{
}

ChartPlanes_Module::ChartPlanes_Module(const User *user, bool ip, DisplayObject *parent)
    : Sprite(parent), m_ip(ip)
{
    ChartPanel::Build(this, kAsset);
    if (user)
        Fill(*user);
}

QStringList ChartPlanes_Module::SortedLetters(const User &user)
{
    // The three names are joined without a separator. Characters other than those removed below,
    // such as a hyphen, stay in the list and drop out in Fill when no plane lists them.
    QString all = user.FIRST_NAME.Title + user.MIDDLE_NAME.Title + user.LAST_NAME.Title;
    all.remove(QLatin1Char(' ')).remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
    QStringList letters;
    for (const QChar c : all)
        letters << QString(c);
    std::stable_sort(letters.begin(), letters.end(), [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return letters;
}

int ChartPlanes_Module::GetPlane(const User &user, const QString &letter)
{
    const QString lower = letter.toLower();
    // The first plane that lists the letter wins, so a letter found in two lists is drawn once, in
    // the lower-numbered row.
    for (int p = 0; p < user.PLANE_ARRAYS.size(); ++p) {
        if (user.PLANE_ARRAYS.at(p).contains(lower))
            return p;
    }
    return -1;
}

void ChartPlanes_Module::Fill(const User &user)
{
    std::array<QStringList, kPlanes> rows;
    for (const QString &c : SortedLetters(user)) {
        const int p = GetPlane(user, c);
        // The upper bound protects the fixed array of four rows should PLANE_ARRAYS hold more than
        // four lists.
        if (p >= 0 && p < kPlanes)
            rows[std::size_t(p)] << c;
    }

    auto *container = new Sprite(this);
    container->setObjectName(QStringLiteral("rows"));
    container->setPos(kRowX, 0);
    std::array<double, kPlanes> sums{};
    qreal right = 0;
    for (int p = 0; p < kPlanes; ++p) {
        const QStringList &row = rows[std::size_t(p)];
        for (qsizetype i = 0; i < row.size(); ++i) {
            const double value = GlobalNumUtilities::GetKeyValue(row.at(i));
            Sprite *box = LayoutAsset::create(i == 0 ? QStringLiteral("Chart_Box_Full") : QStringLiteral("Chart_Box"),
                                              container);
            // Positions are relative to the container, which already carries the kRowX shift: the
            // third letter of row 1 sits at x 36, y 25.
            box->setPos(i * kColumn, kRowStep * p);
            if (TextField *t = box->textPart(QStringLiteral("title_txt")))
                t->setText(row.at(i));
            if (m_ip)
                NumberColor::Apply(box->part(QStringLiteral("back")), value, kBoxAlpha);
            // A NaN value would make the whole row's sum NaN, which PlaneValueString turns into an
            // empty text.
            sums[std::size_t(p)] += value;
            right = std::max(right, (i + 1) * kColumn);
        }
    }
    for (int p = 0; p < kPlanes; ++p) {
        const double sum = sums[std::size_t(p)];
        Sprite *box = LayoutAsset::create(QStringLiteral("Chart_Box_Wide"), this);
        box->setObjectName(QStringLiteral("sum_%1").arg(p));
        // All four sums share this x, set by the longest row: five letters give a right edge of 90
        // and so 150 + 90 + 20 = 260.
        box->setPos(kRowX + right + kSumGap, kRowStep * p);
        if (TextField *t = box->textPart(QStringLiteral("title_txt")))
            t->setText(ChartText::PlaneValueString(sum));
        // The colour follows the last stage of the text, so a sum of 38, shown as "38/2", is
        // coloured as 2.
        if (m_ip)
            NumberColor::Apply(box->part(QStringLiteral("back")), ChartText::PlaneValueLast(sum), kBoxAlpha);
    }
}
