/*
 * Draws a group of scored items as a title with a stack of labelled bars below it. The constructor
 * builds the fixed layout once; each LoadChart then clears the old bars, sets the title, measures
 * where it ends and creates new bars from there. barArray links the two steps: it holds what the
 * next clearing must remove.
 */
#include "TalentChart.h"

#include "LayoutAsset.h"
#include "TextField.h"

namespace {

TextField *titleOf(DisplayObject *o)
{
    return o ? o->textPart(QStringLiteral("title_txt")) : nullptr;
}

} // namespace

// MAX later divides every score, so zero, a negative number or NaN is replaced by 1.
TalentChart::TalentChart(double n, DisplayObject *parent) : Sprite(parent), MAX(n > 0 ? n : 1)
{
    LayoutAsset::build(this, QStringLiteral("Talent_Chart"));
    setObjectName(QStringLiteral("Talent_Chart"));
}

const QStringList &TalentChart::groupsArray()
{
    // A title's place in the list is its group number, so reordering the entries would rename the
    // groups.
    static const QStringList titles = {
        QStringLiteral("Individualism and Initiative"),
        QStringLiteral("Your Artistic Side"),
        QStringLiteral("Your Inner Self"),
        QStringLiteral("Your Humanitarian Side"),
        QStringLiteral("Your Ability to Enjoy Life"),
        QStringLiteral("How You Work with Others"),
        QStringLiteral("Your Sensitive Side"),
        QStringLiteral("Your Generous Caring Side"),
        QStringLiteral("Your Romantic Side"),
        QStringLiteral("Your Ability to Preserve and Reach Goals"),
        QStringLiteral("Your Practical and Realistic Side"),
        QStringLiteral("Business and Management"),
        QStringLiteral("Medicine and Education"),
        QStringLiteral("The Legal Field and Politics"),
        QStringLiteral("Arts and Design"),
        QStringLiteral("Sales, Advertising, and Public Relations"),
        QStringLiteral("Science, Engineering, and Construction"),
        QStringLiteral("Agriculture and Gardening"),
    };
    return titles;
}

QString TalentChart::GroupTitle(int group)
{
    // Groups count from 1; 0 or a number above 18 gives an empty title.
    return groupsArray().value(group - 1);
}

void TalentChart::ClearChart()
{
    for (const QPointer<DisplayObject> &bar : std::as_const(barArray)) {
        if (!bar)
            continue;
        // removeChild takes the bar off the chart at once, while deleteLater leaves its
        // destruction to the event loop.
        removeChild(bar);
        bar->deleteLater();
    }
    barArray.clear();
}

void TalentChart::LoadChart(const QList<TalentItem> &a, int group)
{
    ClearChart();
    TextField *title = titleOf(this);
    if (title) {
        title->setAutoSize(TextField::AutoSize::Left);
        title->setHtmlText(GroupTitle(a.isEmpty() ? group : a.first().group).toHtmlEscaped());
    }
    // Read after the title is set, since an auto-sized field can change its height with its text.
    const qreal top = (title ? title->y() + title->height() : 0) + kTitleGap;
    for (int i = 0; i < a.size(); ++i) {
        Sprite *bar = LayoutAsset::create(QStringLiteral("Talent_Bar"), this);
        bar->setObjectName(QStringLiteral("bar_%1").arg(i));
        if (TextField *label = titleOf(bar)) {
            label->setAutoSize(TextField::AutoSize::Right);
            label->setHtmlText(a.at(i).title.toHtmlEscaped());
        }
        DisplayObject *shape = bar->findPart(QStringLiteral("bar"));
        DisplayObject *mask = bar->findPart(QStringLiteral("bMask"));
        if (shape && mask) {
            shape->gotoAndStop(1);
            // A score of 30 on a scale of 60 makes the mask 140 units wide; a negative score gives
            // width 0.
            mask->setWidth(qMax(0.0, a.at(i).perc * kLongestBar / MAX));
            shape->setMask(mask);
        }
        bar->setPos(0, top + i * kRowGap);
        barArray << bar;
    }
}
