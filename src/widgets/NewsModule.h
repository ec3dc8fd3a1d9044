// The news banner: the web service's news picture for this installation's affiliate, which opens
// the item's page in the system browser when tapped. No screen places it yet; a screen that does
// calls init() to send the request.
#pragma once

#include "LoadedImage.h"
#include "Sprite.h"

#include <QDomElement>
#include <QList>
#include <QPointer>
#include <QVariantMap>

class NewsModule : public Sprite
{
    Q_OBJECT
public:
    explicit NewsModule(DisplayObject *parent = nullptr);

    // Listens for the completion and sends the news request; later calls send nothing.
    void init();
    // Only refreshes the banner's record of the stage size.
    void onResize();

    // The position of the first item meant for `affiliate` (its aid read as a number), or -1.
    static int Choose(const QList<QDomElement> &items, double affiliate);

    // The chosen item: ID, path, link, date, aid and num (its position in the reply).
    QVariantMap NEWS_OBJECT;
    LoadedImage *img() const { return m_img; }
    bool armed() const { return m_armed; }
    qreal stageWidth() const { return m_stageW; }
    qreal stageHeight() const { return m_stageH; }

private:
    void onReply(Event &event);
    void onPicture(Event &event);
    void onTap(Event &event);

    QPointer<LoadedImage> m_img;
    bool m_requested = false;
    bool m_armed = false;
    qreal m_stageW = 0;
    qreal m_stageH = 0;
};
