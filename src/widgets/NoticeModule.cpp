/*
 * Sizes a notice box to its HTML text on construction, then waits for a press on the close button,
 * which is disarmed before the owner is told.
 */
#include "NoticeModule.h"

#include "CV_Event.h"
#include "LayoutAsset.h"
#include "MouseEvent.h"
#include "TextField.h"

namespace {

constexpr qreal kTextBottomMargin = 20; // box below the text
constexpr qreal kRimExtra = 2;          // the outline stands 1 unit out on each side

} // namespace

NoticeModule::NoticeModule(const QString &html, DisplayObject *parent)
    : Sprite(parent)
{
    setObjectName(QStringLiteral("Notice_Module"));
    LayoutAsset::build(this, QStringLiteral("Notice_Module"));

    TextField *title = titleField();
    DisplayObject *back = part(QStringLiteral("back"));
    DisplayObject *rim = part(QStringLiteral("rim"));
    if (title) {
        title->setMouseEnabled(false);
        title->setAutoSize(TextField::AutoSize::Center);
        title->setHtmlText(html);
        if (back) {
            // Needs the text to be set already, as the title's height follows from it. A title at
            // y 30 and 100 high gives a box of 150 and a rim of 152.
            back->setHeight(title->y() + title->height() + kTextBottomMargin);
            if (rim)
                rim->setHeight(back->height() + kRimExtra);
        }
    }
    if (DisplayObject *close = part(QStringLiteral("btn_close"))) {
        close->setMouseChildren(false);
        close->setButtonMode(true);
        close->addEventListener(MouseEvent::MOUSE_DOWN, this, &NoticeModule::onClosePress);
    }
}

TextField *NoticeModule::titleField() const
{
    return textPart(QStringLiteral("title_txt"));
}

void NoticeModule::onClosePress(Event &)
{
    if (DisplayObject *close = part(QStringLiteral("btn_close"))) {
        // Removed before the event goes out, so a second press while the owner moves the box away
        // raises nothing.
        close->removeEventListener(MouseEvent::MOUSE_DOWN, this, &NoticeModule::onClosePress);
        close->setButtonMode(false);
    }
    dispatchEvent(CV_Event(CV_Event::CLOSE_MODULE));
}
