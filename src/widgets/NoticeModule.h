// A notice box on the layout asset Notice_Module: an HTML text on a box that grows to it, with
// an outline and a close button. A press on the close button raises CV_Event::CLOSE_MODULE on
// the box, once; the owner then moves the box away and removes it.
#pragma once

#include "Sprite.h"

class TextField;

class NoticeModule : public Sprite
{
    Q_OBJECT
public:
    explicit NoticeModule(const QString &html, DisplayObject *parent = nullptr);

    TextField *titleField() const;

private:
    void onClosePress(Event &event);
};
