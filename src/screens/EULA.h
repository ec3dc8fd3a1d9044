// The end-user licence agreement, shown once on the first run: the agreement text of
// "xml/EULA.xml" in a scrolled window, "I ACCEPT" (raises EULA_ACCEPTED, once) and
// "I DECLINE" (quits the application).
#pragma once

#include "PScroller.h"
#include "Sprite.h"

#include <QPointer>

class Event;
class TextField;

class EULA : public Sprite
{
    Q_OBJECT
public:
    // Starts loading the agreement file at once; the buttons are armed when it is in.
    explicit EULA(DisplayObject *parent = nullptr);

    static inline const QString TITLE = QStringLiteral("END USER LICENSE AGREEMENT");
    // Shown in place of the agreement when its file is missing or unreadable; only
    // "I DECLINE" is offered then.
    static inline const QString NOT_LOADED =
        QStringLiteral("The licence agreement could not be loaded. Please install Corvane again.");

    bool loaded() const { return m_loaded; }
    PScroller *scroller() const { return m_scroller; }

private:
    void onXmlLoaded(Event &);
    void LabelButton(DisplayObject *button, const QString &label);
    void Arm(bool accept, bool decline);
    void onAccept(Event &);
    void onDecline(Event &);
    void BindScroller();
    void onGetScroll(Event &);
    void onTextPress(Event &);
    void onTextDrag(Event &);
    void onTextRelease(Event &);

    QPointer<TextField> m_desc;
    QPointer<DisplayObject> m_accept;
    QPointer<DisplayObject> m_decline;
    QPointer<PScroller> m_scroller;
    qreal m_descTop = 0;
    qreal m_pressY = 0;
    bool m_loaded = false;
};
