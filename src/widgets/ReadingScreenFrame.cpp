/*
 * Finds a screen's parts by name and places them from the current stage size, keeping no state, so
 * the layout calls can be repeated when the stage changes. Header children are placed in units of
 * a 700-wide design, which the header's scale turns into stage units. The cover and the web view
 * take their top from the scaled header, so the header has to be laid out before them. Setting the
 * cover's detail or progress lays the cover out again, since new text can change the heights
 * stacked below it. The fade ends by deleting the cover, so code that runs later asks for it
 * through a callback that may give null.
 */
#include "ReadingScreenFrame.h"

#include "Btn_CloseModule.h"
#include "DisplayObject.h"
#include "GlobalDisplayUtilities.h"
#include "GlobalVarContainer.h"
#include "ServiceRetryNotice.h"
#include "Sprite.h"
#include "Stage.h"
#include "TextField.h"
#include "TextFormat.h"
#include "Tween.h"
#include "WebView.h"

#include <QPointer>
#include <QRectF>

#include <cmath>

namespace {

constexpr qreal kCloseMargin = 5; // from the header's right end, in header units
constexpr qreal kTitleAboveMiddle = 50;
constexpr qreal kLineGap = 5;

} // namespace

TextField *ReadingScreenFrame::Text(const DisplayObject *owner, const QString &part)
{
    // A part that has the right name but is not a TextField gives null as well, so callers need
    // just one check.
    return owner ? qobject_cast<TextField *>(owner->findPart(part)) : nullptr;
}

DisplayObject *ReadingScreenFrame::HeaderOf(const DisplayObject *screen)
{
    return screen ? screen->findPart(QStringLiteral("header")) : nullptr;
}

void ReadingScreenFrame::LayoutHeader(DisplayObject *back, DisplayObject *header, DisplayObject *closeButton,
                                      const QString &title, quint32 tint)
{
    const qreal w = GlobalVarContainer::ScreenW;
    const qreal h = GlobalVarContainer::ScreenH;
    if (back) {
        back->setPos(0, 0);
        back->setWidth(w);
        back->setHeight(h);
    }
    if (!header)
        return;
    header->setPos(0, 0);
    // On a stage 1050 wide the scale is 1.5, and everything inside the header is still placed on a
    // width of 700.
    header->setScale(w / kHeaderDesignWidth);
    DisplayObject *bar = header->findPart(QStringLiteral("back"));
    GlobalUtilities::ChangeColor(bar, tint);
    if (TextField *field = Text(header, QStringLiteral("title_txt"))) {
        field->setAutoSize(TextField::AutoSize::Left);
        field->setText(title);
    }
    if (closeButton && bar) {
        closeButton->setScale(kCloseScale);
        // The width is read after the scale is set, because the right edge has to end 5 units
        // before 700: a button 60 wide goes to x 635.
        closeButton->setPos(kHeaderDesignWidth - kCloseMargin - closeButton->width(),
                            (bar->height() - closeButton->height()) / 2);
    }
}

void ReadingScreenFrame::FitHeader(DisplayObject *screen, const QString &title, quint32 tint)
{
    if (!screen)
        return;
    // Without a header both lookups give null, and only the background is fitted.
    DisplayObject *header = HeaderOf(screen);
    TextField *t = Text(header, QStringLiteral("title_txt"));
    // The ink goes into the default format before the title is set, so the title takes it.
    if (t) {
        TextFormat format = t->defaultTextFormat();
        format.color = InkOn(tint);
        t->setDefaultTextFormat(format);
    }
    LayoutHeader(screen->findPart(QStringLiteral("back")), header, nullptr, title, tint);
    if (t)
        t->setX(kTitleX);
}

QColor ReadingScreenFrame::InkOn(quint32 tint)
{
    // Relative luminance (sRGB), then whichever ink has the higher contrast on the tint.
    auto channel = [](quint32 v) {
        // Undoes the sRGB curve, so that the weighted sum below adds linear light.
        const double c = v / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const double l = 0.2126 * channel((tint >> 16) & 0xFF) + 0.7152 * channel((tint >> 8) & 0xFF)
                     + 0.0722 * channel(tint & 0xFF);
    const double dark = 0.0130; // #1f1a3a
    const double onWhite = 1.05 / (l + 0.05);
    // The two ratios cross at a luminance of about 0.21: a white tint gives 1 against 16.7 and
    // takes the dark ink, a black one 21 against 0.8 and takes white. For a tint darker than the
    // dark ink this ratio falls below 1, which still leaves white the winner.
    const double onDark = (l + 0.05) / (dark + 0.05);
    return onWhite >= onDark ? QColor(0xffffff) : QColor(0x1f1a3a);
}

void ReadingScreenFrame::PlaceClose(DisplayObject *closeButton, qreal fromRight)
{
    if (!closeButton)
        return;
    closeButton->setScale(kCloseScale);
    closeButton->setPos(kHeaderDesignWidth - fromRight - closeButton->width(), kCloseTop);
}

Btn_CloseModule *ReadingScreenFrame::AddClose(DisplayObject *screen)
{
    DisplayObject *header = HeaderOf(screen);
    // A button that falls back to the screen is not under the header's scale, so the header units
    // of PlaceClose then count as the screen's own.
    auto *button = new Btn_CloseModule(header ? header : screen);
    button->setObjectName(QStringLiteral("btn_close"));
    return button;
}

Sprite *ReadingScreenFrame::HoldDescription(DisplayObject *screen, const QString &text)
{
    auto *holder = new Sprite(screen);
    holder->setObjectName(QStringLiteral("desc_holder"));
    if (TextField *desc = Text(screen, QStringLiteral("desc_txt"))) {
        // The field is moved into the holder and set to its origin, so the holder's position and
        // scale alone decide where the text shows. The holder is returned even when there is no
        // desc_txt, and is then empty.
        holder->addChild(desc);
        desc->setPos(0, 0);
        desc->setText(text);
    }
    return holder;
}

qreal ReadingScreenFrame::HeaderHeight(const DisplayObject *header)
{
    if (!header)
        return 0;
    const DisplayObject *bar = header->findPart(QStringLiteral("back"));
    // The bar's height is in header units: a bar 80 high at scale 1.5 gives 120 on the stage.
    // Without a bar the bounds of the whole header stand in for it.
    return (bar ? bar->height() : header->localBounds().height()) * header->scale();
}

void ReadingScreenFrame::FitCover(Sprite *cover, const DisplayObject *header)
{
    // A cover without a parent is not laid out; SetCoverDetail and SetCoverProgress then change
    // its text but move nothing.
    if (!cover || !cover->parentObject())
        return;
    const qreal w = GlobalVarContainer::ScreenW;
    const qreal top = HeaderHeight(header) + kCoverGap;
    // With a stage 800 high and a header of 120, the top is 140, the back 660 high and the title
    // starts at 660 / 2 - 50 = 280. The clamp keeps the height from going negative on a very low
    // stage.
    const qreal backH = qMax<qreal>(0, GlobalVarContainer::ScreenH - top);
    cover->setPos(0, top);
    if (DisplayObject *back = cover->findPart(QStringLiteral("back"))) {
        back->setPos(0, 0);
        back->setWidth(w);
        back->setHeight(backH);
    }
    TextField *title = Text(cover, QStringLiteral("title_txt"));
    TextField *detail = Text(cover, QStringLiteral("detail_txt"));
    TextField *prog = Text(cover, QStringLiteral("prog_txt"));
    qreal y = backH / 2 - kTitleAboveMiddle;
    if (title) {
        title->setScale(w / kHeaderDesignWidth);
        title->setPos((w - title->width()) / 2, y);
        y += title->height() + kLineGap;
    }
    // y runs on from the title by each field's scaled height, so a longer detail pushes the
    // progress down, and a missing field leaves no gap.
    for (TextField *field : {detail, prog}) {
        if (!field)
            continue;
        field->setScale(w / kTextDesignWidth);
        field->setPos((w - field->width()) / 2, y);
        y += field->height() + kLineGap;
    }
}

void ReadingScreenFrame::FitCover(DisplayObject *cover, qreal headerHeight, qreal backHeight, qreal textScale)
{
    if (!cover)
        return;
    const qreal w = GlobalVarContainer::ScreenW;
    cover->setPos(0, headerHeight + kCoverGap);
    if (DisplayObject *back = cover->findPart(QStringLiteral("back"))) {
        back->setPos(0, 0);
        back->setWidth(w);
        back->setHeight(qMax<qreal>(1, backHeight));
    }
    qreal y = backHeight / 2 - kTitleAboveMiddle;
    for (const char *part : {"title_txt", "detail_txt", "prog_txt"}) {
        TextField *t = Text(cover, QString::fromLatin1(part));
        // Hidden texts take no room here, so the ones below move up; the other FitCover places its
        // texts whether they are visible or not.
        if (!t || !t->isVisible())
            continue;
        t->setScale(textScale);
        t->setPos((w - t->width()) / 2, y);
        y += t->height() + kLineGap;
    }
}

void ReadingScreenFrame::SetCoverText(DisplayObject *cover, const QString &part, const QString &text)
{
    if (TextField *t = Text(cover, part))
        t->setHtmlText(text.toHtmlEscaped());
}

void ReadingScreenFrame::SetCoverDetail(Sprite *cover, const DisplayObject *header, const QString &text)
{
    if (TextField *detail = Text(cover, QStringLiteral("detail_txt"))) {
        detail->setHtmlText(text.toHtmlEscaped());
        FitCover(cover, header);
    }
}

void ReadingScreenFrame::SetCoverProgress(Sprite *cover, const DisplayObject *header, const QString &html)
{
    if (TextField *prog = Text(cover, QStringLiteral("prog_txt"))) {
        // The text goes in as HTML, unlike the detail, so the caller must escape any plain text it
        // puts into it.
        prog->setHtmlText(html);
        FitCover(cover, header);
    }
}

ServiceRetryNotice *ReadingScreenFrame::NoticeRetries(QObject *screen, std::function<const DisplayObject *()> cover,
                                       std::function<void(const QString &)> setDetail)
{
    // The cover is asked for on each call instead of being kept, because it may have been faded
    // out and deleted since; no cover reads as an empty text.
    auto shown = [cover = std::move(cover)] {
        const TextField *detail = Text(cover(), QStringLiteral("detail_txt"));
        return detail ? detail->text() : QString();
    };
    return new ServiceRetryNotice({std::move(shown), std::move(setDetail)}, screen);
}

void ReadingScreenFrame::CacheCoverOnLoad(QObject *screen, WebView *view, std::function<Sprite *()> cover)
{
    if (!view)
        return;
    // Registered once per view and screen: a view that loads several documents keeps one.
    view->addEventListener(WebView::COMPLETE, screen, [cover = std::move(cover)](Event &) {
        if (Sprite *c = cover())
            c->setDrawingCached(true);
    });
}

void ReadingScreenFrame::FadeOutCover(Sprite *owner, Sprite *cover)
{
    if (!cover)
        return;
    // Cover and owner can both be deleted during the second the fade takes, so the callback holds
    // them by QPointer and checks them again.
    QPointer<Sprite> held = cover;
    QPointer<Sprite> from = owner;
    Tween::to(held, "alpha", 0, 1000)->onComplete(owner, [held, from] {
        if (!held)
            return;
        // The cover is removed only if it still belongs to this owner, as it may have been moved
        // meanwhile. Deletion is left to the event loop because this runs inside the completion of
        // a tween on that same cover.
        if (from && held->parentObject() == from)
            from->removeChild(held);
        held->deleteLater();
    });
}

void ReadingScreenFrame::PlaceWebView(WebView *view, const DisplayObject *header)
{
    if (!view)
        return;
    // Attaching happens once, while the rectangle is set on each call, so calling again after a
    // stage change only moves the view.
    if (!view->isAttached() && GlobalVarContainer::MainStage)
        view->attach(GlobalVarContainer::MainStage.data());
    const qreal hh = HeaderHeight(header);
    view->setRect(QRectF(0, hh, GlobalVarContainer::ScreenW, GlobalVarContainer::ScreenH - hh));
}

void ReadingScreenFrame::DisposeWebView(WebView *view)
{
    if (view && !view->isDisposed())
        view->dispose();
}
