/*
 * Lays out the header, loading cover and web view of a reading screen, and fades the cover out at
 * the end. FitCover and PlaceWebView both start from HeaderHeight, which depends on the scale that
 * LayoutHeader sets, so the header comes first. The two cover text setters run FitCover again,
 * because new wording changes the sizes that the centring rests on.
 */
#include "ReadingScreenFrame.h"

#include "GlobalDisplayUtilities.h"
#include "GlobalVarContainer.h"
#include "Sprite.h"
#include "Stage.h"
#include "TextField.h"
#include "Tween.h"
#include "WebView.h"

#include <QPointer>
#include <QRectF>

namespace {

constexpr qreal kCloseMargin = 5; // from the header's right end, in header units
constexpr qreal kTitleAboveMiddle = 50;
constexpr qreal kLineGap = 5;

TextField *textOf(const DisplayObject *owner, const char *part)
{
    return owner ? qobject_cast<TextField *>(owner->findPart(QString::fromLatin1(part))) : nullptr;
}

} // namespace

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
    // The background is fitted even when there is no header; all that follows needs one.
    if (!header)
        return;
    header->setPos(0, 0);
    header->setScale(w / kHeaderDesignWidth);
    DisplayObject *bar = header->findPart(QStringLiteral("back"));
    GlobalUtilities::ChangeColor(bar, tint);
    if (TextField *field = textOf(header, "title_txt")) {
        field->setAutoSize(TextField::AutoSize::Left);
        field->setText(title);
    }
    // Placed in header units, centred on the bar's height: a button 50 high in a bar of 90 gets y
    // 20. Without a bar there is nothing to centre on, and the button stays where it is.
    if (closeButton && bar) {
        closeButton->setScale(kCloseScale);
        closeButton->setPos(kHeaderDesignWidth - kCloseMargin - closeButton->width(),
                            (bar->height() - closeButton->height()) / 2);
    }
}

qreal ReadingScreenFrame::HeaderHeight(const DisplayObject *header)
{
    if (!header)
        return 0;
    const DisplayObject *bar = header->findPart(QStringLiteral("back"));
    // The bar's height is in header units, so it is multiplied by the header's scale: 80 at scale
    // 2 gives 160 on the stage.
    return (bar ? bar->height() : header->localBounds().height()) * header->scale();
}

void ReadingScreenFrame::FitCover(Sprite *cover, const DisplayObject *header)
{
    // A cover without a parent is on no screen, so it is left as it is.
    if (!cover || !cover->parentObject())
        return;
    const qreal w = GlobalVarContainer::ScreenW;
    const qreal top = HeaderHeight(header) + kCoverGap;
    // Held at 0 when the header and gap take up the whole stage, so the back never gets a negative
    // height.
    const qreal backH = qMax<qreal>(0, GlobalVarContainer::ScreenH - top);
    cover->setPos(0, top);
    if (DisplayObject *back = cover->findPart(QStringLiteral("back"))) {
        back->setPos(0, 0);
        back->setWidth(w);
        back->setHeight(backH);
    }
    TextField *title = textOf(cover, "title_txt");
    TextField *detail = textOf(cover, "detail_txt");
    TextField *prog = textOf(cover, "prog_txt");
    qreal y = backH / 2 - kTitleAboveMiddle;
    if (title) {
        title->setScale(w / kHeaderDesignWidth);
        title->setPos((w - title->width()) / 2, y);
        y += title->height() + kLineGap;
    }
    // These two scale from another design width than the title. Each starts below the one before,
    // and a missing field leaves no gap.
    for (TextField *field : {detail, prog}) {
        if (!field)
            continue;
        field->setScale(w / kTextDesignWidth);
        field->setPos((w - field->width()) / 2, y);
        y += field->height() + kLineGap;
    }
}

void ReadingScreenFrame::SetCoverDetail(Sprite *cover, const DisplayObject *header, const QString &text)
{
    if (TextField *detail = textOf(cover, "detail_txt")) {
        // Escaped because the field reads markup: a text such as "a<b" is shown as written.
        detail->setHtmlText(text.toHtmlEscaped());
        FitCover(cover, header);
    }
}

void ReadingScreenFrame::SetCoverProgress(Sprite *cover, const DisplayObject *header, const QString &html)
{
    if (TextField *prog = textOf(cover, "prog_txt")) {
        // Taken as markup, unlike the detail text, so a caller with plain text must escape it
        // first.
        prog->setHtmlText(html);
        FitCover(cover, header);
    }
}

void ReadingScreenFrame::PlaceWebView(WebView *view, const DisplayObject *header)
{
    if (!view)
        return;
    // Attached on the first call that finds a stage; later calls only move the view.
    if (!view->isAttached() && GlobalVarContainer::MainStage)
        view->attach(GlobalVarContainer::MainStage.data());
    const qreal hh = HeaderHeight(header);
    view->setRect(QRectF(0, hh, GlobalVarContainer::ScreenW, GlobalVarContainer::ScreenH - hh));
}

// May be called more than once, since a view already disposed is passed over.
void ReadingScreenFrame::DisposeWebView(WebView *view)
{
    if (view && !view->isDisposed())
        view->dispose();
}

void ReadingScreenFrame::FadeOutCover(Sprite *owner, Sprite *cover)
{
    if (!cover)
        return;
    // Weak pointers, because the cover or its owner may be destroyed during the fade of one
    // second.
    QPointer<Sprite> held = cover;
    QPointer<Sprite> from = owner;
    Tween::to(held, "alpha", 0, 1000)->onComplete(owner, [held, from] {
        if (!held)
            return;
        // The cover may have been moved elsewhere meanwhile, so it is removed only while it is
        // still a child of the owner.
        if (from && held->parentObject() == from)
            from->removeChild(held);
        // Deleted later and not at once, because this runs inside the callback of a tween that
        // acts on the cover.
        held->deleteLater();
    });
}
