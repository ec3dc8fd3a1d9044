#include "PieChart.h"

#include "ChartPanel.h"
#include "ChartText.h"
#include "GlobalVarContainer.h"
#include "NumberColor.h"
#include "PersonalCycles.h"
#include "TextField.h"
#include "User.h"

#include <cmath>

namespace {

const QString kAsset = QStringLiteral("Pie_Wheel");
constexpr qreal kDegreesPerMonth = 30;

// A piece of the date of birth (month/day/year) as a number; NaN when it is not one.
double dobPiece(const User &user, int index)
{
    bool ok = false;
    const double v = user.DOB.section(QLatin1Char('/'), index, index).toDouble(&ok);
    return ok ? v : std::nan("");
}

} // namespace

PieChart::PieChart(DisplayObject *parent) : Sprite(parent)
{
    ChartPanel::Build(this, kAsset);
    // The wheel's origin is its centre, where the birth-month line turns.
    if (const DisplayObject *line = findPart(QStringLiteral("outterLine"))) {
        const QPointF centre = line->pos();
        for (DisplayObject *child : children())
            child->moveBy(-centre.x(), -centre.y());
    }
}

void PieChart::LoadWheel(double y, double n)
{
    if (const User *user = ChartPanel::CurrentUser(QStringLiteral("Personal-year wheel")))
        LoadWheel(*user, y, n);
    else
        FillCentreAndMonths(y, n);
}

void PieChart::FillCentreAndMonths(double y, double n)
{
    if (TextField *t = textPart(QStringLiteral("year_txt")))
        t->setHtmlText(ChartText::Number(y) + QStringLiteral("<br/>") + ChartText::Number(n));
    NumberColor::Apply(part(QStringLiteral("centerBack")), n);
    for (int k = 1; k <= 12; ++k) {
        // January is n + 1; the months count on through 1-9, 9 followed by 1.
        const double m = std::isnan(n) ? n : std::fmod(n - 1 + k, 9) + 1;
        if (TextField *t = textPart(QStringLiteral("txt_%1").arg(k)))
            t->setText(ChartText::Number(m));
        NumberColor::Apply(part(QStringLiteral("back_%1").arg(k)), m);
    }
}

void PieChart::LoadWheel(const User &user, double y, double n)
{
    FillCentreAndMonths(y, n);

    DisplayObject *line = part(QStringLiteral("outterLine"));
    const double month = dobPiece(user, 0);
    const qreal angle = month >= 1 && month <= 12 ? (month - 1) * kDegreesPerMonth : 0;
    if (line)
        line->setRotation(angle);

    // Position a covers age a to a + 1: before the birthday in year y the person is y - b - 1.
    // A position the transit lists lack (the birth year's "before", past a short list) shows
    // nothing and leaves its colour as drawn.
    const double birthYear = dobPiece(user, 2);
    const auto essence = [&](double position) {
        return PersonalCycles::EssenceAt(user, position, PersonalCycles::EssenceVariant::DigitOnly);
    };
    const PersonalCycles::Essence before = essence(y - birthYear - 1);
    const PersonalCycles::Essence after = essence(y - birthYear);
    const struct { const char *label; const PersonalCycles::Essence &e; } labels[] = {
        {"before_txt", before}, {"after_txt", after}};
    for (const auto &l : labels) {
        DisplayObject *label = line ? line->part(QLatin1String(l.label)) : nullptr;
        if (!label)
            continue;
        label->setRotation(-angle); // the text stays upright
        if (TextField *t = label->textPart(QStringLiteral("title_txt")))
            t->setText(std::isnan(l.e.value) ? QString() : l.e.text);
    }
    NumberColor::Apply(part(QStringLiteral("outterBack")), after.value);
}
