/*
 * Compares people on one item at a time, with a bar for each person. The constructor creates the
 * bars and attaches their masks; LoadChart reuses them and changes only texts, mask widths and
 * positions. Bars, people and scores are matched by index, so their order must agree.
 */
#include "TalentCompatibilityChart.h"

#include "DebugLog.h"
#include "LayoutAsset.h"
#include "TextField.h"
#include "User.h"

TalentCompatibilityChart::TalentCompatibilityChart(double n, const QList<std::shared_ptr<User>> &u,
                                                   DisplayObject *parent)
    : Sprite(parent), MAX(n > 0 ? n : 1), USERS(u.mid(0, kMaxPeople))
{
    LayoutAsset::build(this, QStringLiteral("Talent_Chart"));
    setObjectName(QStringLiteral("Talent_Chart"));
    if (u.size() > kMaxPeople)
        DebugLog::write(QStringLiteral("Talent comparison chart: %1 people given, the first five drawn").arg(u.size()));
    for (int i = 0; i < USERS.size(); ++i) {
        Sprite *bar = LayoutAsset::create(QStringLiteral("Talent_Bar"), this);
        bar->setObjectName(QStringLiteral("bar_%1").arg(i));
        if (DisplayObject *shape = bar->findPart(QStringLiteral("bar"))) {
            // Frames count from 1, so the person at index 0 takes frame 1.
            shape->gotoAndStop(i + 1);
            if (DisplayObject *mask = bar->findPart(QStringLiteral("bMask")))
                shape->setMask(mask);
        }
        if (TextField *label = bar->textPart(QStringLiteral("title_txt")))
            label->setAutoSize(TextField::AutoSize::Right);
        // Added even when a part was not found, so bar i still belongs to person i.
        barArray << bar;
    }
}

void TalentCompatibilityChart::LoadChart(const Codex &codex)
{
    TextField *title = textPart(QStringLiteral("title_txt"));
    if (title) {
        title->setAutoSize(TextField::AutoSize::Left);
        title->setHtmlText(codex.title.toHtmlEscaped());
    }
    const qreal top = (title ? title->y() + title->height() : 0) + kTitleGap;
    for (int i = 0; i < barArray.size(); ++i) {
        DisplayObject *bar = barArray.at(i);
        if (!bar)
            continue;
        // An empty user pointer keeps its row, with a blank label.
        if (TextField *label = bar->textPart(QStringLiteral("title_txt")))
            label->setHtmlText(USERS.at(i) ? USERS.at(i)->FULL_NAME_STRING.toHtmlEscaped() : QString());
        // value(i) gives 0 when the item has fewer scores than there are bars. A score of 30 on a
        // scale of 60 gives 250 units.
        if (DisplayObject *mask = bar->findPart(QStringLiteral("bMask")))
            mask->setWidth(qMax(0.0, codex.perc.value(i) * kLongestBar / MAX));
        bar->setPos(0, top + i * kRowGap);
    }
}
