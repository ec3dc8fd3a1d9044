// The advert banner: the web service's advert picture multiplied over the banner's background,
// which opens the promotional page (setting pages/advert) in the system browser when tapped. No
// screen places it yet; a screen that does calls init() to send the request.
#pragma once

#include "LoadedImage.h"
#include "Sprite.h"

#include <QPointer>

class AdModule : public Sprite
{
    Q_OBJECT
public:
    explicit AdModule(DisplayObject *parent = nullptr);

    // Listens for the completion and sends the advert request; later calls send nothing.
    void init();

    // The promotional page.
    QString link;
    LoadedImage *img() const { return m_img; }
    bool armed() const { return m_armed; }

private:
    void onReply(Event &event);
    void onPicture(Event &event);
    void onTap(Event &event);

    QPointer<LoadedImage> m_img;
    bool m_requested = false;
    bool m_armed = false;
};
