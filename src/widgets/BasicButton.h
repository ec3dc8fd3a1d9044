// The text button that BtnBasic and BtnBasicWrap share: a label on one frame (style) of its layout
// asset, whose background `back`, also its hit area, is fitted to the label. Owners listen to the
// button's own pointer events and read the tag NUM back in their handler.
#pragma once

#include "Sprite.h"
#include "TextFormat.h"

class TextField;

class BasicButton : public Sprite
{
    Q_OBJECT
public:
    // Shows `html` as the new label in the label field's own format from the layout asset (or
    // what the HTML sets) and refits the hit area.
    void ChangeTitle(const QString &html);
    // Shows frame `style`, takes `color` into the label format (the size stays), shows the
    // constructor's label again in that format and refits the hit area.
    void ChangeStyle(quint32 color, int style);

    TextField *titleField() const;
    DisplayObject *hitArea() const;

protected:
    // Builds the button on layout asset `assetName` (which names the root, so parts are addressed
    // as "<assetName>/back"). `bigHit` makes the hit area 20 units higher than the label.
    BasicButton(const QString &assetName, const QString &label, quint32 color, int style,
                qreal fontSize, bool bigHit, DisplayObject *parent);

private:
    void FitHitArea();

    TextFormat tformat;
    quint32 ORIG_COLOR = 0;
    QString ORIG_STRING;
    qreal FONT_SIZE = 16;
    bool BIG_HIT = false;
};
