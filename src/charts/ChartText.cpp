/*
 * Turns numbers and slash-separated chains into display text, without any state. The sum forms
 * rest on DigitSum, and PlaneValueString takes its ending from PlaneValueLast, so a plane's text
 * and its colour agree.
 */
#include "ChartText.h"

#include "GlobalNumUtilities.h"
#include "NumberText.h"

#include <QStringList>
#include <cmath>

QString ChartText::Number(double v)
{
    return NumberText(v);
}

QString ChartText::LastTwo(const QString &chain)
{
    const QStringList stages = chain.split(QLatin1Char('/'));
    if (stages.size() <= 2)
        return chain;
    return stages.at(stages.size() - 2) + QLatin1Char('/') + stages.last();
}

QString ChartText::FirstAndLast(const QString &chain)
{
    const QStringList stages = chain.split(QLatin1Char('/'));
    if (stages.size() <= 2)
        return chain;
    // Counting runs from the end, so a four-stage chain "199/19/10/1" gives "19/1".
    return stages.at(stages.size() - 3) + QLatin1Char('/') + stages.last();
}

double ChartText::DigitSum(double v, int passes)
{
    for (int i = 0; i < passes; ++i)
        v = GlobalNumUtilities::CrunchNumbers(v);
    return v;
}

QString ChartText::GetLineValueString(double v)
{
    // NaN has to be caught first: it fails the comparison with 9 and would go on to the two-stage
    // form.
    if (std::isnan(v))
        return QString();
    if (v <= 9)
        return Number(v);
    const double r = DigitSum(v);
    if (r <= 9)
        return Number(v) + QLatin1Char('/') + Number(r);
    return Number(r) + QLatin1Char('/') + Number(DigitSum(r));
}

double ChartText::PlaneValueLast(double v)
{
    if (std::isnan(v) || v <= 9)
        return v;
    const double r = DigitSum(v);
    // Two passes reach a single digit for whole sums up to 198, which gives 18, then 9.
    return r <= 9 ? r : DigitSum(r);
}

QString ChartText::PlaneValueString(double v)
{
    if (std::isnan(v))
        return QString();
    if (v <= 9)
        return Number(v);
    return Number(v) + QLatin1Char('/') + Number(PlaneValueLast(v));
}
