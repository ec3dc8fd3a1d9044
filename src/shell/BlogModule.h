// The blog tab: the posts fetched once from the web service, shown one at a time with their
// picture, title, date and text, Prev and Next, and finger scrolling of a long post. The main
// interface makes it once per person (LoadBlog), starts it with init() and shows it on "Blog".
#pragma once

#include "BlogNav.h"
#include "LoadedImage.h"
#include "PScroller.h"
#include "ScrollBinding.h"
#include "Sprite.h"
#include "TextField.h"

#include <QList>
#include <QPointer>

class BlogModule : public Sprite
{
    Q_OBJECT
public:
    struct Post
    {
        QString title;
        QString date;
        QString desc;
        QString image;
    };

    static inline const QString kNoPosts = QStringLiteral("There are no blog posts yet.");
    static inline const QString kFailed = QStringLiteral("The blog could not be loaded. Please try again later.");
    static constexpr qreal kLargeTitle = 64;
    static constexpr qreal kLargeText = 56;

    // `n` is the tab's height (INTERFACE_HEIGHT); lays the tab out and requests nothing.
    explicit BlogModule(qreal n, DisplayObject *parent = nullptr);

    // Sends the posts request; later calls send nothing.
    void init();

    QList<Post> BLOG_POSTS;
    int CurrPost = 0;
    int TotPosts = 0;
    qreal ModHeight = 0;
    qreal HH = 0;
    qreal SPACE = 0;
    qreal startY = 0;

    BlogNav nav() const { return m_nav; }
    bool replyRead() const { return m_replyRead; }
    DisplayObject *content() const { return m_content; }
    LoadedImage *img() const { return m_img; }
    // Whether the picture of the post shown is in and laid out.
    bool pictureShown() const { return m_img && m_img->isVisible() && m_img->picture(); }
    // The address asked for the post shown, empty when it has no (usable) picture.
    QString wantedPicture() const { return m_wanted; }
    PScroller *scroller() const { return m_scroller; }
    ScrollBinding *binding() const { return m_binding; }
    TextField *titleField() const { return m_title; }
    TextField *descField() const { return m_desc; }

private:
    void onPosts(Event &event);
    void ShowPost(int index);
    void ShowNotice(const QString &text);
    // Lays the post out below the picture (when it is in) and refreshes the scroll range.
    void LayoutPost();
    void onPicture(Event &event);
    void onNext(Event &event);
    void onPrev(Event &event);
    void ApplyNav();

    QPointer<DisplayObject> m_header;
    QPointer<Sprite> m_content;
    QPointer<Sprite> m_plate;
    QPointer<Sprite> m_mask;
    QPointer<TextField> m_title;
    QPointer<TextField> m_desc;
    QPointer<TextField> m_date;
    QPointer<DisplayObject> m_prev;
    QPointer<DisplayObject> m_next;
    QPointer<PScroller> m_scroller;
    QPointer<ScrollBinding> m_binding;
    QPointer<LoadedImage> m_img;
    QString m_wanted;
    qreal m_textW = 0;
    BlogNav m_nav;
    bool m_requested = false;
    bool m_replyRead = false;
};
