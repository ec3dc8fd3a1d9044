#include "BlogModule.h"

#include "DebugLog.h"
#include "GlobalVarContainer.h"
#include "LayoutAsset.h"
#include "LinkOpener.h"
#include "LoadedImageEvent.h"
#include "MouseEvent.h"
#include "PhpUtility.h"
#include "PhpUtilityEvent.h"
#include "PictureName.h"
#include "XmlReading.h"

#include <algorithm>

namespace {

constexpr qreal kDesignWidth = 600;
// The largest share of the visible space that a post's picture takes.
constexpr qreal kPictureShare = 1.0 / 3;

QString childText(const QDomElement &item, const QString &name)
{
    return item.firstChildElement(name).text();
}

} // namespace

BlogModule::BlogModule(qreal n, DisplayObject *parent) : Sprite(parent), ModHeight(n)
{
    LayoutAsset::build(this, QStringLiteral("Blog_Post_Module"));
    setObjectName(QStringLiteral("Blog_Post_Module"));
    const qreal W = GlobalVarContainer::ScreenW;
    const qreal H = GlobalVarContainer::ScreenH;

    m_header = part(QStringLiteral("header"));
    if (m_header) {
        m_header->setScale(W / kDesignWidth);
        HH = m_header->height() + 10;
    }
    m_date = textPart(QStringLiteral("header/date_txt"));
    if (DisplayObject *back = part(QStringLiteral("back"))) {
        back->setWidth(W);
        back->setHeight(n);
    }
    if (DisplayObject *line = part(QStringLiteral("line"))) {
        line->setWidth(W);
        line->setY(n - 1);
    }
    SPACE = n - HH - H * 0.06;

    // The scroll bar stands at the stage width less 20 unless that would put it past the
    // stage's edge; the text keeps clear of it.
    m_scroller = new PScroller(SPACE, this);
    m_scroller->setObjectName(QStringLiteral("pScroller"));
    const qreal barX = qMin(W - 20, W - m_scroller->width() - 4);
    m_scroller->setPos(barX, HH);
    m_textW = qMin(W - 40, barX - 4 - 15);

    m_content = new Sprite(this);
    m_content->setObjectName(QStringLiteral("content"));
    m_content->setPos(10, HH);
    // The plate lies under the texts: presses anywhere on the post reach the container, and
    // links in the text stay tappable.
    m_plate = new Sprite(m_content);
    m_plate->setObjectName(QStringLiteral("plate"));
    m_title = textPart(QStringLiteral("title_txt"));
    m_desc = textPart(QStringLiteral("desc_txt"));
    for (TextField *t : {m_title.data(), m_desc.data()}) {
        if (!t)
            continue;
        m_content->addChild(t);
        t->setX(5);
        t->setWidth(m_textW);
        if (GlobalVarContainer::LARGE_SCREEN)
            t->setDefaultTextFormat(t->defaultTextFormat().withSize(t == m_title ? kLargeTitle : kLargeText));
    }
    if (m_title)
        m_title->setMouseEnabled(false);
    LinkOpener::arm(m_desc);

    m_mask = new Sprite(this);
    m_mask->setObjectName(QStringLiteral("mask"));
    m_mask->graphics().beginFill(0x000000);
    m_mask->graphics().drawRect(0, 0, m_textW + 15, SPACE);
    m_mask->graphics().endFill();
    m_mask->setPos(10, HH);
    m_content->setMask(m_mask);

    m_binding = new ScrollBinding(m_scroller, m_content, HH, 0.5);
    m_binding->setOverflow(0);

    m_next = part(QStringLiteral("btn_next"));
    m_prev = part(QStringLiteral("btn_prev"));
    const qreal buttonTop = HH + SPACE + 8;
    if (m_next) {
        m_next->setScale(1);
        if (m_next->height() > 0)
            m_next->setScale(H * 0.05 / m_next->height());
        m_next->setPos(W - 20 - m_next->width(), buttonTop);
        if (TextField *t = m_next->textPart(QStringLiteral("title_txt")))
            t->setText(QStringLiteral("Next"));
        m_next->setMouseChildren(false);
    }
    if (m_prev) {
        m_prev->setScale(m_next ? m_next->scale() : 1);
        m_prev->setPos(20, buttonTop);
        if (TextField *t = m_prev->textPart(QStringLiteral("title_txt")))
            t->setText(QStringLiteral("Prev"));
        m_prev->setMouseChildren(false);
    }
    ApplyNav();
    // Neither button is armed before the reply is read.
    if (m_next)
        m_next->setButtonMode(false);
}

void BlogModule::init()
{
    if (m_requested)
        return;
    m_requested = true;
    PhpUtility::addEventListener(PhpUtilityEvent::PXML_LOADED, this, &BlogModule::onPosts);
    PhpUtility::GetBlogPosts();
}

void BlogModule::onPosts(Event &)
{
    PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, this, &BlogModule::onPosts);
    m_replyRead = true;
    const ServiceReply &reply = PhpUtility::myXML;
    BLOG_POSTS.clear();
    for (const QDomElement &item : reply.items())
        BLOG_POSTS << Post{childText(item, QStringLiteral("title")), childText(item, QStringLiteral("date")),
                           childText(item, QStringLiteral("desc")), childText(item, QStringLiteral("image"))};
    TotPosts = BLOG_POSTS.size();
    CurrPost = 0;
    if (TotPosts == 0) {
        m_nav = BlogNav::none();
        ApplyNav();
        ShowNotice(reply.transportFailed() ? kFailed : kNoPosts);
        return;
    }
    m_nav = BlogNav();
    m_nav.total = TotPosts;
    if (m_next)
        m_next->addEventListener(MouseEvent::CLICK, this, &BlogModule::onNext);
    if (m_prev)
        m_prev->addEventListener(MouseEvent::CLICK, this, &BlogModule::onPrev);
    ApplyNav();
    ShowPost(0);
}

void BlogModule::ShowNotice(const QString &text)
{
    if (m_date)
        m_date->setText(QString());
    if (m_title)
        m_title->setText(QString());
    if (m_desc)
        m_desc->setText(text);
    m_wanted.clear();
    if (m_img)
        m_img->setVisible(false);
    LayoutPost();
}

void BlogModule::ShowPost(int index)
{
    if (index < 0 || index >= BLOG_POSTS.size())
        return;
    CurrPost = index;
    const Post &post = BLOG_POSTS.at(index);
    // Each post opens at its top, a running slide or finger drag stopped.
    if (m_binding)
        m_binding->reset();
    if (m_date)
        m_date->setText(post.date);
    if (m_title)
        m_title->setText(post.title);
    if (m_desc)
        m_desc->setHtmlText(post.desc + QStringLiteral("<br/><br/>"));

    // The text is shown at once; the picture, when it comes, goes above it.
    m_wanted = post.image.isEmpty()
                   ? QString()
                   : PictureName::address(GlobalVarContainer::PATH, QStringLiteral("/blog_images/"), post.image,
                                          QStringLiteral("Blog"));
    if (m_img)
        m_img->setVisible(false);
    if (!m_wanted.isEmpty()) {
        if (!m_img) {
            m_img = new LoadedImage(m_wanted, true, m_content);
            m_img->setObjectName(QStringLiteral("img"));
            m_img->setVisible(false);
            m_img->addEventListener(LoadedImageEvent::LOADED_IMAGE_COMPLETE, this, &BlogModule::onPicture);
            m_img->loadImage();
        } else {
            m_img->ReloadImage(m_wanted);
        }
    }
    LayoutPost();
}

void BlogModule::onPicture(Event &)
{
    // Only the picture of the post shown is ever shown.
    if (!m_img || m_wanted.isEmpty() || m_img->path() != m_wanted)
        return;
    // As wide as the text at most and a third of the visible space tall at most, in its own
    // proportions and never above its own size, centred over the text: the post's text starts
    // on the first screen even on a wide window.
    m_img->setScale(1);
    const qreal w = m_img->width();
    const qreal h = m_img->height();
    if (w > 0 && h > 0)
        m_img->setScale(std::min({qreal(1), m_textW / w, SPACE * kPictureShare / h}));
    m_img->setPos(5 + (m_textW - m_img->width()) / 2, 0);
    m_img->setVisible(true);
    LayoutPost();
}

void BlogModule::LayoutPost()
{
    if (!m_content)
        return;
    m_content->setCacheMode(QGraphicsItem::NoCache);
    const bool picture = pictureShown();
    const qreal titleTop = picture ? m_img->y() + m_img->height() + 10 : 0;
    qreal bottom = titleTop;
    if (m_title) {
        m_title->setY(titleTop);
        bottom = m_title->text().isEmpty() ? titleTop : m_title->y() + m_title->height();
    }
    if (m_desc) {
        m_desc->setY(bottom + (bottom > titleTop || picture ? 10 : 0));
        bottom = m_desc->y() + m_desc->height();
    }
    if (m_plate) {
        m_plate->graphics().clear();
        m_plate->graphics().beginFill(0xFFFFFF, 0);
        m_plate->graphics().drawRect(0, 0, m_textW + 15, bottom);
        m_plate->graphics().endFill();
    }
    // The post scrolls only when it is taller than the space; a short one never moves.
    if (m_binding)
        m_binding->setOverflow(bottom - SPACE);
    // Scrolling and fading move a picture of the post, not its text.
    m_content->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
}

void BlogModule::onNext(Event &)
{
    const BlogNav before = m_nav;
    m_nav = m_nav.next();
    ApplyNav();
    if (m_nav.curr != before.curr)
        ShowPost(m_nav.curr);
}

void BlogModule::onPrev(Event &)
{
    const BlogNav before = m_nav;
    m_nav = m_nav.prev();
    ApplyNav();
    if (m_nav.curr != before.curr)
        ShowPost(m_nav.curr);
}

void BlogModule::ApplyNav()
{
    if (m_prev) {
        m_prev->setAlpha(m_nav.prevAlpha);
        m_prev->setButtonMode(m_nav.prevHand);
    }
    if (m_next) {
        m_next->setAlpha(m_nav.nextAlpha);
        m_next->setButtonMode(m_nav.nextHand);
    }
}
